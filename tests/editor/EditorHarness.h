#pragma once

#include "editor/SnippleEditorDlg.h"
#include "support/WxPrinters.h"

#include <wx/testing.h>

#include <functional>
#include <memory>
#include <vector>

class SnippleDatabase;

// One row of the SNIPPLE table as the editor's tests compare it.
struct StoredSnipple
{
    long uid;
    wxString title;
    wxString hotkey;
    wxString text;
    bool operator==(const StoredSnipple& other) const
    {
        return uid == other.uid && title == other.title && hotkey == other.hotkey &&
               text == other.text;
    }
};
void PrintTo(const StoredSnipple& row, std::ostream* out);

// A database on a temporary file, published under "SQLDATABASE" for as long
// as the object lives.
class PublishedDatabase
{
public:
    PublishedDatabase();
    ~PublishedDatabase();

    SnippleDatabase& Db() { return *m_db; }
    wxString Path() const { return m_folder + "/Test.vqd"; }
    long Insert(const wxString& title, const wxString& hotkey, const wxString& text = "text");
    std::vector<StoredSnipple> Rows();

private:
    wxString m_folder;
    std::unique_ptr<SnippleDatabase> m_db;
};

// What the user does in the running editor, before its ShowModal returns.
using EditorAction = std::function<void(SnippleEditorDlg*)>;

// Stands in for the editor's modal loop: runs the action inside ShowModal and
// answers what the dialog ended with (0 while it is still open).
class ExpectEditor : public wxExpectModalBase<SnippleEditorDlg, ExpectEditor>
{
public:
    explicit ExpectEditor(EditorAction action) : m_action(std::move(action)) {}

protected:
    int OnInvoked(SnippleEditorDlg* dialog) const override;

private:
    EditorAction m_action;
};

// A message box that must show exactly this text with the editor's caption,
// icon and stay-on-top flag; answered with answer.
class ExpectWarning : public wxExpectModalBase<wxMessageDialog, ExpectWarning>
{
public:
    explicit ExpectWarning(const wxString& message, int answer = wxID_OK, long buttons = wxOK)
        : m_message(message), m_answer(answer), m_buttons(buttons)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* box) const override;

private:
    wxString m_message;
    int m_answer;
    long m_buttons;
};

// Runs the editor for uid with the action, then expects the given message
// boxes in order; answers ShowEditor's result.
int RunEditor(int uid, const EditorAction& action, const std::vector<ExpectWarning>& boxes = {});

// The user's input: the title, the three boxes, the key list's choice, the text.
struct EditorInput
{
    wxString title;
    bool shift;
    bool ctrl;
    bool alt;
    wxString key;
    wxString text;
};
void EnterInput(SnippleEditorDlg* dialog, const EditorInput& input);
void Click(wxWindow* button);
