#pragma once

#include <wx/app.h>
#include <wx/snglinst.h>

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
    wxSingleInstanceChecker* m_checker;

private:
    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(VelquorFrmApp);
