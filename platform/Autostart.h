#pragma once

#include "platform/RegistryValues.h"

// The Run key as the XDG autostart folder: the key exists when the user's
// configuration folder exists, and each of its string values is a desktop
// entry there whose Exec line starts the program the value names. It holds
// no DWORD values.
class Autostart : public RegistryValues
{
public:
    bool Exists() const override;
    bool Create() override;
    bool HasValue(const wxString& name) const override;
    bool QueryValue(const wxString& name, long* value) const override;
    bool QueryValue(const wxString& name, wxString& value) const override;
    bool SetValue(const wxString& name, long value) override;
    bool SetValue(const wxString& name, const wxString& value) override;
    bool DeleteValue(const wxString& name) override;

    static wxString Folder();
    // The desktop entry that stands for a value.
    static wxString EntryPath(const wxString& valueName);
    // The half-written entry that a run killed before its rename left.
    static void RemoveAbandonedEntries();
};
