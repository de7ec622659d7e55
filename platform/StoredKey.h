#pragma once

#include "platform/RegistryStore.h"
#include "platform/RegistryValues.h"

// A key kept in the user's registry file (RegistryKey::StoreFilePath). Every
// call reads the file anew; every write replaces it whole.
class StoredKey : public RegistryValues
{
public:
    // The path as RegistryStore::NormaliseKeyPath gives it.
    explicit StoredKey(const wxString& normalPath);

    bool Exists() const override;
    bool Create() override;
    bool HasValue(const wxString& name) const override;
    bool QueryValue(const wxString& name, long* value) const override;
    bool QueryValue(const wxString& name, wxString& value) const override;
    bool SetValue(const wxString& name, long value) override;
    bool SetValue(const wxString& name, const wxString& value) override;
    bool DeleteValue(const wxString& name) override;

private:
    // Adds or replaces the value in this key; false when the key is missing.
    bool StoreValue(const RegistryStore::Value& value);
    const RegistryStore::Value* FindValue(const RegistryStore& store, const wxString& name) const;

    wxString m_path;
};
