#include "platform/StoredKey.h"

#include "platform/RegistryKey.h"

StoredKey::StoredKey(const wxString& normalPath) : m_path(normalPath) {}

bool StoredKey::Exists() const
{
    return RegistryStore::Load(RegistryKey::StoreFilePath()).FindKey(m_path) != nullptr;
}

bool StoredKey::Create()
{
    // A key the file could not name would be passed over at the next read.
    if (!RegistryStore::IsWellFormedKeyPath(m_path))
        return false;
    RegistryStore store = RegistryStore::Load(RegistryKey::StoreFilePath());
    if (store.FindKey(m_path))
        return true;
    store.CreateKey(m_path);
    return store.Save(RegistryKey::StoreFilePath());
}

const RegistryStore::Value* StoredKey::FindValue(const RegistryStore& store,
                                                 const wxString& name) const
{
    const RegistryStore::Key* key = store.FindKey(m_path);
    return key ? RegistryStore::FindValue(*key, name) : nullptr;
}

bool StoredKey::HasValue(const wxString& name) const
{
    return FindValue(RegistryStore::Load(RegistryKey::StoreFilePath()), name) != nullptr;
}

bool StoredKey::QueryValue(const wxString& name, long* value) const
{
    const RegistryStore store = RegistryStore::Load(RegistryKey::StoreFilePath());
    const RegistryStore::Value* found = FindValue(store, name);
    if (!found || !found->isDword)
        return false;
    *value = found->dword;
    return true;
}

bool StoredKey::QueryValue(const wxString& name, wxString& value) const
{
    const RegistryStore store = RegistryStore::Load(RegistryKey::StoreFilePath());
    const RegistryStore::Value* found = FindValue(store, name);
    if (!found)
        return false;
    value = found->isDword ? wxString::Format("%ld", found->dword) : found->text;
    return true;
}

bool StoredKey::SetValue(const wxString& name, long value)
{
    return StoreValue(RegistryStore::Value{name, true, value, wxString()});
}

bool StoredKey::SetValue(const wxString& name, const wxString& value)
{
    return StoreValue(RegistryStore::Value{name, false, 0, value});
}

bool StoredKey::StoreValue(const RegistryStore::Value& value)
{
    RegistryStore store = RegistryStore::Load(RegistryKey::StoreFilePath());
    RegistryStore::Key* key = store.FindKey(m_path);
    if (!key)
        return false;
    if (RegistryStore::Value* found = RegistryStore::FindValue(*key, value.name))
        *found = value;
    else
        key->values.push_back(value);
    return store.Save(RegistryKey::StoreFilePath());
}

bool StoredKey::DeleteValue(const wxString& name)
{
    RegistryStore store = RegistryStore::Load(RegistryKey::StoreFilePath());
    RegistryStore::Key* key = store.FindKey(m_path);
    if (!key || !RegistryStore::RemoveValue(*key, name))
        return true;
    return store.Save(RegistryKey::StoreFilePath());
}
