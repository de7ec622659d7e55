#include "support/FrameFixture.h"

#include "support/EventPump.h"

#include "app/ExecutableFolder.h"
#include "app/VelquorFrm.h"
#include "platform/RegistryKey.h"
#include "shared/wxHotkey.h"
#include "shared/wxResourceManager.h"
#include "store/SnippleDatabase.h"

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>

const char* FrameFixture::ProductKey()
{
    return "HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar\\";
}

SnippleDatabase* FrameFixture::PublishedDatabase()
{
    wxLogNull quiet;
    return static_cast<SnippleDatabase*>(wxResourceManager::Get("SQLDATABASE"));
}

void FrameFixture::SetUp()
{
    m_home = std::make_unique<TestHome>();
    m_exeFolder = TestHome::MakeTempFolder("velquor-exe");
    SetExecutableFolderForTests(m_exeFolder);
    wxFileName::Mkdir(DataFolder(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // An empty file is an empty SQLite database: it opens without a prompt.
    wxFFile(ActiveFilePath(), "wb").Close();
    RegistryKey key(ProductKey());
    key.Create();
    key.SetValue("VqdFile", wxString("test.vqd"));
}

wxString FrameFixture::MakeScratchFolder(const wxString& prefix)
{
    m_scratchFolders.push_back(TestHome::MakeTempFolder(prefix));
    return m_scratchFolders.back();
}

VelquorFrm* FrameFixture::CreateFrame()
{
    m_frame = new VelquorFrm(nullptr);
    PumpEvents();
    return m_frame;
}

void FrameFixture::DestroyFrame()
{
    if (!m_frame)
        return;
    // Hotkeys are bound to this window; withdraw them before it goes.
    wxHotkey().RemoveAllHotkeys(m_frame, wxKeyEventHandler(VelquorFrm::OnSnippleHotkey));
    m_frame->RegisterShowHotkey(true);
    // The window never ends its database; the test that made it does.
    delete PublishedDatabase();
    wxResourceManager::Set("SQLDATABASE", nullptr);
    m_frame->Destroy();
    m_frame = nullptr;
    // Idle time is when wx really deletes the window, with its dialogs.
    wxTheApp->ProcessIdle();
    PumpEvents();
}

void FrameFixture::TearDown()
{
    DestroyFrame();
    for (const wxString& folder : m_scratchFolders)
        TestHome::RemoveFolder(folder);
    m_scratchFolders.clear();
    SetExecutableFolderForTests(wxString());
    TestHome::RemoveFolder(m_exeFolder);
    m_home.reset();
}
