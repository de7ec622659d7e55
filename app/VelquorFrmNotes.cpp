// The notes page: 26 note pages "A" to "Z".
#include "app/VelquorFrm.h"

#include "app/BrowserLauncher.h"
#include "app/NotesPrinting.h"
#include "app/NotesPrintout.h"
#include "platform/ControlBuilders.h"
#include "store/ActiveDatabase.h"
#include "store/SnippleDatabase.h"

#include <wx/msgdlg.h>
#include <wx/wxsqlite3.h>

#include <vector>

namespace
{
// A page's place in g_notesPages is its letter, whatever place its tab has
// now; -1 for a window that is no note page.
int NotesPageIndex(const wxWindow* window)
{
    for (int i = 0; i < 26; ++i)
        if (window && g_notesPages[i] == window)
            return i;
    return -1;
}

// A table with no rows gets the 26 rows of a new file, uids 1 to 26, all or
// none of them.
void SeedEmptyNotesTable(SnippleDatabase& db)
{
    wxSQLite3Table table;
    if (!db.SelectNotesTable(table) || table.GetRowCount() != 0)
        return;
    db.BeginTransaction();
    for (int uid = 1; uid <= 26; ++uid)
        db.InsertNoteInBracket(uid, wxEmptyString, "#FFFFFF");
    db.CommitTransaction();
}

// False when the rows could not be selected; *complete tells whether the
// walk read all of them.
bool ReadStoredNotes(SnippleDatabase& db, std::vector<StoredNote>& notes, bool* complete)
{
    wxSQLite3ResultSet rows;
    if (!db.SelectNoteRows(rows))
        return false;
    bool failed = false;
    while (db.NextNoteRow(rows, &failed))
    {
        notes.push_back({rows.GetInt64("noterow").GetValue(), rows.GetInt("letteruid"),
                         SnippleDatabase::ReadText(rows, "mynotestext"),
                         SnippleDatabase::ReadText(rows, "mynotescolour")});
    }
    *complete = !failed;
    return true;
}

// In the file's order, a colour text that does not convert keeps the colour
// of the row before.
std::vector<wxColour> NoteColours(const std::vector<StoredNote>& notes)
{
    std::vector<wxColour> colours;
    wxColour colour;
    for (const StoredNote& note : notes)
    {
        colour.Set(note.colour);
        colours.push_back(colour);
    }
    return colours;
}

// Text on a page keeps the background it was typed or set on; it takes the
// new colour too, so no strips of the old one are left behind it.
void PaintNotesPage(wxTextCtrl* page, const wxColour& colour)
{
    page->SetBackgroundColour(colour);
    if (colour.IsOk())
        page->SetStyle(0, page->GetLastPosition(), wxTextAttr(wxNullColour, colour));
    page->Refresh(true);
}
} // namespace

void VelquorFrm::CreateNotesPage()
{
    WxPanelNotes = platform::AddPanelPage(WxAuiNotebook1, ID_WXPANELNOTES, wxPoint(10, 6),
                                          wxSize(334, 372), "Notes");
    m_notesPageSizer = platform::SetVerticalSizer(WxPanelNotes);

    m_notesButtonSizer = new wxBoxSizer(wxHORIZONTAL);
    m_notesPageSizer->Add(m_notesButtonSizer, 0, wxALIGN_RIGHT | wxALL, 2);
    const auto addButton =
        [this](wxWindowID id, const wxPoint& pos, const wxString& name, const wxString& tip)
    { return platform::AddPictureButton(WxPanelNotes, m_notesButtonSizer, id, pos, name, tip, 1); };
    const auto addLine = [this](wxWindowID id, const wxPoint& pos)
    { return platform::AddVerticalLine(WxPanelNotes, m_notesButtonSizer, id, pos, 20, 5); };
    WxBitmapButtonColourMyNotes = addButton(ID_WXBITMAPBUTTONCOLOURMYNOTES, wxPoint(1, 1),
                                            "WxBitmapButtonColourMyNotes", "Page Colour");
    WxBitmapButtonNotesPrint =
        addButton(ID_WXBITMAPBUTTONNOTESPRINT, wxPoint(35, 1), "WxBitmapButtonNotesPrint", "Print");
    WxStaticLineNotes1 = addLine(ID_WXSTATICLINENOTES1, wxPoint(73, 7));
    WxBitmapButtonCopyMyNotes = addButton(ID_WXBITMAPBUTTONCOPYMYNOTES, wxPoint(82, 1),
                                          "WxBitmapButtonCopyMyNotes", "Copy All");
    WxBitmapButtonClearMyNotes = addButton(ID_WXBITMAPBUTTONCLEARMYNOTES, wxPoint(116, 1),
                                           "WxBitmapButtonClearMyNotes", "Clear All");
    WxStaticLineNotes2 = addLine(ID_WXSTATICLINENOTES2, wxPoint(154, 7));
    WxBitmapButtonSave =
        addButton(ID_WXBITMAPBUTTONSAVE, wxPoint(163, 1), "WxBitmapButtonSave", "Save All");

    WxAuiNotebookNotes = new wxAuiNotebook(
        WxPanelNotes, ID_WXAUINOTEBOOKNOTES, wxPoint(5, 43), wxSize(266, 237),
        wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
            wxAUI_NB_WINDOWLIST_BUTTON | wxTAB_TRAVERSAL);
    // wxEXPAND already centres it; the library rejects an alignment beside it.
    m_notesPageSizer->Add(WxAuiNotebookNotes, 1, wxEXPAND | wxALL, 5);
}

void VelquorFrm::CreateNotesPages()
{
    m_notesPage = 0;
    const wxFont pageFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                          wxEmptyString, wxFONTENCODING_DEFAULT);
    for (int i = 0; i < 26; ++i)
    {
        auto* page =
            new wxTextCtrl(WxAuiNotebookNotes, wxNewId(), wxEmptyString, wxPoint(34, 32),
                           wxSize(141, 126), wxTE_MULTILINE | wxTE_PROCESS_ENTER | wxTE_AUTO_URL,
                           wxDefaultValidator, "WxEditMyNotes");
        g_notesPages[i] = page;
        page->Bind(wxEVT_TEXT_URL, &VelquorFrm::OnNotesUrl, this);
        page->SetFont(pageFont);
        WxAuiNotebookNotes->AddPage(page, wxString::Format("%c", 65 + i), false);
    }
}

void VelquorFrm::LoadNotes()
{
    m_notesLoaded = false;
    auto* db = ActiveDatabase();
    if (!db)
        return;

    SeedEmptyNotesTable(*db);
    std::vector<StoredNote> notes;
    bool complete = false;
    if (!ReadStoredNotes(*db, notes, &complete))
        return;
    m_notesRows.Place(notes);
    ShowStoredNotes(notes);
    m_notesLoaded = complete;
}

// A page without a row shows as a new one: empty on white, so nothing of the
// file shown before is left on it.
void VelquorFrm::ShowStoredNotes(const std::vector<StoredNote>& notes)
{
    const std::vector<wxColour> colours = NoteColours(notes);
    for (int page = 0; page < 26; ++page)
    {
        const int note = m_notesRows.NoteOfPage(page);
        g_notesPages[page]->SetValue(note >= 0 ? notes[note].text : wxString());
        PaintNotesPage(g_notesPages[page], note >= 0 ? colours[note] : *wxWHITE);
    }
}

// Dragging a tab or splitting the notebook reorders the notebook's pages, so
// its indices are no page letters: the page is taken by its window.
wxTextCtrl* VelquorFrm::CurrentNotesPage()
{
    const int index = NotesPageIndex(WxAuiNotebookNotes->GetCurrentPage());
    if (index >= 0)
        m_notesPage = index;
    return g_notesPages[m_notesPage];
}

void VelquorFrm::WxAuiNotebookNotesPageChanged(wxAuiNotebookEvent& event)
{
    const int selection = event.GetSelection();
    if (selection >= 0 && static_cast<size_t>(selection) < WxAuiNotebookNotes->GetPageCount())
    {
        const int index = NotesPageIndex(WxAuiNotebookNotes->GetPage(selection));
        if (index >= 0)
            m_notesPage = index;
    }
}

void VelquorFrm::WxBitmapButtonSaveClick(wxCommandEvent& WXUNUSED(event))
{
    auto* db = ActiveDatabase();
    if (!db)
        return;
    // Pages that were never filled from the file would overwrite its notes.
    if (!m_notesLoaded)
    {
        wxMessageBox(wxString::Format(wxGetTranslation("The notes could not be read from \"%s\" "
                                                       "and were not saved."),
                                      m_databaseFile),
                     wxGetTranslation("Velquor"), wxICON_ERROR | wxSTAY_ON_TOP, this);
        return;
    }

    // One commit for all pages; a failed page has shown its own box.
    db->BeginTransaction();
    bool addedRows = false;
    for (int page = 0; page < 26; ++page)
    {
        const wxString text = g_notesPages[page]->GetValue();
        const wxString colour =
            g_notesPages[page]->GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX);
        if (m_notesRows.HasRow(page))
        {
            db->UpdateNoteRow(m_notesRows.RowOfPage(page), text, colour);
        }
        else
        {
            db->InsertNoteInBracket(m_notesRows.UidForNewRow(page), text, colour);
            addedRows = true;
        }
    }
    db->CommitTransaction();
    if (!addedRows)
        return;

    // The rows just made, or none if the commit failed: read which rows
    // there are, so the next Save All neither doubles nor loses a page.
    std::vector<StoredNote> notes;
    bool complete = false;
    m_notesLoaded = ReadStoredNotes(*db, notes, &complete) && complete;
    if (m_notesLoaded)
        m_notesRows.Place(notes);
}

void VelquorFrm::WxBitmapButtonClearMyNotesClick(wxCommandEvent& WXUNUSED(event))
{
    CurrentNotesPage()->Clear();
}

void VelquorFrm::WxBitmapButtonCopyMyNotesClick(wxCommandEvent& WXUNUSED(event))
{
    CopyToClipboard(CurrentNotesPage()->GetValue());
}

void VelquorFrm::WxBitmapButtonNotesPrintClick(wxCommandEvent& WXUNUSED(event))
{
    Show(false);
    {
        // A printer of its own each time: no dialog choice carries over.
        NotesPrinting printing(NotesPrintout::Name(), this);
        printing.SetHeader(NotesPrintout::Header(), wxPAGE_ALL);
        printing.SetFooter(NotesPrintout::Footer(), wxPAGE_ALL);
        printing.PrintText(NotesPrintout::PageHtml(CurrentNotesPage()->GetValue()), wxEmptyString);
    }
    Show(true);
}

void VelquorFrm::WxBitmapButtonColourMyNotesClick(wxCommandEvent& WXUNUSED(event))
{
    // The dialog keeps the colour last confirmed in it, not the page's.
    if (WxColourDialog1->ShowModal() != wxID_OK)
        return;
    PaintNotesPage(CurrentNotesPage(), WxColourDialog1->GetColourData().GetColour());
}

void VelquorFrm::OnNotesUrl(wxTextUrlEvent& event)
{
    // The setting is read only for a real click, not for every mouse move.
    if (event.GetMouseEvent().GetEventType() == wxEVT_LEFT_UP && ReadEnableNotesURL())
    {
        const wxString text = CurrentNotesPage()->GetValue();
        const long start = event.GetURLStart();
        LaunchBrowser(text.Mid(start, event.GetURLEnd() - start), 0);
    }
    event.Skip();
}
