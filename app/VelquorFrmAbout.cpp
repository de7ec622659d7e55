// The About page and the support values it shows.
#include "app/VelquorFrm.h"

void VelquorFrm::CreateAboutPage()
{
    WxAuiNotebookAbout = new wxAuiNotebook(WxAuiNotebook1, ID_WXAUINOTEBOOKABOUT, wxPoint(4, 7),
                                           wxSize(338, 394),
                                           wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE |
                                               wxAUI_NB_SCROLL_BUTTONS);
    WxAuiNotebook1->AddPage(WxAuiNotebookAbout, "About", false);
}

void VelquorFrm::LoadSupportInfo() {}
void VelquorFrm::FillAboutPage() {}
