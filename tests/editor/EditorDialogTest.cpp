/*
 * Tests the Snipple editor dialog in two ways. The layout tests build the dialog directly and
 * inspect its controls, group boxes and resize behaviour. The behaviour tests open it through
 * RunEditor, which runs a scripted action inside the faked modal loop, then compare ShowEditor's
 * result and the stored rows. The layout tests own the dialog they create, so they must Destroy it
 * and pump events to let the deferred deletion finish. The EditorDialogTest fixture holds a
 * PublishedDatabase, so each behaviour test starts with an empty store registered under
 * "SQLDATABASE"; the no-database test removes that registration itself.
 */
#include "EditorHarness.h"

#include "support/EventPump.h"
#include "support/LogCapture.h"

#include "shared/wxResourceManager.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/statbox.h>
#include <wx/tooltip.h>

namespace
{
// Falls back to "(none)" for a window without a tooltip, so the expectation table can spell that
// case as a plain string instead of comparing a null pointer.
wxString ToolTipOf(wxWindow* window)
{
    return window->GetToolTip() ? window->GetToolTip()->GetTip() : wxString("(none)");
}

// Used both for a new Snipple and after Clear, which must leave every modifier box unticked.
void ExpectNoHotkeyChecked(SnippleEditorDlg* dialog)
{
    EXPECT_FALSE(dialog->WxCheckBoxShiftHotkey->GetValue());
    EXPECT_FALSE(dialog->WxCheckBoxCtrlHotkey->GetValue());
    EXPECT_FALSE(dialog->WxCheckBoxAltHotkey->GetValue());
}

TEST(EditorLayout, ControlsCarryTheirIdsNamesLabelsAndTooltips)
{
    // The dialog has no parent and never runs modally here; it is shown near the end only so the
    // sizers lay it out.
    auto* dialog = new SnippleEditorDlg(nullptr);
    EXPECT_EQ(1, dialog->GetId());
    EXPECT_EQ("dialog", dialog->GetName());
    EXPECT_EQ("Snipple Editor", dialog->GetTitle());
    EXPECT_TRUE(dialog->HasFlag(wxSTAY_ON_TOP));

    // One row per control; the label is compared only for checkboxes, and a tooltip of "(none)"
    // matches ToolTipOf's fallback.
    struct Expected
    {
        wxWindow* control;
        int id;
        const char* name;
        const char* label;
        const char* tooltip;
    };
    const Expected controls[] = {
        {dialog->WxEditSnippleTitle, 1037, "WxEditSnippleTitle", "", "(none)"},
        {dialog->WxCheckBoxShiftHotkey, 1048, "WxCheckBoxShiftHotkey", "Shift + ", "(none)"},
        {dialog->WxCheckBoxCtrlHotkey, 1049, "WxCheckBoxCtrlHotkey", "Ctrl + ", "(none)"},
        {dialog->WxCheckBoxAltHotkey, 1050, "WxCheckBoxAltHotkey", "Alt + ", "(none)"},
        {dialog->WxComboBoxHotkeyList, 1051, "WxComboBoxHotkeyList", "", "(none)"},
        {dialog->WxBitmapButtonClearSnipple, 1093, "WxBitmapButtonClearSnipple", "",
         "Clear Snipple"},
        {dialog->WxBitmapButtonDeleteSnipple, 1094, "WxBitmapButtonDeleteSnipple", "",
         "Delete Snipple"},
        {dialog->WxBitmapButtonSaveSnipple, 1095, "WxBitmapButtonSaveSnipple", "", "Save Snipple"},
        {dialog->WxEditSnippleText, 1055, "WxEditSnippleText", "", "(none)"},
    };
    // Creation order is the tab order: the children list must keep the
    // table's order.
    const wxWindowList& children = dialog->GetChildren();
    // Starting at -1 lets the first control pass whatever its index is; a control missing from the
    // children list gives wxNOT_FOUND (-1) and then fails EXPECT_GT against the previous index.
    int previousIndex = -1;
    for (const Expected& expected : controls)
    {
        // Names the control in every failure reported during this iteration.
        SCOPED_TRACE(expected.name);
        // ASSERT ends the test before a null control would be dereferenced below.
        ASSERT_NE(nullptr, expected.control);
        EXPECT_EQ(expected.id, expected.control->GetId());
        EXPECT_EQ(expected.name, expected.control->GetName());
        EXPECT_EQ(dialog, expected.control->GetParent());
        EXPECT_EQ(expected.tooltip, ToolTipOf(expected.control));
        // Only checkboxes have a label worth checking; the empty labels in the table for the other
        // controls are never compared.
        if (dynamic_cast<wxCheckBox*>(expected.control))
        {
            EXPECT_EQ(expected.label, expected.control->GetLabel());
        }
        const int index = children.IndexOf(expected.control);
        EXPECT_GT(index, previousIndex);
        previousIndex = index;
    }

    // Each group is a wxStaticBoxSizer whose box must be a direct child of the dialog; the button
    // group's box has an empty label.
    const std::pair<wxStaticBoxSizer*, const char*> groups[] = {{dialog->m_titleSizer, "Title"},
                                                                {dialog->m_hotkeySizer, "Hotkey"},
                                                                {dialog->m_buttonSizer, ""}};
    for (const auto& [sizer, label] : groups)
    {
        EXPECT_EQ(label, sizer->GetStaticBox()->GetLabel());
        EXPECT_EQ("groupBox", sizer->GetStaticBox()->GetName());
        EXPECT_EQ(dialog, sizer->GetStaticBox()->GetParent());
    }
    EXPECT_TRUE(dialog->WxComboBoxHotkeyList->HasFlag(wxCB_READONLY));
    // The key list starts empty; its entries appear only on the ShowEditor path that RunEditor
    // takes (see the new-Snipple test).
    EXPECT_EQ(0u, dialog->WxComboBoxHotkeyList->GetCount());
    EXPECT_TRUE(dialog->WxEditSnippleText->IsMultiLine());
    EXPECT_EQ(dialog->m_mainSizer, dialog->GetSizer());

    // The text takes all spare room; the title only spare width.
    dialog->Show();
    // Pending size events are handled before the first sizes are read, so the comparison below
    // starts from a settled layout.
    PumpEvents(50);
    const wxSize text = dialog->WxEditSnippleText->GetSize();
    const wxSize title = dialog->WxEditSnippleTitle->GetSize();
    const wxSize save = dialog->WxBitmapButtonSaveSnipple->GetSize();
    // The dialog grows by 200 x 150. The text must take both amounts, for example 300x200 becoming
    // 500x350. The title must gain only the 200 in width, and the save button must not change at
    // all.
    dialog->SetSize(dialog->GetSize() + wxSize(200, 150));
    // Forces the sizers to recompute now rather than wait for the size event.
    dialog->Layout();
    PumpEvents(50);
    EXPECT_EQ(text + wxSize(200, 150), dialog->WxEditSnippleText->GetSize());
    EXPECT_EQ(title.x + 200, dialog->WxEditSnippleTitle->GetSize().x);
    EXPECT_EQ(save, dialog->WxBitmapButtonSaveSnipple->GetSize());
    EXPECT_LT(dialog->WxEditSnippleTitle->GetPosition().y,
              dialog->WxEditSnippleText->GetPosition().y);
    // Destroy only schedules deletion; the pump completes it before the next test builds a dialog.
    dialog->Destroy();
    PumpEvents();
}

TEST(EditorLayout, HotkeyBoxesShowTheirWholeLabels)
{
    auto* dialog = new SnippleEditorDlg(nullptr);
    dialog->Show();
    PumpEvents(50);
    for (wxCheckBox* box :
         {dialog->WxCheckBoxShiftHotkey, dialog->WxCheckBoxCtrlHotkey, dialog->WxCheckBoxAltHotkey})
    {
        SCOPED_TRACE(box->GetName());
        // A box narrower or shorter than its best size would clip its label text, such as "Shift +
        // ".
        const wxSize shown = box->GetSize();
        const wxSize needed = box->GetBestSize();
        EXPECT_GE(shown.x, needed.x);
        EXPECT_GE(shown.y, needed.y);
    }
    dialog->Destroy();
    PumpEvents();
}

class EditorDialogTest : public testing::Test
{
protected:
    // Each test gets its own temporary store, published before any dialog is built and withdrawn
    // when the fixture ends.
    PublishedDatabase m_db;
};

TEST_F(EditorDialogTest, NewSnippleStartsEmptyAndDeleteOfUidZeroEndsWith1)
{
    // The unrelated row shows that a Delete made while editing a new Snipple removes no stored
    // row.
    const long kept = m_db.Insert("Kept", "Ctrl+K");
    // A uid of 0 asks the editor for a new Snipple.
    const int result = RunEditor(0,
                                 [](SnippleEditorDlg* dialog)
                                 {
                                     EXPECT_EQ(0, dialog->m_uid);
                                     EXPECT_EQ("", dialog->WxEditSnippleTitle->GetValue());
                                     EXPECT_EQ("", dialog->WxEditSnippleText->GetValue());
                                     ExpectNoHotkeyChecked(dialog);
                                     wxComboBox* keys = dialog->WxComboBoxHotkeyList;
                                     EXPECT_EQ(wxNOT_FOUND, keys->GetSelection());
                                     EXPECT_EQ("", keys->GetValue());

                                     // The expected key list has 38 entries: an empty entry at 0,
                                     // A to Z at 1 to 26, 0 to 9 at 27 to 36, and a second empty
                                     // entry at 37. The next test's keyIndex values index into
                                     // this list.
                                     wxArrayString expected;
                                     expected.Add("");
                                     for (char c = 'A'; c <= 'Z'; ++c)
                                         expected.Add(wxString(c));
                                     for (char c = '0'; c <= '9'; ++c)
                                         expected.Add(wxString(c));
                                     expected.Add("");
                                     EXPECT_EQ(expected, keys->GetStrings());

                                     // Deleting a new Snipple still ends the editor with 1, and
                                     // the kept row survives.
                                     Click(dialog->WxBitmapButtonDeleteSnipple);
                                 });
    EXPECT_EQ(1, result);
    EXPECT_EQ((std::vector<StoredSnipple>{{kept, "Kept", "Ctrl+K", "text"}}), m_db.Rows());
}

TEST_F(EditorDialogTest, StoredSnippleIsShownWithItsHotkeyTakenApart)
{
    struct Case
    {
        const char* hotkey;
        bool shift, ctrl, alt;
        int keyIndex;
    };
    // Each keyIndex is an index into that list. For '9' it is 27 + 9 = 36. 'Q' is the seventeenth
    // letter, so 17, and 'K' is 11. "Ctrl+" and "" have no key and select entry 0.
    const Case cases[] = {
        {"Shift+Ctrl+Alt+9", true, true, true, 36},
        {"Ctrl+", false, true, false, 0},
        {"Alt+Q", false, false, true, 17},
        {"K", false, false, false, 11},
        {"", false, false, false, 0},
        // Not written by the editor: a key outside the list leaves no choice.
        {"ctrl+a", false, false, false, wxNOT_FOUND},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hotkey);
        // Each case adds one more row, so before holds every row inserted so far and the
        // comparison covers them all.
        const long uid = m_db.Insert("Bob's title", c.hotkey, "line 'one'\nline two");
        const std::vector<StoredSnipple> before = m_db.Rows();
        const int result =
            RunEditor(uid,
                      [&](SnippleEditorDlg* dialog)
                      {
                          EXPECT_EQ(uid, dialog->m_uid);
                          EXPECT_EQ("Bob's title", dialog->WxEditSnippleTitle->GetValue());
                          EXPECT_EQ("line 'one'\nline two", dialog->WxEditSnippleText->GetValue());
                          EXPECT_EQ(c.shift, dialog->WxCheckBoxShiftHotkey->GetValue());
                          EXPECT_EQ(c.ctrl, dialog->WxCheckBoxCtrlHotkey->GetValue());
                          EXPECT_EQ(c.alt, dialog->WxCheckBoxAltHotkey->GetValue());
                          EXPECT_EQ(c.keyIndex, dialog->WxComboBoxHotkeyList->GetSelection());

                          // Closing after changes keeps the stored Snipple as it was.
                          dialog->WxEditSnippleTitle->SetValue("changed");
                          // Close ends the editor with 0 and must not save the changed title.
                          dialog->Close();
                      });
        EXPECT_EQ(0, result);
        EXPECT_EQ(before, m_db.Rows());
    }
}

TEST_F(EditorDialogTest, ClearEmptiesTheControlsAndSaveStillUpdatesTheSameSnipple)
{
    // The stored hotkey ticks two boxes and selects a key, so Clear has something to reset in
    // every hotkey control.
    const long uid = m_db.Insert("Old", "Shift+Alt+P", "old text");
    const int result =
        RunEditor(uid,
                  [](SnippleEditorDlg* dialog)
                  {
                      Click(dialog->WxBitmapButtonClearSnipple);
                      EXPECT_EQ("", dialog->WxEditSnippleTitle->GetValue());
                      EXPECT_EQ("", dialog->WxEditSnippleText->GetValue());
                      ExpectNoHotkeyChecked(dialog);
                      // After Clear the key list selects entry 0, the empty key, whereas a new
                      // Snipple has no selection at all.
                      EXPECT_EQ(0, dialog->WxComboBoxHotkeyList->GetSelection());

                      EnterInput(dialog, {"New", false, false, false, "N", "new text"});
                      Click(dialog->WxBitmapButtonSaveSnipple);
                  });
    EXPECT_EQ(1, result);
    // The row keeps its uid, so Clear does not turn the edit into a new Snipple. With no modifier
    // ticked, the hotkey is the key alone.
    EXPECT_EQ((std::vector<StoredSnipple>{{uid, "New", "N", "new text"}}), m_db.Rows());
}

TEST_F(EditorDialogTest, DialogIsDestroyedAfterEachUse)
{
    wxWindow* shown = nullptr;
    RunEditor(0,
              [&](SnippleEditorDlg* dialog)
              {
                  shown = dialog;
                  dialog->Close();
              });
    // ProcessIdle runs the deferred destruction; the pointer is only searched for in the top-level
    // list, never dereferenced.
    wxTheApp->ProcessIdle();
    EXPECT_EQ(nullptr, wxTopLevelWindows.Find(shown));
}

TEST(EditorWithoutDatabase, ShowsNothingRefusesDeleteAndStoresNothing)
{
    LogCapture log;
    // No fixture is used here, so removing the registration leaves the editor with no store to
    // find.
    wxResourceManager::Kill("SQLDATABASE");
    const int result =
        RunEditor(7,
                  [](SnippleEditorDlg* dialog)
                  {
                      // The uid is kept even though nothing can be read for it, so the title stays
                      // empty and no key is selected.
                      EXPECT_EQ(7, dialog->m_uid);
                      EXPECT_EQ("", dialog->WxEditSnippleTitle->GetValue());
                      EXPECT_EQ(wxNOT_FOUND, dialog->WxComboBoxHotkeyList->GetSelection());
                      Click(dialog->WxBitmapButtonDeleteSnipple);
                      // Save stops silently at the title lookup.
                      EnterInput(dialog, {"Title", false, false, false, "K", "text"});
                      Click(dialog->WxBitmapButtonSaveSnipple);
                  },
                  {ExpectWarning("Unable to delete Snipple")});
    // The only box expected is the delete warning, and the result is 0: neither Delete nor Save
    // ends the editor without a store.
    EXPECT_EQ(0, result);
}
} // namespace
