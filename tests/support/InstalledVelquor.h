#pragma once

#include "support/ChildProcess.h"
#include "support/TestHome.h"

#include <wx/string.h>

#include <memory>
#include <vector>

// The real program copied into a temporary folder of its own, so that its
// data folder is <folder>/Local, with a home of its own whose registry names
// an (empty) database file there as the active one, so no prompt appears.
// This process's HOME points at that home too, so a test can prepare the
// registry. Started programs end and the folders go with the object.
class InstalledVelquor
{
public:
    explicit InstalledVelquor(const wxString& databaseName = "test.vqd");
    ~InstalledVelquor();

    // False when VELQUOR_BINARY does not name the built program.
    bool IsInstalled() const { return !m_program.empty(); }
    const wxString& Folder() const { return m_folder; }
    wxString DatabasePath() const { return m_folder + "/Local/" + m_databaseName; }
    const TestHome& Home() const { return m_home; }
    void SetSetting(const char* name, long value);

    ChildProcess& Start() { return Start(m_home.Path()); }
    // Starts it with another home (another user's, as far as it can tell).
    ChildProcess& Start(const wxString& home);

    static const char* ProductKey();

private:
    TestHome m_home;
    wxString m_folder;
    wxString m_databaseName;
    std::string m_program;
    std::vector<std::unique_ptr<ChildProcess>> m_started;
};
