// The Snipple list page.
#include "app/VelquorFrm.h"

void VelquorFrm::CreateListPage()
{
    WxPanelVelquor = new wxPanel(WxAuiNotebook1, ID_WXPANELVELQUOR, wxPoint(5, 5), wxSize(224, 383),
                                 wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    WxAuiNotebook1->AddPage(WxPanelVelquor, "Velquor", false);
}

void VelquorFrm::LoadSnippleList() {}
void VelquorFrm::ColourListRows(wxListCtrl*, int) {}
void VelquorFrm::LookupSnipple() {}
void VelquorFrm::CopyToClipboard(const wxString&) {}
void VelquorFrm::WxListCtrlVelquorSelected(wxListEvent&) {}
void VelquorFrm::WxListCtrlVelquorActivated(wxListEvent&) {}
void VelquorFrm::WxComboBoxLookupSelected(wxCommandEvent& event) { event.Skip(); }
void VelquorFrm::WxComboBoxLookupUpdated(wxCommandEvent& event) { event.Skip(); }
void VelquorFrm::WxComboBoxLookupEnter(wxCommandEvent& event) { event.Skip(); }
void VelquorFrm::WxBitmapButtonDeleteClick(wxCommandEvent&) {}
void VelquorFrm::WxBitmapButtonModifyClick(wxCommandEvent&) {}
void VelquorFrm::WxBitmapButtonNewSnippleClick(wxCommandEvent&) {}
