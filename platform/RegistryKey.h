#pragma once

#include "platform/RegistryStore.h"
#include "platform/RegistryValues.h"

#include <wx/string.h>

#include <memory>

// A key of the current user's registry, named by its full path such as
// "HKEY_CURRENT_USER\Software\Korvale\Velquor\Tenvar\" (RegistryKeyPaths.h
// names the keys in use).
//
// Keys and their DWORD and string values live in one readable text file of
// the user (see StoreFilePath). Every call reads the file anew, so a change
// made by another process is seen at once; every write replaces the file
// atomically. A damaged or unreadable file reads as missing keys and values.
//
// The Run key stands for the XDG autostart folder (see Autostart).
class RegistryKey
{
public:
    explicit RegistryKey(const wxString& fullPath);

    bool Exists() const { return m_values->Exists(); }
    // Creates the key with its missing parents; an existing key is no error.
    bool Create() { return m_values->Create(); }

    bool HasValue(const wxString& name) const { return m_values->HasValue(name); }
    // DWORD values hold 32 bits and read back as 0 to 4294967295.
    bool QueryValue(const wxString& name, long* value) const
    {
        return m_values->QueryValue(name, value);
    }
    bool QueryValue(const wxString& name, wxString& value) const
    {
        return m_values->QueryValue(name, value);
    }
    bool SetValue(const wxString& name, long value) { return m_values->SetValue(name, value); }
    bool SetValue(const wxString& name, const wxString& value)
    {
        return m_values->SetValue(name, value);
    }
    // A missing value is no error.
    bool DeleteValue(const wxString& name) { return m_values->DeleteValue(name); }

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

private:
    wxString m_path;
    std::unique_ptr<RegistryValues> m_values;
};
