// The main road, for real: the velquor program runs with a database of
// Snipples, a second application's text field has the focus, a hotkey is
// pressed, and the Snipple's text appears in that field.
#include "PipedProcess.h"
#include "support/InstalledVelquor.h"
#include "support/X11TestClient.h"

#include "store/SnippleDatabase.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace
{

struct Snipple
{
    const char* title;
    const char* hotkey;
    const char* text;
};
const Snipple kSnipples[] = {
    {"Greeting", "Ctrl+Alt+1", "Hello\nWorld"},
    {"Shifted", "Shift+Ctrl+Alt+2", "with shift"},
    {"Taken", "Ctrl+Alt+4", "taken elsewhere"},
    {"Modifiers only", "Ctrl+Alt+", "never"},
};
const char kGreetingPasted[] = "Hello\r\nWorld";

void Sleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool Shell(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

// This test's own X connection: presses through XTest, reads the key state,
// and plays another program that holds a hotkey.
class Keyboard
{
public:
    Keyboard() : m_display(XOpenDisplay(nullptr)) {}
    ~Keyboard()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool IsOpen() const { return m_display != nullptr; }

    // Presses and releases with no time in between: shorter than any person.
    void QuickChord(const std::vector<KeySym>& keys)
    {
        for (KeySym key : keys)
            XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, key), True, CurrentTime);
        for (auto it = keys.rbegin(); it != keys.rend(); ++it)
            XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, *it), False, CurrentTime);
        XSync(m_display, False);
    }

    std::vector<std::string> ModifiersDown()
    {
        char keys[32];
        XQueryKeymap(m_display, keys);
        std::vector<std::string> down;
        for (int code = 8; code < 256; ++code)
        {
            if (!(keys[code / 8] & (1 << (code % 8))))
                continue;
            const KeySym keysym = XkbKeycodeToKeysym(m_display, KeyCode(code), 0, 0);
            if (IsModifierKey(keysym))
                down.push_back(XKeysymToString(keysym) ? XKeysymToString(keysym) : "?");
        }
        return down;
    }

    void GrabCtrlAlt(KeySym key)
    {
        XGrabKey(m_display, XKeysymToKeycode(m_display, key), ControlMask | Mod1Mask,
                 DefaultRootWindow(m_display), False, GrabModeAsync, GrabModeAsync);
        XSync(m_display, False);
    }

private:
    Display* m_display;
};

class PasteEndToEnd : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_x11.IsOpen());
        ASSERT_TRUE(m_keyboard.IsOpen());
        m_install = std::make_unique<InstalledVelquor>("e2e.vqd");
        ASSERT_TRUE(m_install->IsInstalled()) << "VELQUOR_BINARY must name the built program";
        {
            SnippleDatabase db(m_install->DatabasePath());
            for (const Snipple& s : kSnipples)
                ASSERT_TRUE(db.InsertSnipple(s.title, s.hotkey, s.text));
            db.CloseDatabase();
        }
        m_textFile = std::string(m_install->Folder().utf8_str()) + "/target.txt";
    }
    void TearDown() override
    {
        m_target.reset();
        m_velquor = nullptr;
        m_install.reset();
    }

    void StartVelquor()
    {
        m_velquor = &m_install->Start();
        m_velquorWindow = m_x11.WaitForWindow(m_velquor->Pid(), "Velquor", 15000);
        ASSERT_NE(0u, m_velquorWindow) << "the main window did not appear";
    }
    void StartTarget()
    {
        m_target =
            std::make_unique<PipedProcess>(PASTE_TARGET, std::vector<std::string>{m_textFile});
        ASSERT_FALSE(m_target->WaitFor("READY", 10000).empty()) << "the target did not start";
        FocusTarget();
    }
    void StartBoth()
    {
        StartVelquor();
        StartTarget();
    }
    void FocusTarget()
    {
        m_target->Send("focus");
        ASSERT_FALSE(m_target->WaitFor("FOCUSED", 5000).empty());
        Sleep(100);
    }
    void ClearTarget()
    {
        m_target->Send("clear");
        ASSERT_FALSE(m_target->WaitFor("CLEARED", 5000).empty());
    }

    std::string TargetText()
    {
        wxString text;
        wxFFile file(m_textFile, "rb");
        if (file.IsOpened())
            file.ReadAll(&text, wxConvUTF8);
        return std::string(text.utf8_str());
    }
    // Waits for the text, then a while longer: a second paste would show.
    std::string TextAfterPaste(const std::string& expected, int settleMs = 400)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (TargetText() != expected && std::chrono::steady_clock::now() < deadline)
            Sleep(10);
        Sleep(settleMs);
        return TargetText();
    }

    X11TestClient m_x11;
    Keyboard m_keyboard;
    std::unique_ptr<InstalledVelquor> m_install;
    std::string m_textFile;
    ChildProcess* m_velquor = nullptr;
    std::unique_ptr<PipedProcess> m_target;
    unsigned long m_velquorWindow = 0;
};

TEST_F(PasteEndToEnd, TheHotkeyPastesTheSnippleIntoTheFocusedEditor)
{
    StartBoth();
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+1"));
    EXPECT_EQ(kGreetingPasted, TextAfterPaste(kGreetingPasted));
    EXPECT_EQ(std::vector<std::string>{}, m_keyboard.ModifiersDown());
    EXPECT_TRUE(m_velquor->IsRunning());
}

TEST_F(PasteEndToEnd, ShiftAndNumLockCombinationsPasteToo)
{
    StartBoth();
    ASSERT_TRUE(Shell("xdotool key shift+ctrl+alt+2"));
    EXPECT_EQ("with shift", TextAfterPaste("with shift"));
    ClearTarget();
    ASSERT_TRUE(Shell("xdotool key Num_Lock"));
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+1"));
    EXPECT_EQ(kGreetingPasted, TextAfterPaste(kGreetingPasted));
    ASSERT_TRUE(Shell("xdotool key Num_Lock"));
    EXPECT_EQ(std::vector<std::string>{}, m_keyboard.ModifiersDown());
}

TEST_F(PasteEndToEnd, AQuickPressAndALongHoldEachPasteOnce)
{
    StartBoth();
    m_keyboard.QuickChord({XK_Control_L, XK_Alt_L, XK_1});
    EXPECT_EQ(kGreetingPasted, TextAfterPaste(kGreetingPasted));
    ClearTarget();
    // Held well past the server's autorepeat delay.
    ASSERT_TRUE(Shell("xdotool keydown ctrl+alt+1 sleep 1.2 keyup ctrl+alt+1"));
    EXPECT_EQ(kGreetingPasted, TextAfterPaste(kGreetingPasted));
    EXPECT_EQ(std::vector<std::string>{}, m_keyboard.ModifiersDown());
}

TEST_F(PasteEndToEnd, APressThatMatchesNothingPastesNothing)
{
    StartBoth();
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+9"));
    // "Ctrl+Alt+" is stored but has no key: it must not catch Ctrl+Alt+V.
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+v"));
    Sleep(500);
    EXPECT_EQ("", TargetText());
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+1"));
    EXPECT_EQ(kGreetingPasted, TextAfterPaste(kGreetingPasted));
}

TEST_F(PasteEndToEnd, AltQHidesAndShowsTheWindow)
{
    StartVelquor();
    ASSERT_TRUE(m_x11.IsMapped(m_velquorWindow));
    ASSERT_TRUE(Shell("xdotool key alt+q"));
    const auto hidden = [&]
    {
        for (int i = 0; i < 300 && m_x11.IsMapped(m_velquorWindow); ++i)
            Sleep(10);
        return !m_x11.IsMapped(m_velquorWindow);
    };
    EXPECT_TRUE(hidden());
    ASSERT_TRUE(Shell("xdotool key alt+q"));
    EXPECT_NE(0u, m_x11.WaitForWindow(m_velquor->Pid(), "Velquor", 3000));
}

TEST_F(PasteEndToEnd, AHotkeyHeldByAnotherProgramDoesNotStopVelquor)
{
    m_keyboard.GrabCtrlAlt(XK_4);
    StartBoth();
    Sleep(300);
    ASSERT_TRUE(m_velquor->IsRunning());
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+4"));
    Sleep(400);
    EXPECT_EQ("", TargetText());
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+1"));
    EXPECT_EQ(kGreetingPasted, TextAfterPaste(kGreetingPasted));
}
} // namespace
