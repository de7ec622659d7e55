// Start-up and shutdown of the real program, each run in a process of its own
// with a home and an executable folder of its own.
#include "support/EventPump.h"
#include "support/InstalledVelquor.h"
#include "support/X11TestClient.h"

#include "app/VelquorFrmApp.h"
#include "platform/InstanceLock.h"
#include "platform/RegistryKey.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include <csignal>
#include <memory>
#include <sys/stat.h>

namespace
{
const int kStartTimeout = 15000;

class StartupTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_x11.IsOpen());
        m_velquor = std::make_unique<InstalledVelquor>();
        ASSERT_TRUE(m_velquor->IsInstalled()) << "VELQUOR_BINARY must name the built program";
    }
    void TearDown() override { m_velquor.reset(); }

    void SetSetting(const char* name, long value) { m_velquor->SetSetting(name, value); }
    ChildProcess& Start() { return m_velquor->Start(); }
    ChildProcess& Start(const wxString& home) { return m_velquor->Start(home); }

    // The notice that another instance runs has the same caption: only the
    // main window has its size.
    unsigned long WaitForMainWindow(ChildProcess& child)
    {
        const unsigned long window = m_x11.WaitForWindow(child.Pid(), "Velquor", kStartTimeout);
        int width = 0, height = 0;
        if (window)
            m_x11.GetSize(window, &width, &height);
        return width == 390 && height == 495 ? window : 0;
    }

    X11TestClient m_x11;
    std::unique_ptr<InstalledVelquor> m_velquor;
};

TEST_F(StartupTest, ShowsTheWindowAndHidesItOnCloseWhileHideOnCloseIsOn)
{
    ChildProcess& velquor = Start();
    const unsigned long window = WaitForMainWindow(velquor);
    ASSERT_NE(0u, window);
    int width = 0, height = 0;
    m_x11.GetSize(window, &width, &height);
    EXPECT_EQ(390, width);
    EXPECT_EQ(495, height);

    m_x11.RequestClose(window);
    for (int i = 0; i < 100 && m_x11.IsMapped(window); ++i)
        wxMilliSleep(50);
    EXPECT_FALSE(m_x11.IsMapped(window));
    EXPECT_TRUE(velquor.IsRunning());
}

TEST_F(StartupTest, CloseEndsTheRunWhileHideOnCloseIsOff)
{
    SetSetting("HideOnClose", 0);
    ChildProcess& velquor = Start();
    const unsigned long window = WaitForMainWindow(velquor);
    ASSERT_NE(0u, window);
    m_x11.RequestClose(window);
    EXPECT_EQ(0, velquor.WaitForExit(10000));
}

TEST_F(StartupTest, StartMinimizedLeavesTheWindowHidden)
{
    SetSetting("StartMinimized", 1);
    ChildProcess& velquor = Start();
    // Its first (unmapped) windows show that start-up is under way; a show
    // that must not come cannot be waited for, so the rest is a bounded wait.
    ASSERT_TRUE(PumpUntil([&] { return !m_x11.WindowsOfProcess(velquor.Pid(), false).empty(); },
                          kStartTimeout));
    PumpEvents(1000);
    EXPECT_TRUE(m_x11.WindowsOfProcess(velquor.Pid()).empty());
    // Alt+Q shows the window, fully built. Under load the program may not have
    // grabbed Alt+Q yet: press again while the window stays hidden.
    unsigned long window = 0;
    for (int attempt = 0; attempt < 10 && !window; ++attempt)
    {
        EXPECT_EQ(0, std::system("xdotool key alt+q"));
        window = m_x11.WaitForWindow(velquor.Pid(), "Velquor", 2000);
    }
    EXPECT_NE(0u, window);
    EXPECT_TRUE(velquor.IsRunning());
}

class InstanceNotice : public wxExpectModal<wxMessageDialog>
{
public:
    explicit InstanceNotice(wxString* message, wxString* caption, long* style)
        : wxExpectModal<wxMessageDialog>(wxID_OK), m_message(message), m_caption(caption),
          m_style(style)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        *m_message = dialog->GetMessage();
        *m_caption = dialog->GetTitle();
        *m_style = dialog->GetMessageDialogStyle();
        return wxID_OK;
    }

private:
    wxString* m_message;
    wxString* m_caption;
    long* m_style;
};

TEST_F(StartupTest, ASecondInstanceOfTheSameUserIsToldAndEnds)
{
    ChildProcess& first = Start();
    ASSERT_NE(0u, WaitForMainWindow(first));

    // The check as start-up makes it, against the running first instance.
    wxString message, caption;
    long style = 0;
    bool another = false;
    {
        InstanceLock checker(InstanceCheckerName());
        wxTEST_DIALOG(another = ReportAnotherInstance(&checker),
                      InstanceNotice(&message, &caption, &style));
    }
    EXPECT_TRUE(another);
    EXPECT_EQ("Velquor is already running on this computer\n\nUse 'ALT + Q' hotkey to show.",
              message);
    EXPECT_EQ("Velquor", caption);
    EXPECT_TRUE(style & wxICON_INFORMATION);
    EXPECT_FALSE(style & wxSTAY_ON_TOP);

    // The real second program shows its notice and ends once it is answered.
    ChildProcess& second = Start();
    const unsigned long notice = m_x11.WaitForWindow(second.Pid(), "Velquor", kStartTimeout);
    ASSERT_NE(0u, notice);
    const std::string answer =
        "xdotool windowfocus --sync " + std::to_string(notice) + " key Return >/dev/null 2>&1";
    for (int i = 0; i < 20 && second.IsRunning(); ++i)
    {
        // Fails once the notice has gone while the program is still ending
        // (slowly under the leak checker); only the end counts.
        std::system(answer.c_str());
        second.WaitForExit(500);
    }
    EXPECT_FALSE(second.IsRunning());
    EXPECT_TRUE(first.IsRunning());
}

TEST_F(StartupTest, AnotherHomeIsNotBlocked)
{
    ChildProcess& first = Start();
    ASSERT_NE(0u, WaitForMainWindow(first));
    // Another user, as far as the program can tell: a home of its own whose
    // registry names the same database file.
    TestHome otherHome;
    RegistryKey key(InstalledVelquor::ProductKey());
    key.Create();
    key.SetValue("VqdFile", wxString("test.vqd"));

    ChildProcess& second = Start(otherHome.Path());
    EXPECT_NE(0u, WaitForMainWindow(second));
    EXPECT_TRUE(second.IsRunning());
    EXPECT_TRUE(first.IsRunning());
    second.Kill(SIGKILL);
    second.WaitForExit(5000);
}

// After a crash or a reboot the lock file may name a process id that some
// other program has now: only a running Velquor blocks the start.
TEST_F(StartupTest, ALockFileNamingAnUnrelatedLiveProcessDoesNotBlock)
{
    const wxString lockFile = m_velquor->Home().Path() + "/" + InstanceCheckerName();
    for (const pid_t pid : {getpid(), pid_t(1)})
    {
        SCOPED_TRACE(pid);
        // As a run of the program leaves it: the user's own, mode 0600.
        ASSERT_TRUE(wxFFile(lockFile, "wb").Write(wxString::Format("%d\n", int(pid))));
        ASSERT_EQ(0, chmod(lockFile.fn_str(), 0600));
        ChildProcess& velquor = Start();
        EXPECT_NE(0u, WaitForMainWindow(velquor));
        velquor.Kill(SIGKILL);
        velquor.WaitForExit(5000);
    }
}

TEST_F(StartupTest, AStaleLockOfAKilledProcessDoesNotBlock)
{
    ChildProcess& first = Start();
    ASSERT_NE(0u, WaitForMainWindow(first));
    first.Kill(SIGKILL);
    first.WaitForExit(5000);

    ChildProcess& next = Start();
    EXPECT_NE(0u, WaitForMainWindow(next));
    EXPECT_TRUE(next.IsRunning());
}
} // namespace
