#pragma once

#include <wx/modalhook.h>

// The last hook asked before a modal dialog shows: a dialog that no test
// expected fails the running test and is cancelled, so the run never blocks.
class UnexpectedDialogHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;
};
