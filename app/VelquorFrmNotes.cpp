// The notes page: 26 note pages "A" to "Z".
#include "app/VelquorFrm.h"

void VelquorFrm::CreateNotesPage()
{
    WxPanelNotes = new wxPanel(WxAuiNotebook1, ID_WXPANELNOTES, wxPoint(10, 6), wxSize(334, 372),
                               wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    WxAuiNotebook1->AddPage(WxPanelNotes, "Notes", false);
}

void VelquorFrm::CreateNotesPages() {}
void VelquorFrm::LoadNotes() {}
void VelquorFrm::WxAuiNotebookNotesPageChanged(wxAuiNotebookEvent&) {}
void VelquorFrm::WxBitmapButtonSaveClick(wxCommandEvent&) {}
void VelquorFrm::WxBitmapButtonClearMyNotesClick(wxCommandEvent&) {}
void VelquorFrm::WxBitmapButtonCopyMyNotesClick(wxCommandEvent&) {}
void VelquorFrm::WxBitmapButtonNotesPrintClick(wxCommandEvent&) {}
void VelquorFrm::WxBitmapButtonColourMyNotesClick(wxCommandEvent&) {}
void VelquorFrm::OnNotesUrl(wxTextUrlEvent& event) { event.Skip(); }
