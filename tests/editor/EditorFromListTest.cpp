/*
 * Opens the editor through the main frame's list page rather than directly. FrameFixture builds
 * the frame, the New, Modify and Delete buttons are clicked, and RunFromList installs a modal hook
 * so the editor that a click opens runs a scripted action. After each editor closes, the tests
 * read the list control, the global hotkey table and the store to see what the frame reloaded or
 * registered. A press that must open nothing is made without a hook, so a dialog appearing there
 * fails the test.
 */
#include "EditorHarness.h"
#include "support/XClient.h"

#include "support/ClipboardText.h"
#include "support/EventPump.h"
#include "support/FrameFixture.h"

#include "app/SnippleListCtrl.h"
#include "app/VelquorFrm.h"
#include "shared/wxHotkey.h"
#include "store/SnippleDatabase.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/wxsqlite3.h>

namespace
{
class EditorFromListTest : public FrameFixture
{
protected:
    // Clicks the list page's button; the editor it opens runs the action.
    void RunFromList(wxWindow* button, const EditorAction& action)
    {
        // The hook covers only this click; CheckUnmetExpectations fails the test if the click
        // opened no editor.
        ExpectEditor editor(action);
        wxTestingModalHook hook(__FILE__, __LINE__, __func__);
        hook.AddExpectation(editor);
        Click(button);
        hook.CheckUnmetExpectations();
        // Lets the frame handle what the editor's closing left pending before the caller inspects
        // the list.
        PumpEvents();
    }
};

TEST_F(EditorFromListTest, NewAndModifyReloadTheListOnlyAfterAChange)
{
    CreateFrame();
    ASSERT_NE(nullptr, PublishedDatabase());
    wxListCtrl* list = m_frame->WxListCtrlVelquor;
    ASSERT_EQ(0, list->GetItemCount());

    RunFromList(m_frame->WxBitmapButtonNewSnipple,
                [this](SnippleEditorDlg* dialog)
                {
                    EXPECT_EQ(0, dialog->m_uid);
                    EXPECT_EQ(m_frame, dialog->GetParent());
                    // With Ctrl and Alt ticked and key 7, the row must read "Ctrl+Alt+7", and the
                    // registration must carry wxMOD_CONTROL | wxMOD_ALT with keycode '7'.
                    EnterInput(dialog, {"Greeting", false, true, true, "7", "Hello"});
                    Click(dialog->WxBitmapButtonSaveSnipple);
                });
    ASSERT_EQ(1, list->GetItemCount());
    EXPECT_EQ("Greeting", list->GetItemText(0, 0));
    EXPECT_EQ("Ctrl+Alt+7", list->GetItemText(0, 1));
    // Exactly one hotkey is registered, from the reload that followed the save.
    ASSERT_EQ(1u, wxHotkey::ms_hotkeys.GetCount());
    EXPECT_EQ(wxMOD_CONTROL | wxMOD_ALT, wxHotkey::ms_hotkeys[0].modifiers);
    EXPECT_EQ('7', wxHotkey::ms_hotkeys[0].keycode);

    // Nothing selected: Modify opens nothing (an editor would fail the test).
    m_frame->m_selectedUid = 0;
    Click(m_frame->WxBitmapButtonModify);

    // Selecting through SetItemState fires the list's selection event, which records the row's uid
    // in m_selectedUid.
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    const int uid = m_frame->m_selectedUid;
    ASSERT_NE(0, uid);
    // A change made behind the list's back shows only after a reload.
    PublishedDatabase()->InsertSnipple("Unlisted", "", "t");
    RunFromList(m_frame->WxBitmapButtonModify,
                [uid](SnippleEditorDlg* dialog)
                {
                    EXPECT_EQ(uid, dialog->m_uid);
                    EXPECT_EQ("Greeting", dialog->WxEditSnippleTitle->GetValue());
                    dialog->Close();
                });
    // Closing without a save does not reload the list, so the unlisted row stays hidden and the
    // count stays at 1.
    EXPECT_EQ(1, list->GetItemCount());

    RunFromList(m_frame->WxBitmapButtonModify,
                [](SnippleEditorDlg* dialog)
                {
                    dialog->WxEditSnippleTitle->SetValue("Greeting changed");
                    Click(dialog->WxBitmapButtonSaveSnipple);
                });
    // The save reloads the list, which now also shows the unlisted row, with the changed title
    // first.
    ASSERT_EQ(2, list->GetItemCount());
    EXPECT_EQ("Greeting changed", list->GetItemText(0, 0));
}
TEST_F(EditorFromListTest, ApostrophesAreStoredShownAndCopiedAsTyped)
{
    CreateFrame();
    ASSERT_NE(nullptr, PublishedDatabase());
    RunFromList(
        m_frame->WxBitmapButtonNewSnipple,
        [](SnippleEditorDlg* dialog)
        {
            EnterInput(dialog, {"Bob's 'note'", false, true, true, "7", "it's 'here'\nnext"});
            Click(dialog->WxBitmapButtonSaveSnipple);
        });
    wxListCtrl* list = m_frame->WxListCtrlVelquor;
    ASSERT_EQ(1, list->GetItemCount());
    EXPECT_EQ("Bob's 'note'", list->GetItemText(0, 0));

    // The hotkey that the reload registered hands the text over as typed.
    XClient keyboard;
    // Presses the three keys together as a real chord; the hotkey registered by the reload should
    // copy the Snipple's text.
    keyboard.Chord({"Control_L", "Alt_L", "7"}, 50);
    // Reading the clipboard holds it open in a nested loop: let the press land.
    PumpEvents(300);
    // Polls until the clipboard holds the text exactly as typed, apostrophes and newline included;
    // on failure, what did arrive is printed.
    EXPECT_TRUE(PumpUntil([] { return ClipboardText() == "it's 'here'\nnext"; }, 3000))
        << ClipboardText();

    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    RunFromList(m_frame->WxBitmapButtonModify,
                [](SnippleEditorDlg* dialog)
                {
                    EXPECT_EQ("Bob's 'note'", dialog->WxEditSnippleTitle->GetValue());
                    EXPECT_EQ("it's 'here'\nnext", dialog->WxEditSnippleText->GetValue());
                    dialog->Close();
                });
}
// Chooses a row as a click would: through the list's own selection event.
void SelectRow(wxListCtrl* list, long row)
{
    list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Handles the selection event before callers read m_selectedUid.
    PumpEvents();
}

TEST_F(EditorFromListTest, AfterDeleteNoRowIsChosenSoModifyOpensNothing)
{
    CreateFrame();
    // The row is written straight into the store, so the list learns of it only through the
    // explicit reload.
    ASSERT_TRUE(PublishedDatabase()->InsertSnipple("Doomed", "", "text"));
    m_frame->LoadSnippleList();
    wxListCtrl* list = m_frame->WxListCtrlVelquor;
    SelectRow(list, 0);
    ASSERT_EQ(m_frame->WxListCtrlVelquor->RowUid(0), m_frame->m_selectedUid);
    // Deleting the chosen row empties the list and also clears the choice, which the two presses
    // below rely on.
    Click(m_frame->WxBitmapButtonDelete);
    EXPECT_EQ(0, list->GetItemCount());

    // An editor here would fail the test; neither press stores anything.
    Click(m_frame->WxBitmapButtonModify);
    Click(m_frame->WxBitmapButtonDelete);
    // The whole table is read back to show that the second Delete press removed nothing further.
    wxSQLite3Table rows;
    ASSERT_TRUE(PublishedDatabase()->SelectSnipplesTable(rows));
    EXPECT_EQ(0, rows.GetRowCount());
}

TEST_F(EditorFromListTest, TextThatIsNotUtf8ShowsInTheListAndTheEditor)
{
    CreateFrame();
    {
        // Another tool writes Latin-1 bytes into the active file.
        wxSQLite3Database other;
        other.Open(ActiveFilePath());
        // CAST AS TEXT stores the bytes as text without conversion, so the row holds text that is
        // not valid UTF-8.
        other.ExecuteUpdate("INSERT INTO SNIPPLE VALUES(NULL,CAST(X'436166E9' AS TEXT),"
                            "CAST(X'636166E9' AS TEXT),'',NULL)");
        other.Close();
    }
    // A reload picks up the row written by the other connection.
    m_frame->LoadSnippleList();
    wxListCtrl* list = m_frame->WxListCtrlVelquor;
    ASSERT_EQ(1, list->GetItemCount());
    EXPECT_EQ(wxString::FromUTF8("Caf\xC3\xA9"), list->GetItemText(0));
    // The editor must show the same converted characters for both the title and the text.
    SelectRow(list, 0);
    RunFromList(
        m_frame->WxBitmapButtonModify,
        [](SnippleEditorDlg* dialog)
        {
            EXPECT_EQ(wxString::FromUTF8("Caf\xC3\xA9"), dialog->WxEditSnippleTitle->GetValue());
            EXPECT_EQ(wxString::FromUTF8("caf\xC3\xA9"), dialog->WxEditSnippleText->GetValue());
            dialog->Close();
        });
}
} // namespace
