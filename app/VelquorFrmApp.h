#pragma once

#include <wx/app.h>

class InstanceLock;
class TaskBarIcon;

// Start-up and shutdown: one instance per user, the resource archive, the
// main window and the tray icon.
class VelquorFrmApp : public wxApp
{
public:
    VelquorFrmApp();

    bool OnInit() override;
    int OnExit() override;

    TaskBarIcon* m_taskBarIcon;
    InstanceLock* m_checker;

private:
    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(VelquorFrmApp);

// The single-instance check of one user: "MyApp-" and the login name.
wxString InstanceCheckerName();
// True when another instance holds the check; the user has then been told.
bool ReportAnotherInstance(InstanceLock* checker);
