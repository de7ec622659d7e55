/*
 * Creates uniquely named temporary folders with mkdtemp and points HOME and XDG_CONFIG_HOME into
 * them. It does this either for the whole process or for one object's lifetime; in the second case
 * the object restores the earlier values and removes its folder at the end, so nested homes must
 * end in reverse order.
 */
#include "support/TestHome.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdlib>
#include <string>

wxString TestHome::MakeTempFolder(const wxString& prefix)
{
    std::string pattern = std::string(wxFileName::GetTempDir().utf8_str()) + "/" +
                          std::string(prefix.utf8_str()) + "-XXXXXX";
    // mkdtemp replaces the trailing XXXXXX in place. On failure the empty string is returned.
    if (!mkdtemp(&pattern[0]))
        return wxString();
    return wxString::FromUTF8(pattern.c_str());
}

void TestHome::RemoveFolder(const wxString& path)
{
    // The empty check means a failed MakeTempFolder never leads to removing anything.
    if (!path.empty() && wxDirExists(path))
        wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE);
}

void TestHome::IsolateProcess()
{
    const wxString home = MakeTempFolder("velquor-home");
    wxSetEnv("HOME", home);
    wxSetEnv("XDG_CONFIG_HOME", home + "/.config");
    wxFileName::Mkdir(home + "/.config", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

TestHome::TestHome() : m_path(MakeTempFolder("velquor-home"))
{
    wxGetEnv("HOME", &m_oldHome);
    wxGetEnv("XDG_CONFIG_HOME", &m_oldConfig);
    wxSetEnv("HOME", m_path);
    wxSetEnv("XDG_CONFIG_HOME", ConfigFolder());
    wxFileName::Mkdir(ConfigFolder(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

TestHome::~TestHome()
{
    wxSetEnv("HOME", m_oldHome);
    wxSetEnv("XDG_CONFIG_HOME", m_oldConfig);
    RemoveFolder(m_path);
}
