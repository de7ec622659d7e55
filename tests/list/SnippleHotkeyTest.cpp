#include "SnippleListFixture.h"
#include "XClient.h"
#include "support/EventPump.h"
#include "support/LogCapture.h"
#include "support/WxPrinters.h"

#include "app/VelquorFrm.h"
#include "platform/GlobalHotkeys.h"
#include "shared/wxResourceManager.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>

#include <algorithm>

namespace
{
class SnippleHotkey : public SnippleListFixture
{
protected:
    void SetUp() override
    {
        SnippleListFixture::SetUp();
        g_hotkeyBusy = false;
    }
    void SetClipboard(const wxString& text)
    {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
    bool ClipboardBecomes(const wxString& text)
    {
        // Reading the clipboard runs a nested loop that holds it open; a press
        // handled inside that loop could not write it. Let the press land first.
        PumpEvents(300);
        return PumpUntil([&] { return ClipboardText() == text; }, 2000);
    }
    // The handler as a press of these modifiers and key would reach it.
    void Press(VelquorFrm* frame, int modifiers, int keycode)
    {
        wxKeyEvent event(wxEVT_HOTKEY);
        event.SetId(20);
        event.SetEventObject(frame);
        event.m_keyCode = keycode;
        event.SetShiftDown(modifiers & wxMOD_SHIFT);
        event.SetControlDown(modifiers & wxMOD_CONTROL);
        event.SetAltDown(modifiers & wxMOD_ALT);
        frame->OnSnippleHotkey(event);
    }

    XClient m_keyboard;
};

bool IsModifier(const std::string& keysym)
{
    for (const char* prefix : {"Shift", "Control", "Alt", "Meta", "Super"})
        if (keysym.rfind(prefix, 0) == 0)
            return true;
    return false;
}

TEST_F(SnippleHotkey, ARealPressCopiesTheTextAndLeavesNoModifierDown)
{
    VelquorFrm* frame = CreateFrameWith(
        {{"One", "Ctrl+Alt+1", "Hello\nWorld"}, {"Two", "Shift+Ctrl+Alt+2", "second"}});
    SetClipboard("before");
    m_keyboard.Chord({"Control_L", "Alt_L", "1"}, 50);
    EXPECT_TRUE(ClipboardBecomes("Hello\r\nWorld"));
    m_keyboard.Chord({"Shift_L", "Control_L", "Alt_L", "2"});
    EXPECT_TRUE(ClipboardBecomes("second"));
    PumpEvents(100);
    const std::vector<std::string> down = m_keyboard.KeysDown();
    EXPECT_TRUE(std::none_of(down.begin(), down.end(), IsModifier))
        << "still down: " << testing::PrintToString(down);
    EXPECT_FALSE(g_hotkeyBusy);
    (void)frame;
}

TEST_F(SnippleHotkey, TheFirstRowWithTheExactPressedTextWins)
{
    VelquorFrm* frame = CreateFrameWith({{"lower", "ctrl+Alt+A", "wrong case"},
                                         {"first", "Ctrl+Alt+A", "first text"},
                                         {"second", "Ctrl+Alt+A", "second text"},
                                         {"no key", "Ctrl+", "never"},
                                         {"empty", "Alt+E", ""}});
    SetClipboard("before");
    Press(frame, wxMOD_CONTROL | wxMOD_ALT, 'A');
    EXPECT_EQ("first text", ClipboardText());
    Press(frame, wxMOD_ALT, 'E');
    EXPECT_EQ("", ClipboardText());
}

// The press reads the file as it is now, not as the last reload saw it, and a
// hotkey that another program stored as bytes still counts as its text.
TEST_F(SnippleHotkey, APressFindsRowsThatAnotherProgramChangedSinceTheReload)
{
    VelquorFrm* frame = CreateFrameWith(
        {{"One", "Ctrl+Alt+1", "one"}, {"Two", "Ctrl+Alt+2", "two"}, {"Three", "", "three"}});
    ChangeFileAsAnotherProgram("UPDATE SNIPPLE SET hotkey = ?1 WHERE uid = 3", "Ctrl+Alt+1");
    ChangeFileAsAnotherProgram("UPDATE SNIPPLE SET hotkey = '' WHERE uid = 1");
    ChangeFileAsAnotherProgram("INSERT INTO SNIPPLE VALUES (NULL, 'Four', 'four', "
                               "'Ctrl+Alt+2', DATETIME('NOW'))");
    SetClipboard("before");
    Press(frame, wxMOD_CONTROL | wxMOD_ALT, '1');
    EXPECT_EQ("three", ClipboardText());
    Press(frame, wxMOD_CONTROL | wxMOD_ALT, '2');
    EXPECT_EQ("two", ClipboardText());
    ChangeFileAsAnotherProgram("DELETE FROM SNIPPLE WHERE uid = 2");
    Press(frame, wxMOD_CONTROL | wxMOD_ALT, '2');
    EXPECT_EQ("four", ClipboardText());
}

TEST_F(SnippleHotkey, APressThatMatchesNothingLeavesTheClipboard)
{
    VelquorFrm* frame = CreateFrameWith({{"One", "Ctrl+Alt+1", "one"}});
    SetClipboard("before");
    Press(frame, wxMOD_CONTROL | wxMOD_ALT, '9');
    Press(frame, wxMOD_CONTROL, '1');
    EXPECT_EQ("before", ClipboardText());
    EXPECT_FALSE(g_hotkeyBusy);
}

TEST_F(SnippleHotkey, ABusyHandlerSkipsThePressAndTheNextOneWorks)
{
    VelquorFrm* frame = CreateFrameWith({{"One", "Ctrl+Alt+1", "one"}});
    SetClipboard("before");
    g_hotkeyBusy = true;
    Press(frame, wxMOD_CONTROL | wxMOD_ALT, '1');
    EXPECT_EQ("before", ClipboardText());
    g_hotkeyBusy = false;
    Press(frame, wxMOD_CONTROL | wxMOD_ALT, '1');
    EXPECT_EQ("one", ClipboardText());
}

TEST_F(SnippleHotkey, WithoutADatabaseNothingHappens)
{
    VelquorFrm* frame = CreateFrameWith({{"One", "Ctrl+Alt+1", "one"}});
    SetClipboard("before");
    wxResourceManager::Kill("SQLDATABASE");
    {
        LogCapture log;
        Press(frame, wxMOD_CONTROL | wxMOD_ALT, '1');
    }
    EXPECT_EQ("before", ClipboardText());
    EXPECT_FALSE(g_hotkeyBusy);
}

TEST_F(SnippleHotkey, AltQHidesAndShowsTheWindow)
{
    VelquorFrm* frame = CreateFrameWith({});
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    m_keyboard.Chord({"Alt_L", "q"});
    EXPECT_TRUE(PumpUntil([&] { return !frame->IsShown(); }));
    m_keyboard.Chord({"Alt_L", "q"});
    EXPECT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
}

TEST_F(SnippleHotkey, ConvertToCrLfChangesTheTextInPlaceAndReturnsIt)
{
    VelquorFrm* frame = CreateFrameWith({});
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"a\nb\n", "a\r\nb\r\n"}, {"a\r\nb", "a\r\r\nb"}, {"plain", "plain"}};
    for (const auto& c : cases)
    {
        wxString text = c.first;
        EXPECT_EQ(wxString(c.second), frame->ConvertToCrLf(text));
        EXPECT_EQ(wxString(c.second), text);
    }
}
} // namespace
