// A test program that owns the real wx event loop: the library starts as in
// the application, every test runs on the GUI thread, and library assertions
// and unexpected dialogs fail the test instead of stopping the run.
#include "support/TestHome.h"
#include "support/UnexpectedDialogHook.h"

#include "platform/X11Backend.h"
#include "shared/ArchiveImage.h"
#include "shared/wxResourceManager.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace
{
class TestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion in " << func.utf8_str() << ": "
                                          << cond.utf8_str() << " " << msg.utf8_str();
}
} // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Never the real user's files: the whole run gets a home of its own.
    TestHome::IsolateProcess();
    platform::UseX11Backend();
    if (!wxEntryStart(argc, argv))
    {
        fprintf(stderr, "wx could not start: is an X server (DISPLAY) there?\n");
        return 2;
    }
    // A wxLogError would otherwise show a real box and hang the run.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(FailOnAssert);
    wxTheApp->CallOnInit();
    wxResourceManager::ms_table = new wxResourceTable;
    // As at start-up: every window loads its pictures from the archive.
    RegisterResourceArchive();
    UnexpectedDialogHook lastResort;
    lastResort.Register();

    const int result = RUN_ALL_TESTS();

    lastResort.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
