// The Snipple list page.
#include "app/VelquorFrm.h"

void VelquorFrm::CreateListPage()
{
    WxPanelVelquor = new wxPanel(WxAuiNotebook1, ID_WXPANELVELQUOR, wxPoint(5, 5), wxSize(224, 383),
                                 wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    WxAuiNotebook1->AddPage(WxPanelVelquor, "Velquor", false);

    m_listPageSizer = new wxBoxSizer(wxVERTICAL);
    WxPanelVelquor->SetSizer(m_listPageSizer);
    WxPanelVelquor->SetAutoLayout(true);

    m_listButtonSizer = new wxBoxSizer(wxHORIZONTAL);
    m_listPageSizer->Add(m_listButtonSizer, 0, wxALL, 1);

    WxBitmapButtonNewSnipple = new wxBitmapButton(
        WxPanelVelquor, ID_WXBITMAPBUTTONNEWSNIPPLE, wxNullBitmap, wxPoint(1, 1), wxSize(32, 32),
        wxBU_AUTODRAW, wxDefaultValidator, "WxBitmapButtonNewSnipple");
    WxBitmapButtonNewSnipple->SetToolTip("New Snipple");
    m_listButtonSizer->Add(WxBitmapButtonNewSnipple, 0, wxALIGN_CENTER | wxALL, 1);

    WxBitmapButtonModify = new wxBitmapButton(
        WxPanelVelquor, ID_WXBITMAPBUTTONMODIFY, wxNullBitmap, wxPoint(35, 1), wxSize(32, 32),
        wxBU_AUTODRAW, wxDefaultValidator, "WxBitmapButtonModify");
    WxBitmapButtonModify->SetToolTip("Modify Snipple");
    m_listButtonSizer->Add(WxBitmapButtonModify, 0, wxALIGN_CENTER | wxALL, 1);

    WxStaticLineList = new wxStaticLine(WxPanelVelquor, ID_WXSTATICLINELIST, wxPoint(69, 7),
                                        wxSize(-1, 20), wxLI_VERTICAL, "staticLine");
    m_listButtonSizer->Add(WxStaticLineList, 0, wxALIGN_CENTER | wxALL, 1);

    WxBitmapButtonDelete = new wxBitmapButton(
        WxPanelVelquor, ID_WXBITMAPBUTTONDELETE, wxNullBitmap, wxPoint(74, 1), wxSize(32, 32),
        wxBU_AUTODRAW, wxDefaultValidator, "WxBitmapButtonDelete");
    WxBitmapButtonDelete->SetToolTip("Delete Snipple");
    m_listButtonSizer->Add(WxBitmapButtonDelete, 0, wxALIGN_CENTER | wxALL, 1);

    // wxEXPAND overrides any alignment in a box sizer (wx 3.2 asserts on the
    // pair), so the stretched rows carry no centring flag.
    m_lookupSizer = new wxBoxSizer(wxHORIZONTAL);
    m_listPageSizer->Add(m_lookupSizer, 0, wxEXPAND | wxALL, 1);

    WxStaticBitmapLookup = new wxStaticBitmap(WxPanelVelquor, ID_WXSTATICBITMAPLOOKUP,
                                              wxNullBitmap, wxPoint(1, 2), wxSize(21, 21), 0,
                                              "staticBitmap");
    m_lookupSizer->Add(WxStaticBitmapLookup, 0, wxALIGN_CENTER | wxALL, 1);

    WxComboBoxLookup = new wxComboBox(WxPanelVelquor, ID_WXCOMBOBOXLOOKUP, "", wxPoint(25, 2),
                                      wxSize(80, 21), wxArrayString(), wxCB_SORT,
                                      wxDefaultValidator, "WxComboBoxLookup");
    m_lookupSizer->Add(WxComboBoxLookup, 1, wxEXPAND | wxALL, 2);

    m_listSizer = new wxBoxSizer(wxHORIZONTAL);
    m_listPageSizer->Add(m_listSizer, 1, wxEXPAND | wxALL, 5);

    WxListCtrlVelquor = new wxListCtrl(WxPanelVelquor, ID_WXLISTCTRLVELQUOR, wxPoint(1, 1),
                                       wxSize(139, 246), wxLC_REPORT, wxDefaultValidator,
                                       "WxListCtrlVelquor");
    m_listSizer->Add(WxListCtrlVelquor, 1, wxEXPAND | wxALL, 1);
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
