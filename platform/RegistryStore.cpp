/*
 * Reads and writes the registry text file. Parse turns UTF-8 text into keys in file order, each
 * with its values, and skips damaged lines. Serialise writes a header, then a bracketed path for
 * each key and one line of the form quoted name, '=', value for each value. Load and Save link
 * these to the file: Save writes a locked temporary file beside the target, syncs it and renames
 * it over the target. m_keyIndex maps each lower-cased, normalised path to the key's position in
 * m_keys, so key lookups ignore case.
 */
#include "platform/RegistryStore.h"

#include "platform/DurableFiles.h"
#include "platform/UnicodeText.h"

#include <wx/filename.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char kHeader[] = "; Velquor registry of the current user\n";

// Undoes Quote. The text must begin and end with a double quote, and a bare quote inside it is
// damage. Only the escapes for backslash, quote, n, r and 0 are known. For example, "a\"b" yields
// a"b, while "a\tb" or a final lone backslash sets ok to false and returns an empty string.
wxString Unquote(const wxString& quoted, bool* ok)
{
    *ok = false;
    // A length of at least 2 stops a single quote character from counting as both the opening and
    // the closing quote.
    if (quoted.length() < 2 || quoted[0] != '"' || quoted.Last() != '"')
        return wxString();
    wxString out;
    const wxString inner = quoted.Mid(1, quoted.length() - 2);
    for (size_t i = 0; i < inner.length(); ++i)
    {
        wxUniChar c = inner[i];
        if (c == '"')
            return wxString();
        if (c != '\\')
        {
            out += c;
            continue;
        }
        if (++i >= inner.length())
            return wxString();
        switch (static_cast<wxChar>(inner[i].GetValue()))
        {
        case '\\':
            out += '\\';
            break;
        case '"':
            out += '"';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case '0':
            out += wxUniChar(0);
            break;
        default:
            return wxString();
        }
    }
    *ok = true;
    return out;
}

// Escapes exactly the characters that Unquote decodes, so any text, including line breaks and NUL,
// fits on one line and reads back the same.
wxString Quote(const wxString& text)
{
    wxString out = "\"";
    for (wxUniChar c : text)
    {
        switch (static_cast<wxChar>(c.GetValue()))
        {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case 0:
            out += "\\0";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

bool IsHexDigit(wxUniChar c)
{
    // IsAscii is checked first because casting a larger code point would test an unrelated low
    // byte: U+0141 would become 0x41, which is 'A'.
    return c.IsAscii() && std::isxdigit(static_cast<unsigned char>(c.GetValue()));
}

// Finds the '=' that ends a quoted name, or npos.
size_t NameEnd(const wxString& line)
{
    if (line.empty() || line[0] != '"')
        return wxString::npos;
    for (size_t i = 1; i < line.length(); ++i)
    {
        // A backslash skips the character after it, so an escaped quote does not end the name. The
        // closing quote must be followed at once by '=', so "a" =... is rejected.
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            return (i + 1 < line.length() && line[i + 1] == '=') ? i + 1 : wxString::npos;
    }
    return wxString::npos;
}

bool ParseValueLine(const wxString& line, RegistryStore::Value* value)
{
    const size_t eq = NameEnd(line);
    if (eq == wxString::npos)
        return false;
    bool ok = false;
    // Left(eq) is the name with both of its quotes, which is what Unquote expects.
    value->name = Unquote(line.Left(eq), &ok);
    if (!ok)
        return false;
    const wxString data = line.Mid(eq + 1);
    // Any data that does not start with "dword:" must be a quoted string.
    if (data.StartsWith("dword:"))
    {
        unsigned long number = 0;
        const wxString digits = data.Mid(6);
        // Exactly eight hex digits: the conversion alone would take a sign.
        if (digits.length() != 8 || !std::all_of(digits.begin(), digits.end(), IsHexDigit) ||
            !digits.ToULong(&number, 16))
            return false;
        value->isDword = true;
        value->dword = static_cast<long>(number); // a DWORD reads as 0 to 4294967295
        return true;
    }
    value->isDword = false;
    value->text = Unquote(data, &ok);
    return ok;
}

} // namespace

wxString RegistryStore::NormaliseKeyPath(const wxString& path)
{
    wxString normal = path;
    // Every trailing backslash goes: "A\B\\" becomes "A\B", and a path made only of backslashes
    // becomes empty.
    while (normal.EndsWith("\\"))
        normal.RemoveLast();
    return normal;
}

bool RegistryStore::IsWellFormedKeyPath(const wxString& path)
{
    // Each part may have at most 255 characters and the path at most 512 parts. An empty part from
    // a leading or doubled backslash fails, and so does an empty path, because partLength ends at
    // 0.
    size_t levels = 1, partLength = 0;
    for (wxUniChar c : path)
    {
        if (c != '\\')
        {
            if (++partLength > 255)
                return false;
            continue;
        }
        if (partLength == 0 || ++levels > 512)
            return false;
        partLength = 0;
    }
    return partLength > 0;
}

RegistryStore RegistryStore::Parse(const std::string& utf8)
{
    RegistryStore store;
    std::istringstream lines(utf8);
    std::string raw;
    Key* current = nullptr;
    // Value names of each key in lower case, so that a repeated name
    // replaces the earlier one without a walk over the key's values.
    std::map<size_t, std::map<wxString, size_t>> valueIndex;
    std::map<wxString, size_t>* currentValues = nullptr;
    // getline splits at '\n'. The '\r' that a CRLF line ending leaves behind is removed on the
    // next step.
    while (std::getline(lines, raw))
    {
        wxString line = wxString::FromUTF8(raw.data(), raw.size());
        if (line.EndsWith("\r"))
            line.RemoveLast();
        if (line.empty() || line[0] == ';')
            continue;
        if (!HoldsOnlyUnicode(line))
        {
            // Damage like any other: a key line's values go with it.
            if (line[0] == '[')
                current = nullptr;
            continue;
        }
        if (line[0] == '[' && line.Last() == ']')
        {
            // A damaged key line also passes over the values below it.
            const wxString path = NormaliseKeyPath(line.Mid(1, line.length() - 2));
            // A key that appears again later in the file reuses its first entry, so the values of
            // both appearances merge.
            current = IsWellFormedKeyPath(path) ? &store.FindOrAddKey(path) : nullptr;
            if (current)
                currentValues = &valueIndex[static_cast<size_t>(current - store.m_keys.data())];
            continue;
        }
        Value value;
        if (current && ParseValueLine(line, &value))
        {
            // If "Name" is followed later by "NAME", the later line replaces the earlier value in
            // place: it keeps the first one's position and takes the later spelling.
            const auto known = currentValues->emplace(value.name.Lower(), current->values.size());
            if (known.second)
                current->values.push_back(value);
            else
                current->values[known.first->second] = value;
        }
        // Anything else is damage; it is passed over so that the rest of the
        // file stays readable.
    }
    return store;
}

std::string RegistryStore::Serialise() const
{
    wxString out = kHeader;
    for (const Key& key : m_keys)
    {
        // A key without values still gets its own line, so an empty key survives a save and a
        // reload.
        out += "\n[" + key.path + "]\n";
        for (const Value& value : key.values)
        {
            out += Quote(value.name) + "=";
            if (value.isDword)
                out += wxString::Format("dword:%08lx", static_cast<unsigned long>(
                                                           static_cast<unsigned int>(value.dword)));
            else
                out += Quote(value.text);
            out += "\n";
        }
    }
    const wxScopedCharBuffer utf8 = out.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

RegistryStore RegistryStore::Load(const wxString& filePath)
{
    // The file is opened in binary mode so its bytes reach Parse unchanged. A file that is missing
    // or cannot be opened gives an empty store.
    std::ifstream in(filePath.fn_str(), std::ios::binary);
    if (!in)
        return RegistryStore();
    std::ostringstream content;
    content << in.rdbuf();
    return Parse(content.str());
}

bool RegistryStore::IsUnreadable(const wxString& filePath)
{
    struct stat info = {};
    if (::stat(filePath.fn_str(), &info) != 0)
        return false; // missing, or a link to a file not made yet
    if (!S_ISREG(info.st_mode))
        return true;
    // A regular file that open still refuses, for instance because it lacks read permission,
    // counts as unreadable.
    const int fd = open(filePath.fn_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return true;
    close(fd);
    return false;
}

wxString RegistryStore::ResolveLinks(const wxString& filePath)
{
    // As many hops as the kernel itself follows.
    std::string path(filePath.fn_str());
    for (int hop = 0; hop < 40; ++hop)
    {
        char target[4096];
        // readlink does not add a terminator, so the returned length marks the end of the target.
        // The loop stops when readlink fails, which it does for a regular file or a missing name.
        const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
        if (length < 0)
            break;
        const std::string next(target, static_cast<size_t>(length));
        // A relative target is joined to the link's own folder: the link /a/b/link pointing to c
        // gives /a/b/c.
        path = next[0] == '/' ? next : path.substr(0, path.rfind('/') + 1) + next;
    }
    return wxString(path.c_str(), wxConvFile);
}

bool RegistryStore::Save(const wxString& linkedPath) const
{
    // A file that exists but cannot be read holds what this store lacks.
    if (IsUnreadable(linkedPath))
        return false;
    // A link (a dotfile manager's, say) stays one: the file it names is replaced.
    const wxString filePath = ResolveLinks(linkedPath);
    const wxFileName target(filePath);
    if (!target.DirExists() &&
        !wxFileName::Mkdir(target.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    // The prefix matches only the names mkostemp makes for this target, so only this file's
    // leftovers are cleaned up.
    const std::string prefix = std::string(target.GetFullName().fn_str()) + ".";
    RemoveAbandonedFiles(std::string(target.GetPath().fn_str()),
                         [&](const std::string& name) { return IsTemporaryName(name, prefix); });
    const std::string data = Serialise();
    std::string tempPath = std::string(filePath.fn_str()) + ".XXXXXX";
    // mkostemp replaces the six X characters in place, which is why tempPath is passed as a
    // writable buffer.
    const int fd = mkostemp(&tempPath[0], O_CLOEXEC);
    if (fd < 0)
        return false;
    // Held until the rename is done: a temporary nobody holds is abandoned.
    flock(fd, LOCK_EX);
    const bool complete = WriteAll(fd, data.data(), data.size()) && fsync(fd) == 0;
    // Mode 0600 is set whatever the umask, before the file appears under the target's name.
    fchmod(fd, 0600);
    // The rename replaces the target in one step, so a reader sees either the old file or the new
    // one.
    const bool renamed =
        complete && std::rename(tempPath.c_str(), std::string(filePath.fn_str()).c_str()) == 0;
    if (renamed)
        FlushFolder(std::string(target.GetPath().fn_str()));
    else
        std::remove(tempPath.c_str());
    // An error from close reports failure even after a successful rename. Closing last keeps the
    // lock held through the rename or the removal.
    return close(fd) == 0 && renamed;
}

RegistryStore::Key* RegistryStore::FindKey(const wxString& path)
{
    // The path is normalised and lower-cased, so "a\b\" and "A\B" find the same key.
    const auto found = m_keyIndex.find(NormaliseKeyPath(path).Lower());
    return found == m_keyIndex.end() ? nullptr : &m_keys[found->second];
}

const RegistryStore::Key* RegistryStore::FindKey(const wxString& path) const
{
    return const_cast<RegistryStore*>(this)->FindKey(path);
}

RegistryStore::Key& RegistryStore::FindOrAddKey(const wxString& normalPath)
{
    // The caller must pass a normalised path. An existing entry keeps the spelling it was first
    // added with.
    const auto added = m_keyIndex.emplace(normalPath.Lower(), m_keys.size());
    if (added.second)
        m_keys.push_back(Key{normalPath, {}});
    return m_keys[added.first->second];
}

RegistryStore::Key& RegistryStore::CreateKey(const wxString& path)
{
    const wxString normal = NormaliseKeyPath(path);
    // Parents first, so that every key of the path exists afterwards.
    for (size_t separator = normal.find('\\'); separator != wxString::npos;
         separator = normal.find('\\', separator + 1))
        FindOrAddKey(normal.Left(separator));
    return FindOrAddKey(normal);
}

RegistryStore::Value* RegistryStore::FindValue(Key& key, const wxString& name)
{
    // A linear search that ignores case. The name index from Parse exists only while the file is
    // being parsed.
    for (Value& value : key.values)
        if (value.name.CmpNoCase(name) == 0)
            return &value;
    return nullptr;
}

const RegistryStore::Value* RegistryStore::FindValue(const Key& key, const wxString& name)
{
    return FindValue(const_cast<Key&>(key), name);
}

bool RegistryStore::RemoveValue(Key& key, const wxString& name)
{
    // Only the first value whose name matches, ignoring case, is erased. False means no value
    // matched.
    for (auto it = key.values.begin(); it != key.values.end(); ++it)
        if (it->name.CmpNoCase(name) == 0)
        {
            key.values.erase(it);
            return true;
        }
    return false;
}
