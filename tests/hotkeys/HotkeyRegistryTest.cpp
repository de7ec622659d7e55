/*
 * Checks the wxHotkey registry without a keyboard. Press hands a wxEVT_HOTKEY event straight to
 * the frame, so OnHotkey records an id only while AddHotkey's binding for that id holds. Records
 * live in the static ms_hotkeys array and ids come from the static ms_nextId counter, so tests
 * read both directly. TearDown's RemoveAllHotkeys empties the records between tests.
 */
#include "support/EventPump.h"

#include "platform/GlobalHotkeys.h"
#include "shared/wxHotkey.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <vector>

namespace
{
class HotkeyWindow : public wxFrame
{
public:
    HotkeyWindow() : wxFrame(nullptr, wxID_ANY, "hotkeys") {}
    void OnHotkey(wxKeyEvent& event) { pressedIds.push_back(event.GetId()); }
    void Press(int id)
    {
        // The id picks which binding, if any, handles the event; an id that was never bound
        // reaches no handler and leaves pressedIds unchanged.
        wxKeyEvent event(wxEVT_HOTKEY);
        event.SetId(id);
        event.SetEventObject(this);
        ProcessWindowEvent(event);
    }
    std::vector<int> pressedIds;
};

const wxObjectEventFunction kHandler = wxKeyEventHandler(HotkeyWindow::OnHotkey);

class HotkeyRegistry : public testing::Test
{
protected:
    void SetUp() override { m_window = new HotkeyWindow; }
    void TearDown() override
    {
        wxHotkey().RemoveAllHotkeys(m_window, kHandler);
        m_window->Destroy();
        PumpEvents();
    }
    HotkeyWindow* m_window = nullptr;
};

TEST_F(HotkeyRegistry, BeforeAnyConstructorEveryIdentifierIsZero)
{
    // The operations use no instance data; storage that no constructor ran
    // on leaves the counter as the process starts it.
    wxHotkey::ms_nextId = 0;
    // No constructor runs on this storage, so the counter is not reset to 20, and AddHotkey hands
    // out the 0 set just above.
    alignas(wxHotkey) unsigned char storage[sizeof(wxHotkey)];
    wxHotkey* registry = reinterpret_cast<wxHotkey*>(storage);
    EXPECT_EQ(0, registry->AddHotkey(m_window, wxMOD_CONTROL | wxMOD_ALT, 'K', kHandler));
    ASSERT_EQ(1u, wxHotkey::ms_hotkeys.GetCount());
    EXPECT_EQ(0, wxHotkey::ms_hotkeys[0].id);
    m_window->Press(0);
    EXPECT_EQ(std::vector<int>{0}, m_window->pressedIds);
}

TEST_F(HotkeyRegistry, IdentifiersRunFromTwentyAndRestartWithEachConstructor)
{
    wxHotkey registry;
    EXPECT_EQ(20, registry.AddHotkey(m_window, wxMOD_CONTROL, 'A', kHandler));
    EXPECT_EQ(21, registry.AddHotkey(m_window, wxMOD_ALT, 'B', kHandler));
    EXPECT_EQ(22, registry.AddHotkey(m_window, wxMOD_SHIFT | wxMOD_ALT, '7', kHandler));
    wxHotkey again;
    EXPECT_EQ(20, again.AddHotkey(m_window, wxMOD_CONTROL, 'C', kHandler));
    // The constructor forgets nothing: all four records remain.
    ASSERT_EQ(4u, wxHotkey::ms_hotkeys.GetCount());
    const HotKeyInfo& third = wxHotkey::ms_hotkeys[2];
    EXPECT_EQ(22, third.id);
    EXPECT_EQ(wxMOD_SHIFT | wxMOD_ALT, third.modifiers);
    EXPECT_EQ('7', third.keycode);
}

TEST_F(HotkeyRegistry, CounterStopsAtTheEndOfItsRange)
{
    wxHotkey registry;
    // The usable range runs from 11 to 0xBFFE. 0xBFFE is handed out and moves the counter to
    // 0xBFFF, which yields 0 and stays put. 11 is handed out, while 10 yields 0 and stays.
    wxHotkey::ms_nextId = 0xBFFE;
    EXPECT_EQ(0xBFFE, registry.NextHotkeyId());
    EXPECT_EQ(0, registry.NextHotkeyId());
    EXPECT_EQ(0xBFFF, wxHotkey::ms_nextId);
    wxHotkey::ms_nextId = 11;
    EXPECT_EQ(11, registry.NextHotkeyId());
    wxHotkey::ms_nextId = 10;
    EXPECT_EQ(0, registry.NextHotkeyId());
    EXPECT_EQ(10, wxHotkey::ms_nextId);
}

TEST_F(HotkeyRegistry, BindingsReachTheHandlerUntilAllAreRemoved)
{
    wxHotkey registry;
    registry.AddHotkey(m_window, wxMOD_CONTROL | wxMOD_ALT, '1', kHandler);
    registry.AddHotkey(m_window, wxMOD_CONTROL | wxMOD_ALT, '2', kHandler);
    // Id 22 was never added, so its press is dropped and only 21, then 20, are recorded, in the
    // order pressed.
    m_window->Press(21);
    m_window->Press(20);
    m_window->Press(22);
    EXPECT_EQ((std::vector<int>{21, 20}), m_window->pressedIds);

    // Unbinds each id and erases every record, so a later press of 20 records nothing and
    // FindHotkeyInfo finds no match.
    registry.RemoveAllHotkeys(m_window, kHandler);
    EXPECT_EQ(0u, wxHotkey::ms_hotkeys.GetCount());
    EXPECT_EQ(nullptr, registry.FindHotkeyInfo(wxMOD_CONTROL | wxMOD_ALT, '1'));
    m_window->Press(20);
    EXPECT_EQ(2u, m_window->pressedIds.size());
    // Nothing left to withdraw: a second call is harmless.
    registry.RemoveAllHotkeys(m_window, kHandler);
}

TEST_F(HotkeyRegistry, FindReturnsTheFirstMatchAndRemoveHotkeyKeepsTheRecord)
{
    wxHotkey registry;
    registry.AddHotkey(m_window, wxMOD_ALT, 'X', kHandler);
    registry.AddHotkey(m_window, wxMOD_CONTROL, 'X', kHandler);
    registry.AddHotkey(m_window, wxMOD_CONTROL, 'X', kHandler);
    // Ids 21 and 22 share Ctrl+X, and the lookup returns the earlier one, 21. Modifiers must match
    // exactly, so Ctrl+Shift+X finds nothing.
    HotKeyInfo* found = registry.FindHotkeyInfo(wxMOD_CONTROL, 'X');
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(21, found->id);
    EXPECT_EQ(nullptr, registry.FindHotkeyInfo(wxMOD_CONTROL | wxMOD_SHIFT, 'X'));

    // Unbinds only id 21, so its press is lost while 22 still arrives. All three records stay in
    // ms_hotkeys.
    registry.RemoveHotkey(m_window, 21, kHandler);
    m_window->Press(21);
    m_window->Press(22);
    EXPECT_EQ(std::vector<int>{22}, m_window->pressedIds);
    EXPECT_EQ(3u, wxHotkey::ms_hotkeys.GetCount());
}
} // namespace
