/*
 * Fails the running test, naming the dialog's title and, for a message box, its message. It
 * answers wxID_CANCEL so the dialog ends without being shown.
 */
#include "support/UnexpectedDialogHook.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>

int UnexpectedDialogHook::Enter(wxDialog* dialog)
{
    wxString what = dialog->GetTitle();
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
        what += ": " + box->GetMessage();
    ADD_FAILURE() << "unexpected modal dialog " << what.utf8_str();
    return wxID_CANCEL;
}

void UnexpectedDialogHook::Exit(wxDialog*) {}
