#pragma once

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textdlg.h>

#include <functional>

// Answers the name prompt with a text (or cancels it); the check, when given,
// sees the dialog before it is answered.
class ExpectPrompt : public wxExpectModalBase<wxTextEntryDialog, ExpectPrompt>
{
public:
    using Check = std::function<void(wxTextEntryDialog*)>;
    explicit ExpectPrompt(const wxString& answer, int id = wxID_OK, Check check = Check());

protected:
    int OnInvoked(wxTextEntryDialog* dlg) const override;

private:
    wxString m_answer;
    int m_id;
    Check m_check;
};

// A message box with exactly this text (or starting with it), caption and
// icon; any other box is reported as unexpected.
class ExpectBox : public wxExpectModalBase<wxMessageDialog, ExpectBox>
{
public:
    ExpectBox(const wxString& message, long icon, const wxString& caption = "Velquor");
    // The store's own error box; its codes ("11#257", say) when given.
    static ExpectBox StoreError(const wxString& codes = wxString());

protected:
    int OnInvoked(wxMessageDialog* dlg) const override;
    wxString GetDefaultDescription() const override;

private:
    wxString m_message;
    long m_icon;
    wxString m_caption;
    bool m_prefix = false;
};

// The Yes/No question before a file is replaced, naming the file.
class ExpectReplaceQuestion : public wxExpectModalBase<wxMessageDialog, ExpectReplaceQuestion>
{
public:
    ExpectReplaceQuestion(const wxString& path, int answer) : m_path(path), m_answer(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dlg) const override;

private:
    wxString m_path;
    int m_answer;
};

// Confirms a file dialog with a path or cancels it. wxGTK applies a path
// asynchronously, so this waits until the dialog answers it. The proposed file
// name, when asked for, is what the dialog held before.
class ExpectFile : public wxExpectModalBase<wxFileDialog, ExpectFile>
{
public:
    explicit ExpectFile(const wxString& path, int id = wxID_OK, wxString* proposed = nullptr);

protected:
    int OnInvoked(wxFileDialog* dlg) const override;

private:
    wxString m_path;
    int m_id;
    wxString* m_proposed;
};
