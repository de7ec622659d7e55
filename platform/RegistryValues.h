#pragma once

#include <wx/string.h>

// The values of one registry key, wherever they are kept. Names compare
// without regard to case; a missing value is no error to delete.
class RegistryValues
{
public:
    virtual ~RegistryValues() = default;

    virtual bool Exists() const = 0;
    virtual bool Create() = 0;
    virtual bool HasValue(const wxString& name) const = 0;
    virtual bool QueryValue(const wxString& name, long* value) const = 0;
    virtual bool QueryValue(const wxString& name, wxString& value) const = 0;
    virtual bool SetValue(const wxString& name, long value) = 0;
    virtual bool SetValue(const wxString& name, const wxString& value) = 0;
    virtual bool DeleteValue(const wxString& name) = 0;
};
