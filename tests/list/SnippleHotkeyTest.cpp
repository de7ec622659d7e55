/*
 * Tests what a Snipple hotkey press does: it looks up rows in the active file whose hotkey text
 * matches exactly, takes the first by uid and puts its text on the clipboard. Presses come either
 * as real X key chords through m_keyboard or through PressSnippleHotkey. Seeding the clipboard
 * with "before" shows when a press left it alone. The tests also cover rows changed by another
 * connection, line ends, the store's error box, a second press before the first text was read, a
 * database missing, and Alt+Q showing and hiding the window. Several of them expect g_hotkeyBusy
 * to be false once the presses are done.
 */
#include "SnippleListFixture.h"
#include "support/EventPump.h"
#include "support/HotkeyPress.h"
#include "support/LogCapture.h"
#include "support/WxPrinters.h"
#include "support/XClient.h"

#include "app/VelquorFrm.h"
#include "platform/GlobalHotkeys.h"
#include "shared/wxResourceManager.h"
#include "store/SnippleDatabase.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <functional>

namespace
{
class SnippleHotkey : public SnippleListFixture
{
protected:
    void SetUp() override
    {
        // The base fixture's setup must run before the wait.
        SnippleListFixture::SetUp();
        WaitUntilPressesAreTaken();
    }
    void SetClipboard(const wxString& text)
    {
        // ASSERT here returns only from this helper; the clipboard takes ownership of the data
        // object.
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
    bool ClipboardBecomes(const wxString& text)
    {
        // Reading the clipboard runs a nested loop that holds it open; a press
        // handled inside that loop could not write it. Let the press land first.
        PumpEvents(300);
        // Returns false if the text has not appeared within 2000 ms.
        return PumpUntil([&] { return ClipboardText() == text; }, 2000);
    }
    void Press(VelquorFrm* frame, int modifiers, int keycode)
    {
        PressSnippleHotkey(frame, modifiers, keycode);
    }

    // From a second connection, as another program could.
    void RenameSnippleTable(const char* from, const char* to)
    {
        wxSQLite3Database other;
        other.Open(ActiveFilePath());
        // Renaming SNIPPLE away makes the app's next query on it fail, which is how the error box
        // is reached; renaming it back restores it.
        other.ExecuteUpdate(wxString::Format("ALTER TABLE %s RENAME TO %s;", from, to));
        other.Close();
    }

    XClient m_keyboard;
};

// The store's box for a failed statement; during runs while it is open.
class ExpectStoreBox : public wxExpectModalBase<wxMessageDialog, ExpectStoreBox>
{
public:
    // The callback runs inside the box, while the press that raised it is still waiting.
    explicit ExpectStoreBox(std::function<void()> during) : m_during(std::move(during)) {}

protected:
    int OnInvoked(wxMessageDialog* box) const override
    {
        // The box is answered with OK as its modal result after the check and the callback.
        EXPECT_EQ("Velquor Error", box->GetTitle());
        m_during();
        return wxID_OK;
    }

private:
    std::function<void()> m_during;
};

// A starts-with test: rfind at position 0 matches "Shift_L" or "Control_R", but not "q".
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
    // Real key events through the X server, so this also covers the handler's release of the
    // modifiers.
    m_keyboard.Chord({"Control_L", "Alt_L", "1"}, 50);
    EXPECT_TRUE(ClipboardBecomes("Hello\nWorld"));
    m_keyboard.Chord({"Shift_L", "Control_L", "Alt_L", "2"});
    EXPECT_TRUE(ClipboardBecomes("second"));
    PumpEvents(100);
    const std::vector<std::string> down = m_keyboard.KeysDown();
    // Modifiers still down per the server would mean the chord was left half released.
    EXPECT_TRUE(std::none_of(down.begin(), down.end(), IsModifier))
        << "still down: " << testing::PrintToString(down);
    EXPECT_FALSE(g_hotkeyBusy);
    (void)frame;
}

TEST_F(SnippleHotkey, TheFirstRowWithTheExactPressedTextWins)
{
    // The lowercase "ctrl" row differs in case and is not matched; two rows share Ctrl+Alt+A and
    // the lower uid wins; "Ctrl+" has no key; "empty" has empty text.
    VelquorFrm* frame = CreateFrameWith({{"lower", "ctrl+Alt+A", "wrong case"},
                                         {"first", "Ctrl+Alt+A", "first text"},
                                         {"second", "Ctrl+Alt+A", "second text"},
                                         {"no key", "Ctrl+", "never"},
                                         {"empty", "Alt+E", ""}});
    SetClipboard("before");
    Press(frame, wxMOD_CONTROL | wxMOD_ALT, 'A');
    EXPECT_EQ("first text", ClipboardText());
    Press(frame, wxMOD_ALT, 'E');
    // An empty text still replaces what was on the clipboard.
    EXPECT_EQ("", ClipboardText());
}

// The press reads the file as it is now, not as the last reload saw it, and a
// hotkey that another program stored as bytes still counts as its text.
TEST_F(SnippleHotkey, APressFindsRowsThatAnotherProgramChangedSinceTheReload)
{
    // After the changes below, uid 1 has no hotkey, uid 2 and the new uid 4 share Ctrl+Alt+2, and
    // uid 3 holds Ctrl+Alt+1 as a blob. So '1' gives "three", '2' gives "two", and after uid 2 is
    // deleted '2' gives "four".
    VelquorFrm* frame = CreateFrameWith(
        {{"One", "Ctrl+Alt+1", "one"}, {"Two", "Ctrl+Alt+2", "two"}, {"Three", "", "three"}});
    ChangeFileAsAnotherProgram("UPDATE SNIPPLE SET hotkey = ?1 WHERE uid = 3", "Ctrl+Alt+1");
    ChangeFileAsAnotherProgram("UPDATE SNIPPLE SET hotkey = '' WHERE uid = 1");
    // NULL for uid makes SQLite assign the next one, here 4.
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

TEST_F(SnippleHotkey, TheClipboardGetsTheLineEndsAsStored)
{
    // Each text must reach the clipboard byte for byte: "\n" is not turned into "\r\n", nor the
    // reverse.
    VelquorFrm* frame = CreateFrameWith(
        {{"Lines", "Alt+1", "a\nb\n"}, {"Pairs", "Alt+2", "a\r\nb"}, {"Plain", "Alt+3", "plain"}});
    const std::pair<int, const char*> cases[] = {{'1', "a\nb\n"}, {'2', "a\r\nb"}, {'3', "plain"}};
    for (const auto& c : cases)
    {
        Press(frame, wxMOD_ALT, c.first);
        EXPECT_EQ(wxString(c.second), ClipboardText());
    }
}

TEST_F(SnippleHotkey, APressThatMatchesNothingLeavesTheClipboard)
{
    VelquorFrm* frame = CreateFrameWith({{"One", "Ctrl+Alt+1", "one"}});
    SetClipboard("before");
    // No row has Ctrl+Alt+9, and Ctrl+1 lacks the Alt that "Ctrl+Alt+1" needs.
    Press(frame, wxMOD_CONTROL | wxMOD_ALT, '9');
    Press(frame, wxMOD_CONTROL, '1');
    EXPECT_EQ("before", ClipboardText());
    EXPECT_FALSE(g_hotkeyBusy);
}

TEST_F(SnippleHotkey, APressWhileTheStoresErrorBoxIsOpenIsPassedOverAndTheNextOneWorks)
{
    VelquorFrm* frame =
        CreateFrameWith({{"One", "Ctrl+Alt+1", "one"}, {"Two", "Ctrl+Alt+2", "two"}});
    SetClipboard("before");
    RenameSnippleTable("SNIPPLE", "HIDDEN");
    int boxes = 0;
    // The first press fails its query and waits in the store's box; the
    // second comes meanwhile, when its query would work again.
    wxTEST_DIALOG(Press(frame, wxMOD_CONTROL | wxMOD_ALT, '1'),
                  ExpectStoreBox(
                      [&]
                      {
                          ++boxes;
                          RenameSnippleTable("HIDDEN", "SNIPPLE");
                          Press(frame, wxMOD_CONTROL | wxMOD_ALT, '2');
                      }));
    // Only the first press raised a box; the second, made while it was open, raised none and set
    // nothing.
    EXPECT_EQ(1, boxes);
    EXPECT_EQ("before", ClipboardText());
    // Once the box is closed, a press works again on the restored table.
    Press(frame, wxMOD_CONTROL | wxMOD_ALT, '1');
    EXPECT_EQ("one", ClipboardText());
}

TEST_F(SnippleHotkey, ASecondPressWaitsUntilTheFirstTextWasFetched)
{
    VelquorFrm* frame =
        CreateFrameWith({{"One", "Ctrl+Alt+1", "one"}, {"Three", "Ctrl+Alt+3", "three"}});
    Press(frame, wxMOD_CONTROL | wxMOD_ALT, '1');
    Press(frame, wxMOD_CONTROL | wxMOD_ALT, '3');
    // Reading is what a target does after Ctrl+V; only then may "three" come.
    EXPECT_EQ("one", ClipboardText());
    // Well before the longest wait runs out.
    EXPECT_TRUE(PumpUntil([] { return ClipboardText() == "three"; }, 150));

    // A target that never fetches holds the next press back only briefly.
    Press(frame, wxMOD_CONTROL | wxMOD_ALT, '1');
    PumpEvents(50);
    Press(frame, wxMOD_CONTROL | wxMOD_ALT, '3');
    // Nothing reads the clipboard during these 400 ms, so the second press has to go through once
    // its wait runs out.
    PumpEvents(400);
    EXPECT_EQ("three", ClipboardText());
}

TEST_F(SnippleHotkey, DeletingASnippleWithTheShowHotkeyKeepsAltQ)
{
    // The Snipple shares Alt+Q, the key that shows and hides the window; deleting it must not take
    // Alt+Q away from the window.
    VelquorFrm* frame = CreateFrameWith({{"Clash", "Alt+Q", "clash"}});
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    // Set directly so Delete acts on uid 1 without a click on the list.
    frame->m_selectedUid = 1;
    wxCommandEvent click(wxEVT_BUTTON, VelquorFrm::ID_WXBITMAPBUTTONDELETE);
    click.SetEventObject(frame->WxBitmapButtonDelete);
    frame->HandleWindowEvent(click);
    ASSERT_EQ(0, frame->WxListCtrlVelquor->GetItemCount());
    m_keyboard.Chord({"Alt_L", "q"});
    EXPECT_TRUE(PumpUntil([&] { return !frame->IsShown(); }));
}

TEST_F(SnippleHotkey, WithoutADatabaseNothingHappens)
{
    VelquorFrm* frame = CreateFrameWith({{"One", "Ctrl+Alt+1", "one"}});
    SetClipboard("before");
    // With the published database deleted and its resource entry removed, the press finds no store
    // at all.
    delete PublishedDatabase();
    wxResourceManager::Kill("SQLDATABASE");
    {
        // Takes the log messages the press writes, for this scope only.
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
    // The same chord hides the window and then shows it again.
    m_keyboard.Chord({"Alt_L", "q"});
    EXPECT_TRUE(PumpUntil([&] { return !frame->IsShown(); }));
    m_keyboard.Chord({"Alt_L", "q"});
    EXPECT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
}

} // namespace
