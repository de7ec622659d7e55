/*
 * Copies the program into a temporary folder of its own and creates a Local data folder holding an
 * empty database file. It also writes a registry key naming that file. Start launches the copy
 * with HOME and XDG_CONFIG_HOME pointing at a given home, and it keeps each process so that its
 * reference stays valid.
 */
#include "support/InstalledVelquor.h"

#include "platform/RegistryKey.h"

#include <wx/ffile.h>
#include <wx/filename.h>

const char* InstalledVelquor::ProductKey()
{
    return "HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar\\";
}

// m_home is declared first, so its constructor has already pointed HOME at the temporary home
// before the body writes the registry key.
InstalledVelquor::InstalledVelquor(const wxString& databaseName)
    : m_folder(TestHome::MakeTempFolder("velquor-exe")), m_databaseName(databaseName),
      m_program(CopyVelquorInto(std::string(m_folder.utf8_str())))
{
    wxFileName::Mkdir(m_folder + "/Local", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // An empty file is an empty SQLite database: it opens without a prompt.
    wxFFile(DatabasePath(), "wb").Close();
    RegistryKey key(ProductKey());
    key.Create();
    key.SetValue("VqdFile", m_databaseName);
}

InstalledVelquor::~InstalledVelquor()
{
    // Destroys the started processes before their program copy's folder is removed.
    m_started.clear();
    TestHome::RemoveFolder(m_folder);
}

void InstalledVelquor::SetSetting(const char* name, long value)
{
    RegistryKey(ProductKey()).SetValue(name, value);
}

// The processes are held through unique_ptr, so a reference returned earlier survives the vector
// growing on later Starts.
ChildProcess& InstalledVelquor::Start(const wxString& home)
{
    const std::string h(home.utf8_str());
    m_started.push_back(std::make_unique<ChildProcess>(
        m_program, std::vector<std::string>{},
        std::map<std::string, std::string>{{"HOME", h}, {"XDG_CONFIG_HOME", h + "/.config"}}));
    return *m_started.back();
}
