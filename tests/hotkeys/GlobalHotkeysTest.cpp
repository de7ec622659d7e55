#include "XClient.h"
#include "support/EventPump.h"

#include "platform/GlobalHotkeys.h"
#include "platform/X11Display.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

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
    }
    std::vector<Press> presses;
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
    // Waits a little for presses to arrive; answers how many came.
    size_t PressesAfter(int ms = 300)
    {
        PumpEvents(ms);
        return m_window->presses.size();
    }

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
    ASSERT_EQ(3u, PressesAfter());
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
    EXPECT_EQ(0u, PressesAfter());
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
    EXPECT_EQ(3u, PressesAfter());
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
    EXPECT_EQ(0u, PressesAfter());
}

TEST_F(GlobalHotkeys, ACombinationHeldByAnotherClientIsRefusedQuietly)
{
    ASSERT_TRUE(m_other.Grab("m", kXControl | kXAlt));
    EXPECT_FALSE(Register(20, wxMOD_CONTROL | wxMOD_ALT, 'M'));
    // The program lives on, and a later free combination works.
    EXPECT_TRUE(Register(21, wxMOD_CONTROL | wxMOD_ALT, 'N'));
    m_other.Chord({"Control_L", "Alt_L", "n"});
    EXPECT_EQ(1u, PressesAfter());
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
    EXPECT_EQ(0u, PressesAfter());
    EXPECT_TRUE(platform::UnregisterHotKey(m_window, 20));
}
} // namespace
