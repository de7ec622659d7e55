// Placeholder: the tray menu is being written.
#include "app/TaskBarIcon.h"

#include "app/VelquorFrm.h"

wxBEGIN_EVENT_TABLE(TaskBarIcon, wxTaskBarIcon)
wxEND_EVENT_TABLE()

TaskBarIcon::TaskBarIcon() : m_frame(nullptr) {}
wxMenu* TaskBarIcon::CreatePopupMenu() { return nullptr; }
void TaskBarIcon::OnMenuShow(wxCommandEvent&) {}
void TaskBarIcon::OnMenuVisible25(wxCommandEvent&) {}
void TaskBarIcon::OnMenuVisible50(wxCommandEvent&) {}
void TaskBarIcon::OnMenuVisible75(wxCommandEvent&) {}
void TaskBarIcon::OnMenuVisible100(wxCommandEvent&) {}
void TaskBarIcon::OnMenuExit(wxCommandEvent&) {}
void TaskBarIcon::OnTrayLeftDown(wxTaskBarIconEvent&) {}
void TaskBarIcon::OnTrayRightDown(wxTaskBarIconEvent&) {}
void TaskBarIcon::OnTrayLeftDClick(wxTaskBarIconEvent&) {}
void TaskBarIcon::OnTrayRightDClick(wxTaskBarIconEvent&) {}
