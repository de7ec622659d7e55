/*
 * Starts and stops the program. OnInit refuses a second instance for the same login and tells the
 * user. Otherwise it registers the resource archive, makes the main frame, shows it unless
 * start-minimised is set, and adds a tray icon that knows the frame. OnExit frees the instance
 * lock and removes and deletes the tray icon.
 */
#include "app/VelquorFrmApp.h"

#include "app/TaskBarIcon.h"
#include "app/VelquorFrm.h"
#include "app/VelquorFrmIcons.h"
#include "platform/InstanceLock.h"
#include "shared/ArchiveImage.h"
#include "shared/wxResourceManager.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

wxBEGIN_EVENT_TABLE(VelquorFrmApp, wxApp)
wxEND_EVENT_TABLE()

wxString InstanceCheckerName()
{
    return wxString::Format("MyApp-%s", wxGetUserId());
}

bool ReportAnotherInstance(InstanceLock* checker)
{
    if (!checker->IsAnotherRunning())
        return false;
    wxMessageBox(
        wxGetTranslation(
            "Velquor is already running on this computer\n\nUse 'ALT + Q' hotkey to show."),
        wxGetTranslation("Velquor"), wxICON_INFORMATION);
    return true;
}

VelquorFrmApp::VelquorFrmApp() : m_taskBarIcon(nullptr), m_checker(nullptr) {}

bool VelquorFrmApp::OnInit()
{
    // A null handler turns off wx's assertion checks altogether.
    wxSetAssertHandler(nullptr);
    wxResourceManager::ms_table = new wxResourceTable;

    m_checker = new InstanceLock(InstanceCheckerName());
    if (ReportAnotherInstance(m_checker))
    {
        // OnExit never runs after a refused start.
        delete m_checker;
        m_checker = nullptr;
        return false;
    }

    RegisterResourceArchive();

    VelquorFrm* frame = new VelquorFrm(nullptr, 1, "Velquor", wxDefaultPosition, wxDefaultSize,
                                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                                           wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
    SetTopWindow(frame);
    // With start-minimised set, the frame is made but stays hidden at start.
    frame->Show(!frame->ReadStartMinimized());

    m_taskBarIcon = new TaskBarIcon;
    m_taskBarIcon->SetIcon(VelquorTrayIcon(), "Velquor");
    m_taskBarIcon->m_frame = frame;
    return true;
}

int VelquorFrmApp::OnExit()
{
    delete m_checker;
    m_checker = nullptr;
    // The icon is taken off the tray before the object is deleted.
    if (m_taskBarIcon)
        m_taskBarIcon->RemoveIcon();
    delete m_taskBarIcon;
    m_taskBarIcon = nullptr;
    return 0;
}
