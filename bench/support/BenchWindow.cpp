/*
 * Sets up and tears down a benchmark process around the real main window. StartBenchProcess points
 * HOME and the config folder into a new temporary folder before wx starts, then starts wx and
 * writes the library and registry entry. EndBenchProcess undoes all of this after the
 * measurements.
 */
#include "BenchWindow.h"

#include "BenchLibrary.h"

#include "app/ExecutableFolder.h"
#include "app/VelquorFrm.h"
#include "platform/RegistryKey.h"
#include "platform/X11Backend.h"
#include "shared/ArchiveImage.h"
#include "shared/wxResourceManager.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <string>

wxString StartBenchProcess(int argc, char** argv, int snipples, int withHotkeys)
{
    char pattern[] = "/tmp/velquor-bench-XXXXXX";
    const wxString folder = mkdtemp(pattern);
    const wxString home = folder + "/home";
    setenv("HOME", home.utf8_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").utf8_str(), 1);
    platform::UseX11Backend();
    // Fails without a display; the empty answer is what main checks to give up.
    if (!wxEntryStart(argc, argv))
    {
        fprintf(stderr, "no X server: run under tests/with-xvfb.sh\n");
        return wxString();
    }
    // SetActiveTarget answers the earlier target, which is deleted here.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Warning);
    // A null handler turns wx's asserts off for the whole run.
    wxSetAssertHandler(nullptr);
    // wxEntryStart does not call OnInit itself, so the bench's app is initialised here.
    wxTheApp->CallOnInit();
    RegisterResourceArchive();
    wxResourceManager::ms_table = new wxResourceTable;

    wxFileName::Mkdir(folder + "/Local", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFileName::Mkdir(home + "/.config", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    WriteBenchLibrary(folder + "/Local/bench.vqd", snipples, withHotkeys);
    SetExecutableFolderForTests(folder);
    RegistryKey key("HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar\\");
    key.Create();
    key.SetValue("VqdFile", wxString("bench.vqd"));
    return folder;
}

void EndBenchProcess(VelquorFrm* frame, const wxString& folder)
{
    frame->Destroy();
    wxEntryCleanup();
    // The shell removes the folder; the quotes keep the path one argument.
    std::system(("rm -rf '" + std::string(folder.utf8_str()) + "'").c_str());
}
