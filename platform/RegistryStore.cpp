#include "platform/RegistryStore.h"

#include <wx/filename.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
const char kHeader[] = "; Velquor registry of the current user\n";

wxString Unquote(const wxString& quoted, bool* ok)
{
    *ok = false;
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

// Finds the '=' that ends a quoted name, or npos.
size_t NameEnd(const wxString& line)
{
    if (line.empty() || line[0] != '"')
        return wxString::npos;
    for (size_t i = 1; i < line.length(); ++i)
    {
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
    value->name = Unquote(line.Left(eq), &ok);
    if (!ok)
        return false;
    const wxString data = line.Mid(eq + 1);
    if (data.StartsWith("dword:"))
    {
        unsigned long number = 0;
        const wxString digits = data.Mid(6);
        if (digits.length() != 8 || !digits.ToULong(&number, 16))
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
    while (normal.EndsWith("\\"))
        normal.RemoveLast();
    return normal;
}

RegistryStore RegistryStore::Parse(const std::string& utf8)
{
    RegistryStore store;
    std::istringstream lines(utf8);
    std::string raw;
    Key* current = nullptr;
    while (std::getline(lines, raw))
    {
        wxString line = wxString::FromUTF8(raw.data(), raw.size());
        if (line.EndsWith("\r"))
            line.RemoveLast();
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[' && line.Last() == ']')
        {
            const wxString path = NormaliseKeyPath(line.Mid(1, line.length() - 2));
            current = path.empty() ? nullptr : &store.CreateKey(path);
            continue;
        }
        Value value;
        if (current && ParseValueLine(line, &value))
        {
            if (Value* existing = FindValue(*current, value.name))
                *existing = value;
            else
                current->values.push_back(value);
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
    std::ifstream in(filePath.fn_str(), std::ios::binary);
    if (!in)
        return RegistryStore();
    std::ostringstream content;
    content << in.rdbuf();
    return Parse(content.str());
}

bool RegistryStore::Save(const wxString& filePath) const
{
    const wxFileName target(filePath);
    if (!target.DirExists() &&
        !wxFileName::Mkdir(target.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    const std::string data = Serialise();
    std::string tempPath = std::string(filePath.fn_str()) + ".XXXXXX";
    const int fd = mkstemp(&tempPath[0]);
    if (fd < 0)
        return false;
    size_t written = 0;
    while (written < data.size())
    {
        const ssize_t n = write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    const bool complete = written == data.size() && fsync(fd) == 0;
    fchmod(fd, 0600);
    if (close(fd) != 0 || !complete ||
        std::rename(tempPath.c_str(), std::string(filePath.fn_str()).c_str()) != 0)
    {
        std::remove(tempPath.c_str());
        return false;
    }
    return true;
}

RegistryStore::Key* RegistryStore::FindKey(const wxString& path)
{
    const wxString normal = NormaliseKeyPath(path);
    for (Key& key : m_keys)
        if (key.path.CmpNoCase(normal) == 0)
            return &key;
    return nullptr;
}

const RegistryStore::Key* RegistryStore::FindKey(const wxString& path) const
{
    return const_cast<RegistryStore*>(this)->FindKey(path);
}

RegistryStore::Key& RegistryStore::CreateKey(const wxString& path)
{
    const wxString normal = NormaliseKeyPath(path);
    // Parents first, so that every key of the path exists afterwards.
    const int lastSeparator = normal.Find('\\', true);
    if (lastSeparator != wxNOT_FOUND)
        CreateKey(normal.Left(lastSeparator));
    if (Key* existing = FindKey(normal))
        return *existing;
    m_keys.push_back(Key{normal, {}});
    return m_keys.back();
}

RegistryStore::Value* RegistryStore::FindValue(Key& key, const wxString& name)
{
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
    for (auto it = key.values.begin(); it != key.values.end(); ++it)
        if (it->name.CmpNoCase(name) == 0)
        {
            key.values.erase(it);
            return true;
        }
    return false;
}
