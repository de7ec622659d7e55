// The main road, for real: the velquor program runs with a database of
// Snipples, a second application's text field has the focus, a hotkey is
// pressed, and the Snipple's text appears in that field.
#include "support/InstalledVelquor.h"
#include "support/PipedProcess.h"
#include "support/X11TestClient.h"

#include "platform/X11Keymap.h"
#include "store/SnippleDatabase.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include <signal.h>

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
    {"Third", "Ctrl+Alt+3", "three"},
    {"Taken", "Ctrl+Alt+4", "taken elsewhere"},
    {"Mark", "Ctrl+Alt+5", "x"},
    {"Letter", "Ctrl+Alt+Z", "zed"},
    {"Modifiers only", "Ctrl+Alt+", "never"},
    // From a file the editor did not write: "ctrl" is no modifier name.
    {"Foreign", "ctrl+A", "foreign"},
    {"Foreign letter", "ctrl+alt+z", "foreign too"},
};
// The target's buffer, byte for byte: line feeds only.
const char kGreetingPasted[] = "Hello\nWorld";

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

    // Presses on the server's own keyboard device, not the XTest one: as a
    // person's keyboard, its keys stay down while Velquor's synthetic
    // key-ups go to the XTest device.
    bool PhysicalHold(const std::vector<KeySym>& keys, int holdMs)
    {
        XDevice* device = OpenServerKeyboard();
        if (!device)
            return false;
        for (KeySym key : keys)
            XTestFakeDeviceKeyEvent(m_display, device, XKeysymToKeycode(m_display, key), True,
                                    nullptr, 0, CurrentTime);
        XSync(m_display, False);
        Sleep(holdMs);
        for (auto it = keys.rbegin(); it != keys.rend(); ++it)
            XTestFakeDeviceKeyEvent(m_display, device, XKeysymToKeycode(m_display, *it), False,
                                    nullptr, 0, CurrentTime);
        XSync(m_display, False);
        XCloseDevice(m_display, device);
        return true;
    }

    // True when the server let this client grab the key with no modifier,
    // which it refuses while another client holds it.
    bool CanGrabBare(KeySym key)
    {
        const KeyCode code = XKeysymToKeycode(m_display, key);
        auto previous = XSetErrorHandler(KeepError);
        ms_error = 0;
        XGrabKey(m_display, code, 0, DefaultRootWindow(m_display), False, GrabModeAsync,
                 GrabModeAsync);
        XSync(m_display, False);
        XSetErrorHandler(previous);
        XUngrabKey(m_display, code, 0, DefaultRootWindow(m_display));
        XSync(m_display, False);
        return ms_error == 0;
    }

    // Over every group (group first), as the server has the map now.
    int KeycodeOf(KeySym key, int group = 0)
    {
        return platform::X11Keymap(m_display).Find(key, group);
    }

    void CtrlAltOnKey(int code)
    {
        const KeyCode ctrl = XKeysymToKeycode(m_display, XK_Control_L);
        const KeyCode alt = XKeysymToKeycode(m_display, XK_Alt_L);
        for (KeyCode key : {ctrl, alt, KeyCode(code)})
            XTestFakeKeyEvent(m_display, key, True, CurrentTime);
        for (KeyCode key : {KeyCode(code), alt, ctrl})
            XTestFakeKeyEvent(m_display, key, False, CurrentTime);
        XSync(m_display, False);
    }

    void LockGroup(unsigned int group)
    {
        XkbLockGroup(m_display, XkbUseCoreKbd, group);
        XSync(m_display, False);
    }

private:
    XDevice* OpenServerKeyboard()
    {
        int count = 0;
        XDeviceInfo* devices = XListInputDevices(m_display, &count);
        XID id = 0;
        for (int i = 0; i < count && id == 0; ++i)
            if (devices[i].use == IsXExtensionKeyboard &&
                std::string(devices[i].name).find("XTEST") == std::string::npos)
                id = devices[i].id;
        XFreeDeviceList(devices);
        return id ? XOpenDevice(m_display, id) : nullptr;
    }

    static int KeepError(Display*, XErrorEvent* error)
    {
        ms_error = error->error_code;
        return 0;
    }

    Display* m_display;
    static int ms_error;
};
int Keyboard::ms_error = 0;

// Another program on the clipboard: it can take the clipboard as a copy in
// an editor would, and it watches who owns it, as a clipboard manager does.
class ClipboardWatcher
{
public:
    ClipboardWatcher() : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        m_clipboard = XInternAtom(m_display, "CLIPBOARD", False);
        m_window =
            XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        int error = 0;
        m_fixes = XFixesQueryExtension(m_display, &m_fixesEvent, &error);
        if (m_fixes)
            XFixesSelectSelectionInput(m_display, DefaultRootWindow(m_display), m_clipboard,
                                       XFixesSetSelectionOwnerNotifyMask);
        XSync(m_display, False);
    }
    ~ClipboardWatcher()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool IsOpen() const { return m_display && m_fixes; }

    void TakeClipboard()
    {
        XSetSelectionOwner(m_display, m_clipboard, m_window, CurrentTime);
        XSync(m_display, False);
    }

    // Reads what came since the last call: how often another window became
    // the owner, and whether this one was told it lost the clipboard.
    int OtherOwnersSeen()
    {
        XSync(m_display, False);
        int seen = 0;
        while (XPending(m_display))
        {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == SelectionClear)
                m_lost = true;
            else if (event.type == m_fixesEvent + XFixesSelectionNotify)
            {
                const auto& notify = reinterpret_cast<const XFixesSelectionNotifyEvent&>(event);
                if (notify.owner != None && notify.owner != m_window)
                    ++seen;
            }
        }
        return seen;
    }
    bool LostClipboard() const { return m_lost; }

private:
    Display* m_display;
    Atom m_clipboard = None;
    Window m_window = None;
    int m_fixesEvent = 0;
    bool m_fixes = false;
    bool m_lost = false;
};

enum class Target
{
    Gtk,
    Tk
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
        if (m_layoutChanged)
            Shell("setxkbmap us");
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
    void StartTarget(Target target = Target::Gtk)
    {
        if (target == Target::Gtk)
            m_target =
                std::make_unique<PipedProcess>(PASTE_TARGET, std::vector<std::string>{m_textFile});
        else
            m_target = std::make_unique<PipedProcess>(
                WISH, std::vector<std::string>{TK_PASTE_TARGET, m_textFile});
        ASSERT_FALSE(m_target->WaitFor("READY", 10000).empty()) << "the target did not start";
        FocusTarget();
    }
    void StartBoth(Target target = Target::Gtk)
    {
        StartVelquor();
        StartTarget(target);
    }
    // Velquor grabs anew on the keymap change it is told of.
    void SetLayout(const std::string& arguments)
    {
        m_layoutChanged = true;
        ASSERT_TRUE(Shell("setxkbmap " + arguments));
        Sleep(300);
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

    std::vector<std::string> VelquorWindowNames()
    {
        std::vector<std::string> names;
        for (unsigned long window : m_x11.WindowsOfProcess(m_velquor->Pid()))
            names.push_back(m_x11.WindowName(window));
        return names;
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
    bool m_layoutChanged = false;
};

TEST_F(PasteEndToEnd, TheHotkeyPastesTheSnippleIntoTheFocusedEditor)
{
    StartBoth();
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+1"));
    EXPECT_EQ(kGreetingPasted, TextAfterPaste(kGreetingPasted));
    EXPECT_EQ(std::vector<std::string>{}, m_keyboard.ModifiersDown());
    EXPECT_TRUE(m_velquor->IsRunning());
}

TEST_F(PasteEndToEnd, ATkFieldGetsTheTwoLinesWithLineFeedsOnly)
{
    if (access(WISH, X_OK) != 0)
        GTEST_SKIP() << WISH << " is not installed";
    StartBoth(Target::Tk);
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+1"));
    EXPECT_EQ(kGreetingPasted, TextAfterPaste(kGreetingPasted));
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

TEST_F(PasteEndToEnd, AHoldOnTheKeyboardPastesOnceAlsoWhileTheProgramIsStopped)
{
    StartBoth();
    const std::vector<KeySym> hotkey{XK_Control_L, XK_Alt_L, XK_1};
    ASSERT_TRUE(m_keyboard.PhysicalHold(hotkey, 1500));
    EXPECT_EQ(kGreetingPasted, TextAfterPaste(kGreetingPasted, 800));
    ClearTarget();
    // Every autorepeat press of the hold waits unread until the program
    // runs again, as behind a long reload.
    kill(m_velquor->Pid(), SIGSTOP);
    const bool held = m_keyboard.PhysicalHold(hotkey, 1500);
    kill(m_velquor->Pid(), SIGCONT);
    ASSERT_TRUE(held);
    EXPECT_EQ(kGreetingPasted, TextAfterPaste(kGreetingPasted, 1000));
    EXPECT_EQ(std::vector<std::string>{}, m_keyboard.ModifiersDown());
}

TEST_F(PasteEndToEnd, AHundredPressesFiftyMillisecondsApartPasteAHundredTimes)
{
    StartBoth();
    for (int i = 0; i < 100; ++i)
    {
        m_keyboard.QuickChord({XK_Control_L, XK_Alt_L, XK_5});
        Sleep(50);
    }
    EXPECT_EQ(std::string(100, 'x'), TextAfterPaste(std::string(100, 'x')));
}

TEST_F(PasteEndToEnd, TwoPressesInQuickSuccessionPasteBothTextsInOrder)
{
    StartBoth();
    for (int gapMs : {1, 15})
    {
        SCOPED_TRACE(gapMs);
        ClearTarget();
        m_keyboard.QuickChord({XK_Control_L, XK_Alt_L, XK_1});
        Sleep(gapMs);
        m_keyboard.QuickChord({XK_Control_L, XK_Alt_L, XK_3});
        const std::string both = std::string(kGreetingPasted) + "three";
        EXPECT_EQ(both, TextAfterPaste(both));
    }
}

TEST_F(PasteEndToEnd, UnderALayoutWithoutLatinLettersTheHeldHotkeyPastesAndTypesNoDigit)
{
    StartBoth();
    SetLayout("ru");
    ASSERT_TRUE(Shell("xdotool keydown ctrl+alt+1 sleep 1.2 keyup ctrl+alt+1"));
    EXPECT_EQ(kGreetingPasted, TextAfterPaste(kGreetingPasted, 800));
    // The spare key bound for the paste is given back.
    EXPECT_EQ(0, m_keyboard.KeycodeOf(XK_v));
}

// A target too busy to read its keys before the gate's time runs out: the
// spare key must still read as "v" when it gets to the press.
TEST_F(PasteEndToEnd, UnderALayoutWithoutLatinLettersASlowTargetStillPastes)
{
    StartBoth();
    SetLayout("ru");
    ASSERT_EQ(0, kill(m_target->Pid(), SIGSTOP));
    m_keyboard.QuickChord({XK_Control_L, XK_Alt_L, XK_3});
    Sleep(600);
    ASSERT_EQ(0, kill(m_target->Pid(), SIGCONT));
    EXPECT_EQ("three", TextAfterPaste("three", 800));
    EXPECT_EQ(0, m_keyboard.KeycodeOf(XK_v));
}

TEST_F(PasteEndToEnd, LetterHotkeysWorkWhereverTheLayoutHasTheLetter)
{
    StartBoth();
    // Z sits where Y is on a US keyboard.
    SetLayout("de");
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+z"));
    EXPECT_EQ("zed", TextAfterPaste("zed"));
    ClearTarget();
    // With the Cyrillic group locked, the key that carries Z in the Latin
    // group still fires, and the paste's "v" is found in that group too.
    SetLayout("-layout us,ru");
    m_keyboard.LockGroup(1);
    Sleep(200);
    m_keyboard.QuickChord({XK_Control_L, XK_Alt_L, XK_z});
    EXPECT_EQ("zed", TextAfterPaste("zed"));
    m_keyboard.LockGroup(0);
}

TEST_F(PasteEndToEnd, ALetterHotkeyFollowsTheActiveGroup)
{
    {
        SnippleDatabase db(m_install->DatabasePath());
        ASSERT_TRUE(db.InsertSnipple("Why", "Ctrl+Alt+Y", "why"));
        db.CloseDatabase();
    }
    StartBoth();
    // The German group has Z and Y on each other's keys.
    SetLayout("-layout us,de");
    for (int group : {1, 0, 1})
    {
        SCOPED_TRACE(group);
        m_keyboard.LockGroup(group);
        Sleep(200);
        const int zKey = m_keyboard.KeycodeOf(XK_z, group);
        const int yKey = m_keyboard.KeycodeOf(XK_y, group);
        ASSERT_NE(zKey, yKey);
        ClearTarget();
        m_keyboard.CtrlAltOnKey(zKey);
        EXPECT_EQ("zed", TextAfterPaste("zed"));
        ClearTarget();
        m_keyboard.CtrlAltOnKey(yKey);
        EXPECT_EQ("why", TextAfterPaste("why"));
    }
    m_keyboard.LockGroup(0);
}

TEST_F(PasteEndToEnd, AHotkeyOnThePasteKeyPastesOnceTappedOrHeld)
{
    {
        SnippleDatabase db(m_install->DatabasePath());
        ASSERT_TRUE(db.InsertSnipple("Vee", "Ctrl+Alt+V", "vee"));
        db.CloseDatabase();
    }
    StartBoth();
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+v"));
    EXPECT_EQ("vee", TextAfterPaste("vee"));
    ClearTarget();
    ASSERT_TRUE(m_keyboard.PhysicalHold({XK_Control_L, XK_Alt_L, XK_v}, 150));
    EXPECT_EQ("vee", TextAfterPaste("vee"));
    ClearTarget();
    ASSERT_TRUE(Shell("xdotool keydown ctrl+alt+v sleep 0.15 keyup ctrl+alt+v"));
    EXPECT_EQ("vee", TextAfterPaste("vee"));
    EXPECT_EQ(std::vector<std::string>{}, m_keyboard.ModifiersDown());
}

TEST_F(PasteEndToEnd, AStoredTextWithoutTheEditorsModifierNamesTakesNoKeyFromTheDesktop)
{
    StartBoth();
    EXPECT_TRUE(m_keyboard.CanGrabBare(XK_c));
    ASSERT_TRUE(Shell("xdotool type abc"));
    EXPECT_EQ("abc", TextAfterPaste("abc"));
}

TEST_F(PasteEndToEnd, APressThatMatchesNothingPastesNothing)
{
    StartBoth();
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+9"));
    // "Ctrl+Alt+" is stored but has no key: it must not catch Ctrl+Alt+V.
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+v"));
    Sleep(500);
    EXPECT_EQ("", TargetText());
    // The fixture's foreign texts open nothing that could take the focus.
    EXPECT_EQ(std::vector<std::string>{"Velquor"}, VelquorWindowNames());
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+1"));
    EXPECT_EQ(kGreetingPasted, TextAfterPaste(kGreetingPasted));
}

TEST_F(PasteEndToEnd, HotkeysThatAreNotGrabbedOpenNoWindowAndTheOthersStillPaste)
{
    StartBoth();
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+1"));
    EXPECT_EQ(kGreetingPasted, TextAfterPaste(kGreetingPasted));
    const std::vector<std::string> mainOnly{"Velquor"};
    EXPECT_EQ(mainOnly, VelquorWindowNames());
    // No key carries "Ctrl+Alt+Z"'s letter now.
    SetLayout("ru");
    ClearTarget();
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+3"));
    EXPECT_EQ("three", TextAfterPaste("three"));
    EXPECT_EQ(mainOnly, VelquorWindowNames());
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

// Velquor keeps the clipboard between pastes and serves the text itself:
// every paste must still come with its own text, tell clipboard watchers of
// the new owner, win the clipboard back from another program, and hand a
// text too large for one request over in parts.
TEST_F(PasteEndToEnd, EveryPasteOwnsTheClipboardAnewWithItsOwnText)
{
    std::string large;
    for (int line = 1; large.size() < 300000; ++line)
        large += "Line " + std::to_string(line) + " of a long letter.\n";
    {
        SnippleDatabase db(m_install->DatabasePath());
        ASSERT_TRUE(db.InsertSnipple("Large", "Ctrl+Alt+6", wxString::FromUTF8(large)));
        db.CloseDatabase();
    }
    ClipboardWatcher watcher;
    ASSERT_TRUE(watcher.IsOpen());
    StartBoth();
    watcher.OtherOwnersSeen();

    struct Step
    {
        const char* what;
        KeySym key;
        std::string pasted;
        bool otherProgramCopiesFirst;
    };
    const Step steps[] = {
        {"first paste", XK_1, kGreetingPasted, false},
        {"another text", XK_3, "three", false},
        {"the same again", XK_3, "three", false},
        {"after another program copied", XK_1, kGreetingPasted, true},
        {"a text sent in parts", XK_6, large, false},
        {"a short one after it", XK_3, "three", false},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        ClearTarget();
        if (step.otherProgramCopiesFirst)
        {
            watcher.TakeClipboard();
            watcher.OtherOwnersSeen();
        }
        m_keyboard.QuickChord({XK_Control_L, XK_Alt_L, step.key});
        EXPECT_EQ(step.pasted, TextAfterPaste(step.pasted, 100));
        EXPECT_EQ(1, watcher.OtherOwnersSeen());
    }
    EXPECT_TRUE(watcher.LostClipboard());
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
