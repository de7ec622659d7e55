// The real program with its icon in a tray host: the icon's left button and
// its menu's Exit, clicked as a user would.
#include "support/InstalledVelquor.h"
#include "support/X11TestClient.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

#include <cstdlib>
#include <memory>

namespace
{
// Checked in SetUp; the tests are skipped when it is absent.
const char kTrayer[] = "/usr/bin/trayer";
// One bound for the main window, the icon and the editor to appear.
const int kStartTimeout = 15000;

class TrayProcessTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!wxFileExists(kTrayer))
            GTEST_SKIP() << "no tray host (trayer) installed";
        ASSERT_TRUE(m_x11.IsOpen());
        m_install = std::make_unique<InstalledVelquor>();
        ASSERT_TRUE(m_install->IsInstalled()) << "VELQUOR_BINARY must name the built program";
        // Written before Start so that the program reads it at launch; with it on, a close request
        // leaves the program running with its window unmapped.
        m_install->SetSetting("HideOnClose", 1);

        // A 100 by 32 pixel strip at the top right, started before the program so that a host is
        // already present when the icon is created.
        m_trayHost = std::make_unique<ChildProcess>(
            kTrayer,
            std::vector<std::string>{"--edge", "top", "--align", "right", "--widthtype", "pixel",
                                     "--width", "100", "--heighttype", "pixel", "--height", "32"},
            std::map<std::string, std::string>{});
        m_program = &m_install->Start();
        m_window = m_x11.WaitForWindow(m_program->Pid(), "Velquor", kStartTimeout);
        ASSERT_NE(0u, m_window);
        // WaitForIcon tells the icon apart by excluding m_window, so the main window must be found
        // first.
        m_icon = WaitForIcon();
        ASSERT_NE(0u, m_icon) << "the icon was not embedded in the tray host";
    }

    void TearDown() override
    {
        // Resetting m_install ends the started programs and removes their folders; the tray host
        // goes last.
        m_program = nullptr;
        m_install.reset();
        m_trayHost.reset();
    }

    // The program's other shown window: the icon that the tray host embeds.
    unsigned long WaitForIcon()
    {
        // Answers the first viewable window of the program other than the main one, after up to 15
        // s in 50 ms steps.
        for (int waited = 0; waited < kStartTimeout; waited += 50)
        {
            for (unsigned long window : m_x11.WindowsOfProcess(m_program->Pid()))
                if (window != m_window)
                    return window;
            wxMilliSleep(50);
        }
        return 0;
    }

    int ClickIcon(int button, const char* thenKeys = nullptr)
    {
        // The pointer is placed at 8,8 inside the icon. Button 1 is left and 3 is right. Keys
        // follow after a 1 s pause so that the opened menu receives them. The answer is the
        // shell's status, 0 when xdotool succeeded.
        std::string command = "xdotool mousemove --window " + std::to_string(m_icon) +
                              " 8 8 click " + std::to_string(button);
        if (thenKeys)
            command += std::string(" sleep 1 key ") + thenKeys;
        return std::system((command + " >/dev/null 2>&1").c_str());
    }

    // New on the list page, the first button below the page tabs.
    unsigned long OpenEditor()
    {
        // Answers 0 when the click fails, no editor window appears or focusing it fails.
        const std::string click = "xdotool mousemove --window " + std::to_string(m_window) +
                                  " 18 46 click 1 >/dev/null 2>&1";
        if (std::system(click.c_str()) != 0)
            return 0;
        const unsigned long editor =
            m_x11.WaitForWindow(m_program->Pid(), "Snipple Editor", kStartTimeout);
        const std::string focus =
            "xdotool windowfocus --sync " + std::to_string(editor) + " >/dev/null 2>&1";
        // --sync waits until focus has arrived, so the typing that follows reaches the editor.
        if (editor && std::system(focus.c_str()) != 0)
            return 0;
        return editor;
    }

    int WindowsNamed(const std::string& name)
    {
        int count = 0;
        for (unsigned long window : m_x11.WindowsOfProcess(m_program->Pid()))
            count += m_x11.WindowName(window) == name;
        return count;
    }

    int StoredSnipples()
    {
        // Reads the same file the program writes, so 0 means nothing was saved.
        wxSQLite3Database db;
        db.Open(m_install->DatabasePath());
        const int count = db.ExecuteScalar("SELECT count(*) FROM SNIPPLE");
        db.Close();
        return count;
    }

    // Polls for up to 5000 ms in 50 ms steps.
    bool WaitForMapped(bool mapped)
    {
        for (int waited = 0; waited < 5000; waited += 50)
        {
            if (m_x11.IsMapped(m_window) == mapped)
                return true;
            wxMilliSleep(50);
        }
        return false;
    }

    X11TestClient m_x11;
    std::unique_ptr<InstalledVelquor> m_install;
    std::unique_ptr<ChildProcess> m_trayHost;
    ChildProcess* m_program = nullptr;
    unsigned long m_window = 0;
    unsigned long m_icon = 0;
};

TEST_F(TrayProcessTest, ALeftClickShowsTheHiddenWindow)
{
    // With HideOnClose on, the close request only unmaps the window.
    m_x11.RequestClose(m_window);
    ASSERT_TRUE(WaitForMapped(false));
    ASSERT_TRUE(m_program->IsRunning());

    EXPECT_EQ(0, ClickIcon(1));
    EXPECT_TRUE(WaitForMapped(true));
}

// The menu opens on the right button; its last item is Exit.
TEST_F(TrayProcessTest, ExitFromTheMenuEndsTheRunWhileHideOnCloseIsOn)
{
    // Up from an unselected menu reaches its last item, Exit, and Return picks it.
    EXPECT_EQ(0, ClickIcon(3, "Up Return"));
    EXPECT_EQ(0, m_program->WaitForExit(10000));
}

// Exit drops the editor's text as closing the editor does, and closes a box
// shown over it.
TEST_F(TrayProcessTest, ExitEndsTheRunWhileTheEditorOrABoxIsOpen)
{
    // The first round ends the program, so the second starts a fresh one in the same install and
    // with the same database, and finds its window and icon again.
    for (const bool withBox : {false, true})
    {
        SCOPED_TRACE(withBox ? "a box over the editor" : "the editor");
        if (withBox)
        {
            m_program = &m_install->Start();
            m_window = m_x11.WaitForWindow(m_program->Pid(), "Velquor", kStartTimeout);
            ASSERT_NE(0u, m_window);
            m_icon = WaitForIcon();
            ASSERT_NE(0u, m_icon);
        }
        ASSERT_NE(0u, OpenEditor()) << "New opened no editor";
        if (withBox)
        {
            // Save with no title warns in a box of its own.
            ASSERT_EQ(0, std::system("xdotool key --delay 40 Tab Tab Tab Tab Tab Tab Tab Tab "
                                     "space >/dev/null 2>&1"));
            // Waits up to 5 s for the box to join the main window.
            for (int waited = 0; waited < 5000 && WindowsNamed("Velquor") < 2; waited += 50)
                wxMilliSleep(50);
            ASSERT_EQ(2, WindowsNamed("Velquor")) << "no box came up";
        }
        else
        {
            ASSERT_EQ(0, std::system("xdotool type --delay 20 \"never saved\" >/dev/null 2>&1"));
        }

        EXPECT_EQ(0, ClickIcon(3, "Up Return"));
        EXPECT_EQ(0, m_program->WaitForExit(10000));
        // The database is shared by both rounds, so 0 after the second round means neither run
        // saved anything.
        EXPECT_EQ(0, StoredSnipples());
    }
}
} // namespace
