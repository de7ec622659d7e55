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
    // A key path the registry could hold: no empty part, at most 512 levels,
    // no part longer than 255 characters. A file line naming any other key
    // is damage.
    static bool IsWellFormedKeyPath(const wxString& path);

    // Reads the file; a missing, unreadable or damaged file gives what could
    // be read of it (nothing at worst).
    static RegistryStore Load(const wxString& filePath);
    // Writes a temporary file beside the target and renames it over the
    // target, so that a crash never leaves half a file. Temporaries that
    // earlier writers left behind when they were killed are removed. A
    // symbolic link is written through to the file it names; a file that
    // exists but cannot be read is never written over.
    bool Save(const wxString& filePath) const;
    // The path exists but is no file that can be read: a folder, say, or a
    // file without read permission.
    static bool IsUnreadable(const wxString& filePath);
    // The file that a chain of symbolic links ends at; the path itself when
    // it is no link.
    static wxString ResolveLinks(const wxString& filePath);

    static RegistryStore Parse(const std::string& utf8);
    std::string Serialise() const;

    Key* FindKey(const wxString& path);
    const Key* FindKey(const wxString& path) const;
    // Creates the key with every missing parent.
    Key& CreateKey(const wxString& path);
    static Value* FindValue(Key& key, const wxString& name);
    static const Value* FindValue(const Key& key, const wxString& name);
    static bool RemoveValue(Key& key, const wxString& name);

private:
    // The key itself, without parents: a file names every key it holds.
    Key& FindOrAddKey(const wxString& normalPath);

    std::vector<Key> m_keys;
    // Lower-case path to index in m_keys, so that no lookup walks every key.
    std::map<wxString, size_t> m_keyIndex;
};
