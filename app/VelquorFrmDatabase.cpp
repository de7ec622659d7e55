// Database files: the active file, the list of files, New, Select, Import
// and Export, and the settings page's first group.
#include "app/VelquorFrm.h"

void VelquorFrm::CreateDatabaseGroup()
{
    WxPanelSettings = new wxPanel(WxAuiNotebook1, ID_WXPANELSETTINGS, wxPoint(10, 8),
                                  wxSize(325, 404), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    WxAuiNotebook1->AddPage(WxPanelSettings, "Settings", false);
    m_settingsPageSizer = new wxBoxSizer(wxVERTICAL);
    WxPanelSettings->SetSizer(m_settingsPageSizer);
    WxPanelSettings->SetAutoLayout(true);
}

void VelquorFrm::OpenVelquorDatabase(const wxString&, bool) {}
void VelquorFrm::LoadActiveDatabase() {}
void VelquorFrm::FillDatabaseList(wxString) {}
void VelquorFrm::WxButtonExportDatabaseClick(wxCommandEvent&) {}
void VelquorFrm::WxButtonImportDatabaseClick(wxCommandEvent&) {}
void VelquorFrm::WxButtonSelectDatabaseClick(wxCommandEvent&) {}
void VelquorFrm::WxButtonNewDatabaseClick(wxCommandEvent&) {}
