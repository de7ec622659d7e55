#include "support/EventPump.h"
#include "support/LogCapture.h"
#include "support/XClient.h"

#include "platform/GlobalHotkeys.h"
#include "platform/X11Display.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace
{
struct Press
{
    int id;
    int modifiers;
    int keycode;
};

class GrabWindow : public wxFrame
{
public:
    GrabWindow() : wxFrame(nullptr, wxID_ANY, "grabs")
    {
        Bind(wxEVT_HOTKEY, &GrabWindow::OnHotkey, this);
    }
    void OnHotkey(wxKeyEvent& event)
    {
        presses.push_back({event.GetId(), event.GetModifiers(), event.GetKeyCode()});
        if (onFirstPress && presses.size() == 1)
            onFirstPress();
    }
    std::vector<Press> presses;
    std::function<void()> onFirstPress;
};

class GlobalHotkeys : public testing::Test
{
protected:
    void SetUp() override { m_window = new GrabWindow; }
    void TearDown() override
    {
        for (int id : m_ids)
            platform::UnregisterHotKey(m_window, id);
        m_window->Destroy();
        PumpEvents();
    }
    bool Register(int id, int modifiers, int keycode)
    {
        m_ids.push_back(id);
        return platform::RegisterHotKey(m_window, id, modifiers, keycode);
    }
    // Waits for the expected presses, then taps a marker hotkey: once the
    // marker's press is in, every earlier key event has been read, so a
    // press too many would show too. Answers how many came besides markers.
    size_t PressesAfterWaitingFor(size_t expected)
    {
        PumpUntil([&] { return Presses() >= expected; });
        if (!m_markerRegistered)
            m_markerRegistered = Register(kMarkerId, wxMOD_CONTROL | wxMOD_ALT, '9');
        EXPECT_TRUE(m_markerRegistered);
        const size_t markersBefore = Markers();
        m_other.Chord({"Control_L", "Alt_L", "9"});
        EXPECT_TRUE(PumpUntil([&] { return Markers() > markersBefore; }));
        return Presses();
    }
    size_t Presses() const { return m_window->presses.size() - Markers(); }
    size_t Markers() const
    {
        return std::count_if(m_window->presses.begin(), m_window->presses.end(),
                             [](const Press& press) { return press.id == kMarkerId; });
    }

    static constexpr int kMarkerId = 99;
    bool m_markerRegistered = false;

    GrabWindow* m_window = nullptr;
    std::vector<int> m_ids;
    XClient m_other;
};

TEST_F(GlobalHotkeys, APressReachesTheWindowWithIdModifiersAndKeyCode)
{
    ASSERT_TRUE(Register(20, wxMOD_CONTROL | wxMOD_ALT, '1'));
    ASSERT_TRUE(Register(21, wxMOD_SHIFT | wxMOD_CONTROL | wxMOD_ALT, 'K'));
    ASSERT_TRUE(Register(1, wxMOD_ALT, 81));
    m_other.Chord({"Control_L", "Alt_L", "1"});
    m_other.Chord({"Shift_L", "Control_L", "Alt_L", "k"});
    m_other.Chord({"Alt_L", "q"});
    ASSERT_EQ(3u, PressesAfterWaitingFor(3));
    EXPECT_EQ(20, m_window->presses[0].id);
    EXPECT_EQ(wxMOD_CONTROL | wxMOD_ALT, m_window->presses[0].modifiers);
    EXPECT_EQ('1', m_window->presses[0].keycode);
    EXPECT_EQ(21, m_window->presses[1].id);
    EXPECT_EQ(wxMOD_SHIFT | wxMOD_CONTROL | wxMOD_ALT, m_window->presses[1].modifiers);
    EXPECT_EQ('K', m_window->presses[1].keycode);
    EXPECT_EQ(1, m_window->presses[2].id);
    EXPECT_EQ(81, m_window->presses[2].keycode);
}

TEST_F(GlobalHotkeys, OtherModifiersOrKeysDoNotMatch)
{
    ASSERT_TRUE(Register(20, wxMOD_CONTROL | wxMOD_ALT, '1'));
    m_other.Chord({"Control_L", "1"});
    m_other.Chord({"Shift_L", "Control_L", "Alt_L", "1"});
    m_other.Chord({"Control_L", "Alt_L", "2"});
    EXPECT_EQ(0u, PressesAfterWaitingFor(0));
}

TEST_F(GlobalHotkeys, LocksOnStillMatch)
{
    ASSERT_TRUE(Register(20, wxMOD_CONTROL | wxMOD_ALT, '1'));
    m_other.Tap("Num_Lock");
    m_other.Chord({"Control_L", "Alt_L", "1"});
    m_other.Tap("Caps_Lock");
    m_other.Chord({"Control_L", "Alt_L", "1"});
    m_other.Tap("Num_Lock");
    m_other.Chord({"Control_L", "Alt_L", "1"});
    m_other.Tap("Caps_Lock");
    EXPECT_EQ(3u, PressesAfterWaitingFor(3));
}

TEST_F(GlobalHotkeys, TheGrabIsHeldUntilUnregistered)
{
    ASSERT_TRUE(Register(20, wxMOD_CONTROL | wxMOD_ALT, 'J'));
    EXPECT_FALSE(m_other.Grab("j", kXControl | kXAlt));
    ASSERT_TRUE(platform::UnregisterHotKey(m_window, 20));
    // Two connections: make sure the server has seen our ungrab first.
    XClient::Sync(platform::X11Display());
    EXPECT_TRUE(m_other.Grab("j", kXControl | kXAlt));
    m_other.Ungrab("j", kXControl | kXAlt);
    m_other.Chord({"Control_L", "Alt_L", "j"});
    EXPECT_EQ(0u, PressesAfterWaitingFor(0));
}

TEST_F(GlobalHotkeys, ACombinationHeldByAnotherClientIsRefusedQuietly)
{
    ASSERT_TRUE(m_other.Grab("m", kXControl | kXAlt));
    EXPECT_FALSE(Register(20, wxMOD_CONTROL | wxMOD_ALT, 'M'));
    // The program lives on, and a later free combination works.
    EXPECT_TRUE(Register(21, wxMOD_CONTROL | wxMOD_ALT, 'N'));
    m_other.Chord({"Control_L", "Alt_L", "n"});
    EXPECT_EQ(1u, PressesAfterWaitingFor(1));
    EXPECT_TRUE(platform::UnregisterHotKey(m_window, 20));
    m_other.Ungrab("m", kXControl | kXAlt);
}

TEST_F(GlobalHotkeys, KeyCodeZeroGrabsNothing)
{
    // Grabbing AnyKey would take every Ctrl+Alt combination from the desktop.
    EXPECT_FALSE(Register(20, wxMOD_CONTROL | wxMOD_ALT, 0));
    EXPECT_TRUE(m_other.Grab("p", kXControl | kXAlt));
    m_other.Ungrab("p", kXControl | kXAlt);
    m_other.Chord({"Control_L", "Alt_L", "v"});
    EXPECT_EQ(0u, PressesAfterWaitingFor(0));
    EXPECT_TRUE(platform::UnregisterHotKey(m_window, 20));
}
TEST_F(GlobalHotkeys, ACombinationRegisteredTwiceStaysGrabbedUntilTheLastGoes)
{
    ASSERT_TRUE(Register(1, wxMOD_ALT, 'Q'));
    ASSERT_TRUE(Register(20, wxMOD_ALT, 'Q'));
    ASSERT_TRUE(platform::UnregisterHotKey(m_window, 20));
    XClient::Sync(platform::X11Display());
    EXPECT_FALSE(m_other.Grab("q", kXAlt));
    m_other.Chord({"Alt_L", "q"});
    ASSERT_EQ(1u, PressesAfterWaitingFor(1));
    EXPECT_EQ(1, m_window->presses[0].id);
    ASSERT_TRUE(platform::UnregisterHotKey(m_window, 1));
    XClient::Sync(platform::X11Display());
    EXPECT_TRUE(m_other.Grab("q", kXAlt));
    m_other.Ungrab("q", kXAlt);
}

TEST_F(GlobalHotkeys, AKeyHeldWhileTheProgramIsBusyIsOnePress)
{
    ASSERT_TRUE(Register(20, wxMOD_CONTROL | wxMOD_ALT, '1'));
    // No events are read meanwhile: the autorepeat presses pile up unread.
    m_other.Chord({"Control_L", "Alt_L", "1"}, 1500);
    EXPECT_EQ(1u, PressesAfterWaitingFor(1));
    m_other.Chord({"Control_L", "Alt_L", "1"});
    EXPECT_EQ(2u, PressesAfterWaitingFor(2));
}

TEST_F(GlobalHotkeys, RepeatsReadAfterTheUngrabStillBelongToTheHeldPress)
{
    ASSERT_TRUE(Register(20, wxMOD_CONTROL | wxMOD_ALT, '1'));
    m_window->onFirstPress = [&]
    {
        // Busy while the key stays down, then the paste's road: the
        // modifiers go up, the grab goes, and only then the key, unseen by
        // us. The repeats sent meanwhile are read only after. (Were Ctrl+Alt
        // still down after the ungrab, a further repeat would start a new
        // grab: the program's own synthetic key-ups rule that out.)
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        m_other.Release({"Alt_L", "Control_L"});
        platform::ReleaseKeyboardGrab();
        XClient::Sync(platform::X11Display());
        m_other.Release({"1"});
    };
    m_other.Press({"Control_L", "Alt_L", "1"});
    EXPECT_EQ(1u, PressesAfterWaitingFor(1));
    m_other.Chord({"Control_L", "Alt_L", "1"});
    EXPECT_EQ(2u, PressesAfterWaitingFor(2));
}

TEST_F(GlobalHotkeys, APressThatCameBeforeTheUngrabOfTheLastOneIsNotSwallowed)
{
    ASSERT_TRUE(Register(20, wxMOD_CONTROL | wxMOD_ALT, '1'));
    m_window->onFirstPress = [&]
    {
        // A busy program: the next press reaches the server before the
        // paste's ungrab, and its key goes up only after it, unseen by us.
        m_other.Press({"Control_L", "Alt_L", "1"});
        platform::ReleaseKeyboardGrab();
        XClient::Sync(platform::X11Display());
        m_other.Release({"1", "Alt_L", "Control_L"});
    };
    m_other.Chord({"Control_L", "Alt_L", "1"});
    EXPECT_EQ(2u, PressesAfterWaitingFor(2));
    m_other.Chord({"Control_L", "Alt_L", "1"});
    EXPECT_EQ(3u, PressesAfterWaitingFor(3));
}

// The layout of the test's X server changes for one test and comes back.
class GlobalHotkeysUnderLayout : public GlobalHotkeys
{
protected:
    void TearDown() override
    {
        SetLayout("us");
        GlobalHotkeys::TearDown();
    }
    void SetLayout(const char* arguments)
    {
        ASSERT_EQ(0, std::system((std::string("setxkbmap ") + arguments).c_str()));
        PumpEvents(200);
    }
};

TEST_F(GlobalHotkeysUnderLayout, ALetterOnlyInTheSecondGroupIsGrabbedOnItsKey)
{
    SetLayout("-layout ru,us");
    ASSERT_TRUE(Register(20, wxMOD_CONTROL | wxMOD_ALT, 'A'));
    XClient keyboard; // a new connection reads the new map
    keyboard.Chord({"Control_L", "Alt_L", "a"});
    EXPECT_EQ(1u, PressesAfterWaitingFor(1));
}

TEST_F(GlobalHotkeysUnderLayout, ALetterNoGroupHasIsNotedOnceAndGrabsNothing)
{
    SetLayout("ru");
    LogCapture log;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Register(20, wxMOD_CONTROL | wxMOD_ALT, 'A'));
    EXPECT_TRUE(Register(21, wxMOD_CONTROL | wxMOD_ALT, '1'));
    // A reload registers it again, and another keymap change retries it.
    ASSERT_TRUE(platform::UnregisterHotKey(m_window, 20));
    EXPECT_FALSE(Register(22, wxMOD_CONTROL | wxMOD_ALT, 'A'));
    SetLayout("ru");
    const std::string noted = testing::internal::GetCapturedStderr();
    EXPECT_EQ(1, std::count(noted.begin(), noted.end(), '\n')) << noted;
    EXPECT_NE(std::string::npos, noted.find("'A'")) << noted;
    // The GUI log would show a box: nothing goes there.
    EXPECT_TRUE(log.Entries().empty());
    // Back to a layout with the letter: the hotkey is grabbed again.
    SetLayout("us");
    XClient keyboard;
    keyboard.Chord({"Control_L", "Alt_L", "a"});
    EXPECT_EQ(1u, PressesAfterWaitingFor(1));
}
} // namespace
