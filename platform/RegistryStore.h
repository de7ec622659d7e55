#pragma once

#include <wx/string.h>

#include <map>
#include <vector>

// The parsed content of the registry file: keys in file order, each with its
// values. Key and value names compare without regard to case, as the
// registry does.
class RegistryStore
{
public:
    struct Value
    {
        wxString name;
        bool isDword = false;
        long dword = 0;
        wxString text;
    };
    struct Key
    {
        wxString path;
        std::vector<Value> values;
    };

    static wxString NormaliseKeyPath(const wxString& path);

    // Reads the file; a missing, unreadable or damaged file gives what could
    // be read of it (nothing at worst).
    static RegistryStore Load(const wxString& filePath);
    // Writes a temporary file beside the target and renames it over the
    // target, so that a crash never leaves half a file.
    bool Save(const wxString& filePath) const;

    static RegistryStore Parse(const std::string& utf8);
    std::string Serialise() const;

    Key* FindKey(const wxString& path);
    const Key* FindKey(const wxString& path) const;
    Key& CreateKey(const wxString& path);
    static Value* FindValue(Key& key, const wxString& name);
    static const Value* FindValue(const Key& key, const wxString& name);
    static bool RemoveValue(Key& key, const wxString& name);

private:
    std::vector<Key> m_keys;
};
