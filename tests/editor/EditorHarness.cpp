/*
 * Shared helpers for the editor tests. PublishedDatabase provides a temporary store published
 * under "SQLDATABASE" and reads its rows back. ExpectEditor and ExpectWarning are wxWidgets modal
 * expectations: the first runs a scripted action in place of the editor's modal loop, the second
 * checks and answers a warning box. Click delivers button presses. RunEditor ties these together:
 * it creates a parentless dialog, registers the editor expectation followed by the boxes in order,
 * calls ShowEditor, and pumps events afterwards.
 */
#include "EditorHarness.h"

#include "support/EventPump.h"
#include "support/TestHome.h"

#include "shared/wxResourceManager.h"
#include "store/SnippleDatabase.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

// GoogleTest uses this to print rows in failure messages; utf8_str keeps non-ASCII text readable.
void PrintTo(const StoredSnipple& row, std::ostream* out)
{
    *out << "{" << row.uid << ", \"" << row.title.utf8_str() << "\", \"" << row.hotkey.utf8_str()
         << "\", \"" << row.text.utf8_str() << "\"}";
}

// m_folder is declared before m_db, so it is initialized first and the path is ready when the
// store opens its file.
PublishedDatabase::PublishedDatabase()
    : m_folder(TestHome::MakeTempFolder("velquor-editor")),
      m_db(new SnippleDatabase(m_folder + "/Test.vqd"))
{
    // Published by name, so the dialog finds the store without being handed it.
    wxResourceManager::Set("SQLDATABASE", m_db.get());
}

PublishedDatabase::~PublishedDatabase()
{
    // The store is withdrawn before it is closed, so no lookup can reach a closed store; it is
    // then released before its folder is removed.
    wxResourceManager::Kill("SQLDATABASE");
    m_db->CloseDatabase();
    m_db.reset();
    TestHome::RemoveFolder(m_folder);
}

// Returns the uid of the last row read back, taken as the one just inserted, or -1 when no row
// could be read.
long PublishedDatabase::Insert(const wxString& title, const wxString& hotkey, const wxString& text)
{
    EXPECT_TRUE(m_db->InsertSnipple(title, hotkey, text));
    const std::vector<StoredSnipple> rows = Rows();
    return rows.empty() ? -1 : rows.back().uid;
}

std::vector<StoredSnipple> PublishedDatabase::Rows()
{
    std::vector<StoredSnipple> rows;
    wxSQLite3ResultSet result;
    if (!m_db->SelectSnipples(result))
    {
        ADD_FAILURE() << "the rows could not be read";
        return rows;
    }
    while (result.NextRow())
    {
        long uid = 0;
        // The uid column is read as a string and converted to a number.
        result.GetString("uid").ToLong(&uid);
        rows.push_back({uid, result.GetString("title"), result.GetString("hotkey"),
                        result.GetString("template")});
    }
    return rows;
}

namespace
{
// Outside a real modal loop EndModal still records the result but complains
// that no loop runs; that one complaint is expected here.
class EndModalWithoutLoop
{
public:
    // The handler is in place only while a guard object lives; OnInvoked scopes it to the action
    // alone.
    EndModalWithoutLoop() { ms_previous = wxSetAssertHandler(&EndModalWithoutLoop::Handle); }
    ~EndModalWithoutLoop() { wxSetAssertHandler(ms_previous); }

private:
    static void Handle(const wxString& file, int line, const wxString& func, const wxString& cond,
                       const wxString& msg)
    {
        // Only the no-loop complaint is swallowed. Every other assertion goes to the previous
        // handler, or is dropped if none was set.
        if (!msg.Contains("ShowModal wasn't called") && ms_previous)
            ms_previous(file, line, func, cond, msg);
    }
    static wxAssertHandler_t ms_previous;
};
wxAssertHandler_t EndModalWithoutLoop::ms_previous = nullptr;
} // namespace

int ExpectEditor::OnInvoked(SnippleEditorDlg* dialog) const
{
    // The hook runs in place of ShowModal, so the dialog must not report itself as modal.
    EXPECT_FALSE(dialog->IsModal());
    {
        EndModalWithoutLoop guard;
        m_action(dialog);
    }
    // Handles events the action queued before the return code is read; the code is still 0 if the
    // action never ended the dialog.
    PumpEvents();
    return dialog->GetReturnCode();
}

int ExpectWarning::OnInvoked(wxMessageDialog* box) const
{
    EXPECT_EQ(m_message, box->GetMessage());
    EXPECT_EQ("Velquor", box->GetTitle());
    const long style = box->GetMessageDialogStyle();
    EXPECT_TRUE(style & wxICON_EXCLAMATION) << m_message;
    EXPECT_TRUE(style & wxSTAY_ON_TOP) << m_message;
    // Only the button bits are compared exactly, so for example wxYES_NO | wxCANCEL must not also
    // carry wxOK. The icon and stay-on-top bits are checked separately above.
    EXPECT_EQ(m_buttons, style & (wxOK | wxYES_NO | wxCANCEL)) << m_message;
    return m_answer;
}

int RunEditor(int uid, const EditorAction& action, const std::vector<ExpectWarning>& boxes)
{
    auto* dialog = new SnippleEditorDlg(nullptr);
    ExpectEditor editor(action);
    int result = -1;
    {
        wxTestingModalHook hook(__FILE__, __LINE__, __func__);
        hook.AddExpectation(editor);
        // Boxes are registered after the editor, in the order the caller listed them.
        for (const ExpectWarning& box : boxes)
            hook.AddExpectation(box);
        result = dialog->ShowEditor(uid);
        hook.CheckUnmetExpectations();
    }
    PumpEvents();
    return result;
}

void EnterInput(SnippleEditorDlg* dialog, const EditorInput& input)
{
    dialog->WxEditSnippleTitle->SetValue(input.title);
    dialog->WxCheckBoxShiftHotkey->SetValue(input.shift);
    dialog->WxCheckBoxCtrlHotkey->SetValue(input.ctrl);
    dialog->WxCheckBoxAltHotkey->SetValue(input.alt);
    // Fails the test if the key is not in the list; an empty key selects the first empty entry.
    EXPECT_TRUE(dialog->WxComboBoxHotkeyList->SetStringSelection(input.key)) << input.key;
    dialog->WxEditSnippleText->SetValue(input.text);
}

void Click(wxWindow* button)
{
    // The event goes straight to the button's handlers, with no native click and no queue, so the
    // handler has run when Click returns.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->HandleWindowEvent(click);
}
