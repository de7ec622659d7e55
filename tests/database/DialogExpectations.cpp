/*
 * Scripted answers for wxTEST_DIALOG, one type for each kind of dialog the frame shows.
 * ExpectPrompt checks the prompt's title, runs an optional check and types an answer; ExpectBox
 * matches a message box by its whole text or, for store errors, by a prefix; ExpectReplaceQuestion
 * checks the replace question and returns its answer; ExpectFile records the proposed name and
 * sets a path. Each OnInvoked runs when its dialog is shown, and the value it returns becomes the
 * dialog's result.
 */
#include "DialogExpectations.h"

#include "support/EventPump.h"
#include "support/WxPrinters.h"

#include <gtest/gtest.h>

ExpectPrompt::ExpectPrompt(const wxString& answer, int id, Check check)
    : m_answer(answer), m_id(id), m_check(std::move(check))
{
}

int ExpectPrompt::OnInvoked(wxTextEntryDialog* dlg) const
{
    EXPECT_EQ("Input User", dlg->GetTitle());
    // The check runs before the answer is set, so it sees the value the dialog proposed.
    if (m_check)
        m_check(dlg);
    dlg->SetValue(m_answer);
    return m_id;
}

ExpectBox::ExpectBox(const wxString& message, long icon, const wxString& caption)
    : m_message(message), m_icon(icon), m_caption(caption)
{
}

// Store error codes vary, so only the message's start is matched.
ExpectBox ExpectBox::StoreError(const wxString& codes)
{
    ExpectBox box("Error Code : " + codes, wxICON_ERROR, "Velquor Error");
    box.m_prefix = true;
    return box;
}

int ExpectBox::OnInvoked(wxMessageDialog* dlg) const
{
    const wxString message = dlg->GetMessage();
    const bool matches = m_prefix ? message.StartsWith(m_message) : message == m_message;
    // A box whose text differs returns wxID_NONE without its caption or style being checked.
    if (!matches)
        return wxID_NONE;
    EXPECT_EQ(m_caption, dlg->GetTitle()) << message;
    EXPECT_TRUE(dlg->GetMessageDialogStyle() & m_icon) << message;
    // Stay on top is required only of boxes matched by their whole text.
    if (!m_prefix)
    {
        EXPECT_TRUE(dlg->GetMessageDialogStyle() & wxSTAY_ON_TOP) << message;
    }
    return wxID_OK;
}

wxString ExpectBox::GetDefaultDescription() const
{
    return "a message box \"" + m_message + "\"";
}

int ExpectReplaceQuestion::OnInvoked(wxMessageDialog* dlg) const
{
    EXPECT_EQ("\"" + m_path + "\" already exists.\nDo you want to replace it?", dlg->GetMessage());
    EXPECT_EQ("Velquor", dlg->GetTitle());
    const long style = dlg->GetMessageDialogStyle();
    // Only Yes and No buttons, and no OK or Cancel.
    EXPECT_EQ(wxYES_NO, style & (wxOK | wxYES_NO | wxCANCEL));
    EXPECT_TRUE(style & wxSTAY_ON_TOP);
    return m_answer;
}

ExpectFile::ExpectFile(const wxString& path, int id, wxString* proposed)
    : m_path(path), m_id(id), m_proposed(proposed)
{
}

int ExpectFile::OnInvoked(wxFileDialog* dlg) const
{
    // The proposed name is read before the path is changed.
    if (m_proposed)
        *m_proposed = dlg->GetFilename();
    if (!m_path.empty())
    {
        dlg->SetPath(m_path);
        // Pumps events until the dialog reports the new path, and fails with that path if it never
        // does.
        EXPECT_TRUE(PumpUntil([&] { return dlg->GetPath() == m_path; }))
            << "the dialog never took " << m_path.utf8_str();
    }
    return m_id;
}
