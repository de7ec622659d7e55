#include "app/ProgramEnd.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/modalhook.h>

#include <gtk/gtk.h>

#include <vector>

namespace
{
// On the way out every dialog that would still open is answered at once, as
// if closed by the user, so no box holds the end back.
class ClosingDialogHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* WXUNUSED(dialog)) override { return wxID_CANCEL; }
    void Exit(wxDialog* WXUNUSED(dialog)) override {}
};

// The editor drops its text when closed; the library's dialogs cancel.
void CloseOpenDialogs()
{
    std::vector<wxDialog*> dialogs;
    for (wxWindow* window : wxTopLevelWindows)
    {
        // The language's cast: the library's casts the pointer first, a
        // downcast the undefined-behaviour checker rightly rejects.
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsModal())
            dialogs.push_back(dialog);
    }
    for (wxDialog* dialog : dialogs)
        dialog->Close(true);
}

// Message boxes run GTK's own dialog loop, out of the library's reach.
void CloseOpenMessageBoxes()
{
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next)
    {
        GtkWidget* widget = GTK_WIDGET(item->data);
        if (GTK_IS_DIALOG(widget) && gtk_window_get_modal(GTK_WINDOW(widget)) &&
            gtk_widget_get_visible(widget))
            gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
    }
    g_list_free(windows);
}
} // namespace

void ProgramEnd::Request()
{
    wxEventLoopBase* mainLoop = wxTheApp ? wxTheApp->GetMainLoop() : nullptr;
    // The tray's Exit can arrive twice: by the library and by its own item.
    static bool requested = false;
    if (requested)
        return;
    requested = true;
    if (!mainLoop)
    {
        wxExit();
        return;
    }
    // Registered for the rest of the run, which is about to end.
    (new ClosingDialogHook)->Register();
    CloseOpenDialogs();
    CloseOpenMessageBoxes();
    // The main loop ends once the loops of the closed dialogs have returned.
    mainLoop->ScheduleExit(0);
}
