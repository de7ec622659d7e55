#include "app/TaskBarIcon.h"

#include "app/ProgramEnd.h"
#include "app/VelquorFrm.h"

#include <wx/app.h>
#include <wx/menu.h>

#include <gtk/gtk.h>

// clang-format off
wxBEGIN_EVENT_TABLE(TaskBarIcon, wxTaskBarIcon)
    EVT_MENU(ID_MENU_EXIT, TaskBarIcon::OnMenuExit)
    EVT_MENU(ID_MENU_SHOW, TaskBarIcon::OnMenuShow)
    EVT_MENU(ID_MENU_VISIBLE25, TaskBarIcon::OnMenuVisible25)
    EVT_MENU(ID_MENU_VISIBLE50, TaskBarIcon::OnMenuVisible50)
    EVT_MENU(ID_MENU_VISIBLE75, TaskBarIcon::OnMenuVisible75)
    EVT_MENU(ID_MENU_VISIBLE100, TaskBarIcon::OnMenuVisible100)
    EVT_TASKBAR_LEFT_DOWN(TaskBarIcon::OnTrayLeftDown)
    EVT_TASKBAR_RIGHT_DOWN(TaskBarIcon::OnTrayRightDown)
    EVT_TASKBAR_LEFT_DCLICK(TaskBarIcon::OnTrayLeftDClick)
    EVT_TASKBAR_RIGHT_DCLICK(TaskBarIcon::OnTrayRightDClick)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
// The page's transparency box follows the tray's choice without its own
// handler running.
void ApplyTransparency(VelquorFrm* frame, int alpha)
{
    frame->SetTransparent(alpha);
    frame->SetTransparencySelection(alpha);
}
void OnExitActivated(GtkWidget* WXUNUSED(item), gpointer WXUNUSED(data))
{
    ProgramEnd::Request();
}
} // namespace

TaskBarIcon::TaskBarIcon() : m_frame(nullptr) {}

// Built anew each time the menu opens; the library deletes it after use.
wxMenu* TaskBarIcon::CreatePopupMenu()
{
    wxMenu* menu = new wxMenu(wxString(), 0);
    menu->Append(ID_MENU_SHOW, "Show Velquor", wxString(), wxITEM_NORMAL);
    menu->AppendSeparator();
    menu->Append(ID_MENU_VISIBLE25, "Visible 25%", wxString(), wxITEM_NORMAL);
    menu->Append(ID_MENU_VISIBLE50, "Visible 50%", wxString(), wxITEM_NORMAL);
    menu->Append(ID_MENU_VISIBLE75, "Visible 75%", wxString(), wxITEM_NORMAL);
    menu->Append(ID_MENU_VISIBLE100, "Visible 100%", wxString(), wxITEM_NORMAL);
    menu->AppendSeparator();
    menu->Append(ID_MENU_EXIT, "Exit", wxString(), wxITEM_NORMAL);
    // A modal dialog disables the window the library pops the menu up from,
    // and the library then drops the menu's commands; Exit must still work.
    g_signal_connect(menu->FindItem(ID_MENU_EXIT)->GetMenuItem(), "activate",
                     G_CALLBACK(OnExitActivated), nullptr);
    return menu;
}

void TaskBarIcon::OnMenuShow(wxCommandEvent& WXUNUSED(event))
{
    m_frame->ShowRestored();
}

void TaskBarIcon::OnMenuVisible25(wxCommandEvent& WXUNUSED(event))
{
    ApplyTransparency(m_frame, 63);
}

void TaskBarIcon::OnMenuVisible50(wxCommandEvent& WXUNUSED(event))
{
    ApplyTransparency(m_frame, 127);
}

void TaskBarIcon::OnMenuVisible75(wxCommandEvent& WXUNUSED(event))
{
    ApplyTransparency(m_frame, 191);
}

void TaskBarIcon::OnMenuVisible100(wxCommandEvent& WXUNUSED(event))
{
    ApplyTransparency(m_frame, 255);
}

// Ends the event loop whatever HideOnClose holds, and whatever box is open;
// the application's end then removes the icon.
void TaskBarIcon::OnMenuExit(wxCommandEvent& WXUNUSED(event))
{
    ProgramEnd::Request();
}

void TaskBarIcon::OnTrayLeftDown(wxTaskBarIconEvent& WXUNUSED(event))
{
    m_frame->ShowRestored();
}

// Nothing of its own; the press goes on to the library's base handler, which
// opens the menu from it on GTK.
void TaskBarIcon::OnTrayRightDown(wxTaskBarIconEvent& event)
{
    event.Skip();
}

void TaskBarIcon::OnTrayLeftDClick(wxTaskBarIconEvent& WXUNUSED(event))
{
    m_frame->ShowRestored();
}

void TaskBarIcon::OnTrayRightDClick(wxTaskBarIconEvent& WXUNUSED(event)) {}
