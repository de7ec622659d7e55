/*
 * Checks the editor's Save path case by case. Each SaveCase stores some rows, opens the editor on
 * a new or stored Snipple, types its input and presses Save. It expects exactly the listed boxes
 * in order, then compares ShowEditor's result and the whole table with what should be stored.
 * Further tests call IsReservedHotkey directly for each reserved shortcut. Others make the store
 * fail through a trigger planted by a second connection, a row deleted under the editor, or a full
 * small disk, to show that a failed save keeps the editor open with the typed input until a later
 * save succeeds.
 */
#include "EditorHarness.h"

#include "support/SmallDisk.h"
#include "support/TestHome.h"

#include "shared/wxResourceManager.h"
#include "store/SnippleDatabase.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

namespace
{
// The messages are compared verbatim with the dialog's own text, so they must match it character
// for character.
const wxString kTooLong = "Snipple title should be no more thane than 80 characters";
const wxString kNoTitle = "No Snipple title found.";
const wxString kNoKey = "No alphanumeric hotkey selected.\nContinue saving?";

// The no-key question offers Yes, No and Cancel; each case picks which answer the user gives.
ExpectWarning Question(int answer)
{
    return ExpectWarning(kNoKey, answer, wxYES_NO | wxCANCEL);
}

// The modifier boxes ticked in the editor, combined with |.
constexpr unsigned kNoModifier = 0;
constexpr unsigned kShift = 1;
constexpr unsigned kCtrl = 2;
constexpr unsigned kAlt = 4;

// Splits a modifier set into the three box values; for example kShift | kAlt, which is 5, ticks
// Shift and Alt but not Ctrl.
EditorInput Typed(const wxString& title, unsigned modifiers, const wxString& key,
                  const wxString& text)
{
    const bool shift = modifiers & kShift;
    const bool ctrl = modifiers & kCtrl;
    const bool alt = modifiers & kAlt;
    return {title, shift, ctrl, alt, key, text};
}

// The title and hotkey as stored; the text is taken from the case's input instead.
struct StoredInput
{
    wxString title;
    wxString hotkey;
};

// The name becomes the instantiated test's name and is all PrintTo shows.
struct SaveCase
{
    const char* name;
    std::vector<StoredInput> stored;
    // Index into stored of the Snipple being edited; -1 for a new one.
    int edited;
    EditorInput input;
    std::vector<ExpectWarning> boxes;
    // What the saved row holds; empty title when nothing may be stored.
    StoredInput saved;
};

void PrintTo(const SaveCase& c, std::ostream* out)
{
    *out << c.name;
}

class EditorSaveTest : public testing::TestWithParam<SaveCase>
{
protected:
    PublishedDatabase m_db;
};

TEST_P(EditorSaveTest, ChecksInOrderThenStoresAsTyped)
{
    const SaveCase& c = GetParam();
    std::vector<long> uids;
    for (const StoredInput& row : c.stored)
        uids.push_back(m_db.Insert(row.title, row.hotkey, "stored text"));
    std::vector<StoredSnipple> expected = m_db.Rows();
    // A case without an edited row opens the editor with uid 0, a new Snipple.
    const int uid = c.edited < 0 ? 0 : uids[c.edited];

    const int result = RunEditor(
        uid,
        [&](SnippleEditorDlg* dialog)
        {
            EnterInput(dialog, c.input);
            Click(dialog->WxBitmapButtonSaveSnipple);
            // After a successful save the dialog has ended, so the input checks apply only to
            // refusals.
            if (!c.saved.title.empty())
                return;
            // A refusal leaves the input as the user left it.
            EXPECT_EQ(c.input.title, dialog->WxEditSnippleTitle->GetValue());
            EXPECT_EQ(c.input.key, dialog->WxComboBoxHotkeyList->GetValue());
            EXPECT_EQ(c.input.text, dialog->WxEditSnippleText->GetValue());
        },
        c.boxes);

    const bool stores = !c.saved.title.empty();
    // A save ends the editor with 1; after a refusal the editor is still open when the action
    // returns, so the result is 0.
    EXPECT_EQ(stores ? 1 : 0, result);
    if (stores && c.edited < 0)
        expected.push_back({0, c.saved.title, c.saved.hotkey, c.input.text});
    if (stores && c.edited >= 0)
        expected[c.edited] = {uid, c.saved.title, c.saved.hotkey, c.input.text};
    std::vector<StoredSnipple> rows = m_db.Rows();
    // The real uid is copied only when both lists have the same length, so rows.back() is never
    // read from an empty vector; otherwise the comparison below fails anyway.
    if (stores && c.edited < 0 && rows.size() == expected.size())
        expected.back().uid = rows.back().uid;
    EXPECT_EQ(expected, rows);
}

// 80 characters are accepted and 81 refused. An apostrophe counts as one character, so an
// apostrophe plus 79 x's is exactly 80.
const wxString k80(80, 'x');
const wxString k81(81, 'x');
const wxString kApostrophe80 = "'" + wxString(79, 'x');

// Several cases pin the order of the checks by giving input that breaks two rules and expecting
// only the first box. An 81-character title with no key shows the length warning without the
// question. A taken title comes before a taken hotkey, and a taken hotkey comes before the
// reserved check. Trailing blanks of the title are cut while the text is stored as typed.
const SaveCase kCases[] = {
    {"TooLongBeforeTheHotkeyQuestion",
     {},
     -1,
     Typed(k81, kCtrl, "", "t"),
     {ExpectWarning(kTooLong)},
     {}},
    {"EightyCharactersAccepted", {}, -1, Typed(k80, kNoModifier, "K", "t"), {}, {k80, "K"}},
    {"ApostrophesCountOnceAndAreStoredAsTyped",
     {},
     -1,
     Typed(kApostrophe80, kCtrl, "B", "don't 'quote'\n"),
     {},
     {kApostrophe80, "Ctrl+B"}},
    {"BlanksOnlyTitleRefused",
     {},
     -1,
     Typed(" \t  ", kNoModifier, "", "t"),
     {ExpectWarning(kNoTitle)},
     {}},
    {"TrailingBlanksCutLeadingKept",
     {},
     -1,
     Typed("  Lead \t ", kNoModifier, "", " body  "),
     {},
     {"  Lead", ""}},
    {"KeyWithoutModifiersIsTheKeyAlone",
     {},
     -1,
     Typed("Key", kNoModifier, "7", "t"),
     {},
     {"Key", "7"}},
    {"ModifiersOnlyStoredAfterYes",
     {},
     -1,
     Typed("Mods", kShift | kAlt, "", "t"),
     {Question(wxID_YES)},
     {"Mods", "Shift+Alt+"}},
    {"ModifiersOnlyNotStoredAfterNo",
     {},
     -1,
     Typed("Mods", kShift | kAlt, "", "t"),
     {Question(wxID_NO)},
     {}},
    {"ModifiersOnlyNotStoredAfterCancel",
     {},
     -1,
     Typed("Mods", kCtrl, "", "t"),
     {Question(wxID_CANCEL)},
     {}},
    {"QuestionBeforeTheDuplicateTitle",
     {{"Dup", ""}},
     -1,
     Typed("Dup", kCtrl, "", "t"),
     {Question(wxID_YES), ExpectWarning("'Dup' title is already created.")},
     {}},
    {"TitleInUseInOtherLetterCase",
     {{"Hello", ""}},
     -1,
     Typed("hELLO", kNoModifier, "", "t"),
     {ExpectWarning("'hELLO' title is already created.")},
     {}},
    {"TitleInUseShownAsTyped",
     {{"Bob's", ""}},
     -1,
     Typed("Bob's", kNoModifier, "", "t"),
     {ExpectWarning("'Bob's' title is already created.")},
     {}},
    {"TitleInUseBeforeHotkeyInUse",
     {{"Taken", "Ctrl+K"}},
     -1,
     Typed("Taken", kCtrl, "K", "t"),
     {ExpectWarning("'Taken' title is already created.")},
     {}},
    {"HotkeyInUseBeforeReserved",
     {{"Copy", "Ctrl+C"}},
     -1,
     Typed("Other", kCtrl, "C", "t"),
     {ExpectWarning("'Ctrl+C' hotkey is already created.")},
     {}},
    {"NoHotkeyMayRepeat",
     {{"First", ""}},
     -1,
     Typed("Second", kNoModifier, "", "t"),
     {},
     {"Second", ""}},
    {"CtrlCRefusedWithItsReason",
     {},
     -1,
     Typed("Copy", kCtrl, "C", "t"),
     {ExpectWarning("The hotkey 'Ctrl+C' is reserved to copy the item or items to the Clipboard.")},
     {}},
    {"ShiftCtrlCAccepted",
     {},
     -1,
     Typed("Copy", kShift | kCtrl, "C", "t"),
     {},
     {"Copy", "Shift+Ctrl+C"}},
    {"AltQRefused",
     {},
     -1,
     Typed("Quit", kAlt, "Q", "t"),
     {ExpectWarning("The hotkey 'Alt+Q' is reserved to hide or show Velquor")},
     {}},
    {"CtrlAltQAccepted", {}, -1, Typed("Quit", kCtrl | kAlt, "Q", "t"), {}, {"Quit", "Ctrl+Alt+Q"}},
    {"StoredSnippleSavedUnchanged",
     {{"Other", "Ctrl+O"}, {"Mine", "Shift+Ctrl+Alt+M"}},
     1,
     Typed("Mine", kShift | kCtrl | kAlt, "M", "stored text"),
     {},
     {"Mine", "Shift+Ctrl+Alt+M"}},
    {"StoredSnippleMayNotTakeAnothersHotkey",
     {{"Other", "Ctrl+1"}, {"Mine", "Ctrl+2"}},
     1,
     Typed("Mine", kCtrl, "1", "t"),
     {ExpectWarning("'Ctrl+1' hotkey is already created.")},
     {}},
};

// Each case's name becomes the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(Save, EditorSaveTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SaveCase>& info)
                         { return std::string(info.param.name); });

TEST(ReservedHotkeys, RefusedWithTheirReasonsAndNothingElseIs)
{
    const std::pair<const char*, const char*> reserved[] = {
        {"Ctrl+A", "to select all the items in the active window."},
        {"Ctrl+C", "to copy the item or items to the Clipboard."},
        {"Ctrl+F", "to display the Find all files dialog box."},
        {"Ctrl+G", "to display the Go to folder dialog box."},
        {"Ctrl+N", "to display the New dialog box."},
        {"Ctrl+O", "to display the Open dialog box."},
        {"Ctrl+P", "to display the Print dialog box."},
        {"Ctrl+S", "to display the Save dialog box."},
        {"Ctrl+V", "to paste the copied item or items from the Clipboard."},
        {"Ctrl+X", "tTo cut the item or items selected to the Clipboard."},
        {"Ctrl+Z", "to undo the last action."},
        {"Alt+Q", "to hide or show Velquor"},
    };
    auto* dialog = new SnippleEditorDlg(nullptr);
    for (const auto& [hotkey, reason] : reserved)
    {
        // For example "Ctrl+Z" gives "The hotkey 'Ctrl+Z' is reserved to undo the last action."
        const wxString message = wxString::Format("The hotkey '%s' is reserved %s", hotkey, reason);
        // The call must return true and also show exactly that warning box.
        wxTEST_DIALOG(EXPECT_TRUE(dialog->IsReservedHotkey(hotkey)) << hotkey,
                      ExpectWarning(message));
    }
    // Matching is exact: other letter case, an extra modifier or a missing key leaves a hotkey
    // free.
    for (const char* free :
         {"", "ctrl+c", "Ctrl+c", "Shift+Ctrl+C", "Ctrl+Alt+Q", "Alt+q", "Ctrl+B", "Ctrl+", "Alt+"})
        EXPECT_FALSE(dialog->IsReservedHotkey(free)) << free;
    dialog->Destroy();
}
// The store's own box for a failed statement.
class ExpectStoreError : public wxExpectModalBase<wxMessageDialog, ExpectStoreError>
{
public:
    explicit ExpectStoreError(const wxString& number) : m_number(number) {}

protected:
    // Only the message's fixed prefix and its "#" suffix are checked, not the text in between.
    int OnInvoked(wxMessageDialog* box) const override
    {
        EXPECT_EQ("Velquor Error", box->GetTitle());
        EXPECT_TRUE(box->GetMessage().StartsWith("Error Code : ")) << box->GetMessage();
        EXPECT_TRUE(box->GetMessage().EndsWith("#" + m_number)) << box->GetMessage();
        return wxID_OK;
    }

private:
    wxString m_number;
};

TEST(EditorStoreFailure, AFailedUpdateKeepsTheEditorOpenUntilASaveLands)
{
    PublishedDatabase db;
    const long uid = db.Insert("Fixed", "", "old");
    // A separate connection changes the file behind the store's back.
    auto other = [&](const char* sql)
    {
        wxSQLite3Database connection;
        connection.Open(db.Path());
        connection.ExecuteUpdate(sql);
        connection.Close();
    };
    // A second connection plants a trigger that refuses every update.
    other("CREATE TRIGGER refuse BEFORE UPDATE ON SNIPPLE "
          "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    auto* dialog = new SnippleEditorDlg(nullptr);
    int result = -1;
    // One store error box is expected, for the first save; the second save, made after the trigger
    // is gone, must show no box.
    wxTEST_DIALOG(
        result = dialog->ShowEditor(uid),
        ExpectEditor(
            [&](SnippleEditorDlg* editor)
            {
                editor->WxEditSnippleText->SetValue("new");
                Click(editor->WxBitmapButtonSaveSnipple);
                // A return code of 0 means the failed save left the editor open, with its input
                // intact.
                EXPECT_EQ(0, editor->GetReturnCode());
                EXPECT_EQ("Fixed", editor->WxEditSnippleTitle->GetValue());
                EXPECT_EQ("new", editor->WxEditSnippleText->GetValue());
                // The refused update changed nothing stored.
                EXPECT_EQ((std::vector<StoredSnipple>{{uid, "Fixed", "", "old"}}), db.Rows());
                other("DROP TRIGGER refuse");
                Click(editor->WxBitmapButtonSaveSnipple);
            }),
        ExpectStoreError("192"));
    EXPECT_EQ(1, result);
    EXPECT_EQ((std::vector<StoredSnipple>{{uid, "Fixed", "", "new"}}), db.Rows());
}

TEST(EditorStoreFailure, ASaveOfASnippleDeletedMeanwhileStoresItAnew)
{
    PublishedDatabase db;
    const long uid = db.Insert("Doomed", "Ctrl+D", "old");
    const int result = RunEditor(uid,
                                 [&](SnippleEditorDlg* editor)
                                 {
                                     ASSERT_TRUE(db.Db().DeleteSnipple(uid));
                                     editor->WxEditSnippleText->SetValue("kept");
                                     Click(editor->WxBitmapButtonSaveSnipple);
                                 });
    EXPECT_EQ(1, result);
    // The save stores the Snipple as a new row with the next uid, keeping the title and hotkey
    // from the editor.
    EXPECT_EQ((std::vector<StoredSnipple>{{uid + 1, "Doomed", "Ctrl+D", "kept"}}), db.Rows());
}

TEST(EditorStoreFailure, AFullDiskKeepsTheTypedSnippleUntilSpaceIsFreed)
{
    const wxString folder = TestHome::MakeTempFolder("velquor-full");
    {
        SmallDisk disk(folder);
        if (!disk.IsMounted())
        {
            // The folder is removed first because GTEST_SKIP returns from the test at once.
            TestHome::RemoveFolder(folder);
            GTEST_SKIP() << "no tmpfs can be mounted here";
        }
        SnippleDatabase store(folder + "/Full.vqd");
        // Published by hand because no PublishedDatabase is used here; it is withdrawn at the end
        // before the store leaves scope.
        wxResourceManager::Set("SQLDATABASE", &store);
        disk.Fill();
        auto* dialog = new SnippleEditorDlg(nullptr);
        const wxString text = "12 Long Street\nAccount 0042";
        int result = -1;
        wxTEST_DIALOG(result = dialog->ShowEditor(0),
                      ExpectEditor(
                          [&](SnippleEditorDlg* editor)
                          {
                              EnterInput(editor, Typed("Address", kCtrl | kAlt, "A", text));
                              Click(editor->WxBitmapButtonSaveSnipple);
                              // The failed insert leaves the editor open with the typed title and
                              // text.
                              EXPECT_EQ(0, editor->GetReturnCode());
                              EXPECT_EQ("Address", editor->WxEditSnippleTitle->GetValue());
                              EXPECT_EQ(text, editor->WxEditSnippleText->GetValue());
                              disk.Free();
                              Click(editor->WxBitmapButtonSaveSnipple);
                          }),
                      ExpectStoreError("115"));
        EXPECT_EQ(1, result);
        wxString title, hotkey, stored;
        // The failed insert stored no row, so the later save is the first row in the new file, uid
        // 1.
        EXPECT_TRUE(store.SelectSnipple(1, title, hotkey, stored));
        EXPECT_EQ("Address", title);
        EXPECT_EQ("Ctrl+Alt+A", hotkey);
        EXPECT_TRUE(text == stored);
        wxResourceManager::Kill("SQLDATABASE");
    }
    TestHome::RemoveFolder(folder);
}
} // namespace
