#pragma once

#include <wx/string.h>

// A temporary home folder (HOME and XDG_CONFIG_HOME point into it) for as long
// as the object lives; the previous values come back afterwards.
class TestHome
{
public:
    TestHome();
    ~TestHome();

    const wxString& Path() const { return m_path; }
    wxString ConfigFolder() const { return m_path + "/.config"; }

    // Points the whole process at a fresh temporary home; called once by the
    // test main before anything reads a setting.
    static void IsolateProcess();
    // A new empty folder under the system's temporary folder.
    static wxString MakeTempFolder(const wxString& prefix = "velquor-test");
    static void RemoveFolder(const wxString& path);

private:
    wxString m_path;
    wxString m_oldHome;
    wxString m_oldConfig;
};
