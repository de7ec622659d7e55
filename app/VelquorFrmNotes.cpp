// The notes page: 26 note pages "A" to "Z".
#include "app/VelquorFrm.h"

namespace
{
wxBitmapButton* CreateNotesButton(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                  const wxString& name, const wxString& tip)
{
    auto* button = new wxBitmapButton(parent, id, wxNullBitmap, pos, wxSize(32, 32),
                                      wxBU_AUTODRAW, wxDefaultValidator, name);
    button->SetToolTip(tip);
    return button;
}

wxStaticLine* CreateNotesLine(wxWindow* parent, wxWindowID id, const wxPoint& pos)
{
    return new wxStaticLine(parent, id, pos, wxSize(-1, 20), wxLI_VERTICAL, "staticLine");
}
} // namespace

void VelquorFrm::CreateNotesPage()
{
    WxPanelNotes = new wxPanel(WxAuiNotebook1, ID_WXPANELNOTES, wxPoint(10, 6), wxSize(334, 372),
                               wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    WxAuiNotebook1->AddPage(WxPanelNotes, "Notes", false);

    m_notesPageSizer = new wxBoxSizer(wxVERTICAL);
    WxPanelNotes->SetSizer(m_notesPageSizer);
    WxPanelNotes->SetAutoLayout(true);

    m_notesButtonSizer = new wxBoxSizer(wxHORIZONTAL);
    m_notesPageSizer->Add(m_notesButtonSizer, 0, wxALIGN_RIGHT | wxALL, 2);

    WxBitmapButtonColourMyNotes =
        CreateNotesButton(WxPanelNotes, ID_WXBITMAPBUTTONCOLOURMYNOTES, wxPoint(1, 1),
                          "WxBitmapButtonColourMyNotes", "Page Colour");
    m_notesButtonSizer->Add(WxBitmapButtonColourMyNotes, 0, wxALIGN_CENTER | wxALL, 1);

    WxBitmapButtonNotesPrint = CreateNotesButton(WxPanelNotes, ID_WXBITMAPBUTTONNOTESPRINT,
                                                 wxPoint(35, 1), "WxBitmapButtonNotesPrint", "Print");
    m_notesButtonSizer->Add(WxBitmapButtonNotesPrint, 0, wxALIGN_CENTER | wxALL, 1);

    WxStaticLineNotes1 = CreateNotesLine(WxPanelNotes, ID_WXSTATICLINENOTES1, wxPoint(73, 7));
    m_notesButtonSizer->Add(WxStaticLineNotes1, 0, wxALIGN_CENTER | wxALL, 5);

    WxBitmapButtonCopyMyNotes =
        CreateNotesButton(WxPanelNotes, ID_WXBITMAPBUTTONCOPYMYNOTES, wxPoint(82, 1),
                          "WxBitmapButtonCopyMyNotes", "Copy All");
    m_notesButtonSizer->Add(WxBitmapButtonCopyMyNotes, 0, wxALIGN_CENTER | wxALL, 1);

    WxBitmapButtonClearMyNotes =
        CreateNotesButton(WxPanelNotes, ID_WXBITMAPBUTTONCLEARMYNOTES, wxPoint(116, 1),
                          "WxBitmapButtonClearMyNotes", "Clear All");
    m_notesButtonSizer->Add(WxBitmapButtonClearMyNotes, 0, wxALIGN_CENTER | wxALL, 1);

    WxStaticLineNotes2 = CreateNotesLine(WxPanelNotes, ID_WXSTATICLINENOTES2, wxPoint(154, 7));
    m_notesButtonSizer->Add(WxStaticLineNotes2, 0, wxALIGN_CENTER | wxALL, 5);

    WxBitmapButtonSave = CreateNotesButton(WxPanelNotes, ID_WXBITMAPBUTTONSAVE, wxPoint(163, 1),
                                           "WxBitmapButtonSave", "Save All");
    m_notesButtonSizer->Add(WxBitmapButtonSave, 0, wxALIGN_CENTER | wxALL, 1);

    WxAuiNotebookNotes =
        new wxAuiNotebook(WxPanelNotes, ID_WXAUINOTEBOOKNOTES, wxPoint(5, 43), wxSize(266, 237),
                          wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE |
                              wxAUI_NB_SCROLL_BUTTONS | wxAUI_NB_WINDOWLIST_BUTTON |
                              wxTAB_TRAVERSAL);
    // wxEXPAND already centres it; the library rejects an alignment beside it.
    m_notesPageSizer->Add(WxAuiNotebookNotes, 1, wxEXPAND | wxALL, 5);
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
