#include "platform/RegistryKey.h"

#include "platform/RegistryStore.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdio>

namespace
{
const char kRunKey[] = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Quotes one Exec argument as desktop entries want it: inside double quotes
// the characters " ` $ and \ take a backslash; the whole value then escapes
// its backslashes and control characters once more as a string value, and
// "%" is doubled so that no field code is seen.
wxString DesktopExecArgument(const wxString& argument)
{
    wxString quoted = "\"";
    for (wxUniChar c : argument)
    {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += "\"";
    quoted.Replace("\\", "\\\\");
    quoted.Replace("\n", "\\n");
    quoted.Replace("\t", "\\t");
    quoted.Replace("\r", "\\r");
    quoted.Replace("%", "%%");
    return quoted;
}

wxUniChar UnescapedStringCharacter(wxUniChar escaped)
{
    switch (escaped.GetValue())
    {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case 'r':
        return '\r';
    case 's':
        return ' ';
    default:
        return escaped;
    }
}

// The reverse of DesktopExecArgument for the one argument it wrote; answers
// the data as it was stored, quote marks included.
wxString RunValueFromExec(const wxString& exec)
{
    wxString unescaped;
    for (size_t i = 0; i < exec.length(); ++i)
    {
        wxUniChar c = exec[i];
        if (c == '%' && i + 1 < exec.length() && exec[i + 1] == '%')
            ++i;
        else if (c == '\\' && i + 1 < exec.length())
            c = UnescapedStringCharacter(exec[++i]);
        unescaped += c;
    }
    wxString data;
    for (size_t i = 0; i < unescaped.length(); ++i)
    {
        if (unescaped[i] == '\\' && i + 1 < unescaped.length())
            ++i;
        data += unescaped[i];
    }
    return data;
}

wxString StripQuotes(const wxString& data)
{
    if (data.length() >= 2 && data[0] == '"' && data.Last() == '"')
        return data.Mid(1, data.length() - 2);
    return data;
}

bool WriteDesktopEntry(const wxString& path, const wxString& name, const wxString& data)
{
    const wxFileName file(path);
    if (!file.DirExists() && !wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    const wxString entry = "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=" +
                           name +
                           "\n"
                           "Exec=" +
                           DesktopExecArgument(StripQuotes(data)) +
                           "\n"
                           "Terminal=false\n"
                           "X-GNOME-Autostart-enabled=true\n";
    const wxString temp = path + ".tmp";
    {
        wxFFile out(temp, "wb");
        if (!out.IsOpened() || !out.Write(entry, wxConvUTF8) || !out.Close())
            return false;
    }
    return wxRenameFile(temp, path, true);
}
} // namespace

RegistryKey::RegistryKey(const wxString& fullPath)
    : m_path(RegistryStore::NormaliseKeyPath(fullPath))
{
}

wxString RegistryKey::ConfigFolder()
{
    wxString folder;
    if (wxGetEnv("XDG_CONFIG_HOME", &folder) && wxFileName(folder).IsAbsolute())
        return RegistryStore::NormaliseKeyPath(folder);
    wxString home;
    if (!wxGetEnv("HOME", &home) || home.empty())
        home = wxGetHomeDir();
    return home + "/.config";
}

wxString RegistryKey::StoreFilePath()
{
    return ConfigFolder() + "/velquor/registry.txt";
}

wxString RegistryKey::AutostartEntryPath(const wxString& valueName)
{
    return ConfigFolder() + "/autostart/" + valueName.Lower() + ".desktop";
}

bool RegistryKey::IsRunKey() const
{
    return m_path.CmpNoCase(kRunKey) == 0;
}

bool RegistryKey::Exists() const
{
    if (IsRunKey())
        return wxDirExists(ConfigFolder());
    return RegistryStore::Load(StoreFilePath()).FindKey(m_path) != nullptr;
}

bool RegistryKey::Create()
{
    if (IsRunKey())
        return wxDirExists(ConfigFolder()) ||
               wxFileName::Mkdir(ConfigFolder(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    RegistryStore store = RegistryStore::Load(StoreFilePath());
    if (store.FindKey(m_path))
        return true;
    store.CreateKey(m_path);
    return store.Save(StoreFilePath());
}

bool RegistryKey::HasValue(const wxString& name) const
{
    if (IsRunKey())
        return wxFileExists(AutostartEntryPath(name));
    const RegistryStore store = RegistryStore::Load(StoreFilePath());
    const RegistryStore::Key* key = store.FindKey(m_path);
    return key && RegistryStore::FindValue(*key, name);
}

bool RegistryKey::QueryValue(const wxString& name, long* value) const
{
    if (IsRunKey())
        return false;
    const RegistryStore store = RegistryStore::Load(StoreFilePath());
    const RegistryStore::Key* key = store.FindKey(m_path);
    const RegistryStore::Value* found = key ? RegistryStore::FindValue(*key, name) : nullptr;
    if (!found || !found->isDword)
        return false;
    *value = found->dword;
    return true;
}

bool RegistryKey::QueryValue(const wxString& name, wxString& value) const
{
    if (IsRunKey())
    {
        wxFFile in(AutostartEntryPath(name), "rb");
        wxString entry;
        if (!in.IsOpened() || !in.ReadAll(&entry, wxConvUTF8))
            return false;
        const int start = entry.Find("\nExec=");
        if (start == wxNOT_FOUND)
            return false;
        value = RunValueFromExec(entry.Mid(start + 6).BeforeFirst('\n'));
        return true;
    }
    const RegistryStore store = RegistryStore::Load(StoreFilePath());
    const RegistryStore::Key* key = store.FindKey(m_path);
    const RegistryStore::Value* found = key ? RegistryStore::FindValue(*key, name) : nullptr;
    if (!found)
        return false;
    value = found->isDword ? wxString::Format("%ld", found->dword) : found->text;
    return true;
}

bool RegistryKey::SetValue(const wxString& name, long value)
{
    if (IsRunKey())
        return false;
    return StoreValue(RegistryStore::Value{name, true, value, wxString()});
}

bool RegistryKey::SetValue(const wxString& name, const wxString& value)
{
    if (IsRunKey())
        return Exists() && WriteDesktopEntry(AutostartEntryPath(name), name, value);
    return StoreValue(RegistryStore::Value{name, false, 0, value});
}

bool RegistryKey::StoreValue(const RegistryStore::Value& value)
{
    RegistryStore store = RegistryStore::Load(StoreFilePath());
    RegistryStore::Key* key = store.FindKey(m_path);
    if (!key)
        return false;
    if (RegistryStore::Value* found = RegistryStore::FindValue(*key, value.name))
        *found = value;
    else
        key->values.push_back(value);
    return store.Save(StoreFilePath());
}

bool RegistryKey::DeleteValue(const wxString& name)
{
    if (IsRunKey())
    {
        const wxString path = AutostartEntryPath(name);
        return !wxFileExists(path) || wxRemoveFile(path);
    }
    RegistryStore store = RegistryStore::Load(StoreFilePath());
    RegistryStore::Key* key = store.FindKey(m_path);
    if (!key || !RegistryStore::RemoveValue(*key, name))
        return true;
    return store.Save(StoreFilePath());
}
