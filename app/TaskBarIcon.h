#pragma once

#include <wx/taskbar.h>

class VelquorFrm;

// The notification-area icon: a left click shows the main window; its menu
// shows it, sets its transparency or ends the program.
class TaskBarIcon : public wxTaskBarIcon
{
public:
    TaskBarIcon();

    enum
    {
        ID_MENU_EXIT = 10001,
        ID_MENU_VISIBLE25 = 10002,
        ID_MENU_VISIBLE50 = 10003,
        ID_MENU_VISIBLE75 = 10004,
        ID_MENU_VISIBLE100 = 10005,
        ID_MENU_SHOW = 10006,
    };

    wxMenu* CreatePopupMenu() override;

    void OnMenuShow(wxCommandEvent& event);
    void OnMenuVisible25(wxCommandEvent& event);
    void OnMenuVisible50(wxCommandEvent& event);
    void OnMenuVisible75(wxCommandEvent& event);
    void OnMenuVisible100(wxCommandEvent& event);
    void OnMenuExit(wxCommandEvent& event);
    void OnTrayLeftDown(wxTaskBarIconEvent& event);
    void OnTrayRightDown(wxTaskBarIconEvent& event);
    void OnTrayLeftDClick(wxTaskBarIconEvent& event);
    void OnTrayRightDClick(wxTaskBarIconEvent& event);

    VelquorFrm* m_frame;

private:
    wxDECLARE_EVENT_TABLE();
};
