#pragma once

#include "platform/RegistryStore.h"

#include <wx/string.h>

// A key of the current user's registry, named by its full path such as
// "HKEY_CURRENT_USER\Software\Korvale\Velquor\Tenvar\".
//
// Keys and their DWORD and string values live in one readable text file of
// the user (see StoreFilePath). Every call reads the file anew, so a change
// made by another process is seen at once; every write replaces the file
// atomically. A damaged or unreadable file reads as missing keys and values.
//
// The key "HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run"
// stands for the XDG autostart folder: it exists when the user's configuration
// folder exists, and each of its string values is a desktop entry there.
class RegistryKey
{
public:
    explicit RegistryKey(const wxString& fullPath);

    bool Exists() const;
    // Creates the key with its missing parents; an existing key is no error.
    bool Create();

    bool HasValue(const wxString& name) const;
    // DWORD values hold 32 bits and read back as 0 to 4294967295.
    bool QueryValue(const wxString& name, long* value) const;
    bool QueryValue(const wxString& name, wxString& value) const;
    bool SetValue(const wxString& name, long value);
    bool SetValue(const wxString& name, const wxString& value);
    // A missing value is no error.
    bool DeleteValue(const wxString& name);

    const wxString& GetName() const { return m_path; }

    // $XDG_CONFIG_HOME (or ~/.config), where the store file and the autostart
    // folder live.
    static wxString ConfigFolder();
    static wxString StoreFilePath();
    // The store file exists but cannot be read: nothing can be read from it
    // and nothing is written over it.
    static bool IsStoreUnreadable();
    // The desktop entry that stands for a value of the Run key.
    static wxString AutostartEntryPath(const wxString& valueName);
    // The half-written entry that a run killed before its rename left.
    static void RemoveAbandonedAutostartFiles();

private:
    bool IsRunKey() const;
    // Adds or replaces the value in this key; false when the key is missing.
    bool StoreValue(const RegistryStore::Value& value);

    wxString m_path;
};
