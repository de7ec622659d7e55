#include "platform/Autostart.h"

#include "platform/DurableFiles.h"
#include "platform/RegistryKey.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
// Quotes one Exec argument as desktop entries want it: inside double quotes
// the characters " ` $ and \ take a backslash.
wxString QuotedExecArgument(const wxString& argument)
{
    wxString quoted = "\"";
    for (wxUniChar c : argument)
    {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// The Exec line as a string value: backslashes and control characters are
// escaped once more, and "%" is doubled so that no field code is seen.
wxString ExecStringValue(wxString exec)
{
    exec.Replace("\\", "\\\\");
    exec.Replace("\n", "\\n");
    exec.Replace("\t", "\\t");
    exec.Replace("\r", "\\r");
    exec.Replace("%", "%%");
    return exec;
}

// GLib looks for the program of an Exec line before it undoes "%%", and so
// refuses a program whose path holds "%". Such a path is handed to the
// shell, which GLib does find, as an argument.
const char kShell[] = "/bin/sh";
const char kShellStart[] = "exec \"$0\"";

wxString ExecLine(const wxString& program)
{
    if (!program.Contains("%"))
        return ExecStringValue(QuotedExecArgument(program));
    return ExecStringValue(wxString(kShell) + " -c " + QuotedExecArgument(kShellStart) + " " +
                           QuotedExecArgument(program));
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

// The arguments of an Exec string value, as a desktop session reads them.
wxArrayString ExecArguments(const wxString& value)
{
    wxString exec;
    for (size_t i = 0; i < value.length(); ++i)
    {
        wxUniChar c = value[i];
        if (c == '%' && i + 1 < value.length() && value[i + 1] == '%')
            ++i;
        else if (c == '\\' && i + 1 < value.length())
            c = UnescapedStringCharacter(value[++i]);
        exec += c;
    }
    wxArrayString arguments;
    wxString argument;
    bool quoted = false, started = false;
    for (size_t i = 0; i < exec.length(); ++i)
    {
        const wxUniChar c = exec[i];
        if (c == '"')
            quoted = !quoted;
        else if (c == ' ' && !quoted)
        {
            if (started)
                arguments.Add(argument);
            argument.clear();
            started = false;
            continue;
        }
        else if (c == '\\' && i + 1 < exec.length())
            argument += exec[++i];
        else
            argument += c;
        started = true;
    }
    if (started)
        arguments.Add(argument);
    return arguments;
}

// The Run value's data for the program an entry starts: its quoted path.
wxString RunValueFromExec(const wxString& value)
{
    const wxArrayString arguments = ExecArguments(value);
    if (arguments.empty())
        return wxString();
    const bool throughShell = arguments.size() == 4 && arguments[0] == kShell &&
                              arguments[1] == "-c" && arguments[2] == kShellStart;
    return "\"" + arguments[throughShell ? 3 : 0] + "\"";
}

wxString StripQuotes(const wxString& data)
{
    if (data.length() >= 2 && data[0] == '"' && data.Last() == '"')
        return data.Mid(1, data.length() - 2);
    return data;
}

const char kTemporarySuffix[] = ".tmp";

// Written beside the entry and renamed over it, so a session never starts
// half an entry. The temporary is locked while it is ours: one nobody holds
// was left by a killed run.
bool ReplaceFile(const wxString& path, const wxString& content)
{
    const wxScopedCharBuffer utf8 = content.utf8_str();
    const std::string temp = std::string(path.fn_str()) + kTemporarySuffix;
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    flock(fd, LOCK_EX);
    const bool complete = WriteAll(fd, utf8.data(), utf8.length()) && fsync(fd) == 0;
    const bool renamed = complete && std::rename(temp.c_str(), path.fn_str()) == 0;
    if (renamed)
        FlushFolder(std::string(wxFileName(path).GetPath().fn_str()));
    else
        unlink(temp.c_str());
    close(fd);
    return renamed;
}

bool WriteDesktopEntry(const wxString& path, const wxString& name, const wxString& data)
{
    const wxFileName file(path);
    if (!file.DirExists() && !wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    Autostart::RemoveAbandonedEntries();
    const wxString entry = "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=" +
                           name +
                           "\n"
                           "Exec=" +
                           ExecLine(StripQuotes(data)) +
                           "\n"
                           "Terminal=false\n"
                           "X-GNOME-Autostart-enabled=true\n";
    return ReplaceFile(path, entry);
}
} // namespace

wxString Autostart::Folder()
{
    return RegistryKey::ConfigFolder() + "/autostart";
}

wxString Autostart::EntryPath(const wxString& valueName)
{
    return Folder() + "/" + valueName.Lower() + ".desktop";
}

void Autostart::RemoveAbandonedEntries()
{
    const std::string temporary =
        std::string(wxFileName(EntryPath("Velquor")).GetFullName().fn_str()) + kTemporarySuffix;
    RemoveAbandonedFiles(std::string(Folder().fn_str()),
                         [&](const std::string& name) { return name == temporary; });
}

bool Autostart::Exists() const
{
    return wxDirExists(RegistryKey::ConfigFolder());
}

bool Autostart::Create()
{
    const wxString folder = RegistryKey::ConfigFolder();
    return wxDirExists(folder) || wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

bool Autostart::HasValue(const wxString& name) const
{
    return wxFileExists(EntryPath(name));
}

bool Autostart::QueryValue(const wxString&, long*) const
{
    return false;
}

bool Autostart::QueryValue(const wxString& name, wxString& value) const
{
    wxFFile in(EntryPath(name), "rb");
    wxString entry;
    if (!in.IsOpened() || !in.ReadAll(&entry, wxConvUTF8))
        return false;
    const int start = entry.Find("\nExec=");
    if (start == wxNOT_FOUND)
        return false;
    value = RunValueFromExec(entry.Mid(start + 6).BeforeFirst('\n'));
    return true;
}

bool Autostart::SetValue(const wxString&, long)
{
    return false;
}

bool Autostart::SetValue(const wxString& name, const wxString& value)
{
    return Exists() && WriteDesktopEntry(EntryPath(name), name, value);
}

bool Autostart::DeleteValue(const wxString& name)
{
    const wxString path = EntryPath(name);
    return !wxFileExists(path) || wxRemoveFile(path);
}
