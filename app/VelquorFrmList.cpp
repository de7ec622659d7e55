// The Snipple list page.
#include "app/VelquorFrm.h"

#include "app/Utf8TextDataObject.h"
#include "editor/SnippleEditorDlg.h"
#include "platform/ClipboardServer.h"
#include "platform/ControlBuilders.h"
#include "platform/SortedComboBox.h"
#include "shared/wxHotkey.h"
#include "store/ActiveDatabase.h"
#include "store/SnippleDatabase.h"

#include <wx/clipbrd.h>
#include <wx/wxsqlite3.h>

#include <deque>

// Stacks three rows in the page's vertical sizer: buttons, lookup and list. Only the list row has
// proportion 1, so only it grows with the page; the positions and sizes given here are starting
// values that the sizers then replace.
void VelquorFrm::CreateListPage()
{
    WxPanelVelquor = platform::AddPanelPage(WxAuiNotebook1, ID_WXPANELVELQUOR, wxPoint(5, 5),
                                            wxSize(224, 383), "Velquor");
    m_listPageSizer = platform::SetVerticalSizer(WxPanelVelquor);

    m_listButtonSizer = new wxBoxSizer(wxHORIZONTAL);
    m_listPageSizer->Add(m_listButtonSizer, 0, wxALL, 1);
    // All three buttons share the panel, the button row's sizer and a border of 1; only id,
    // position, name and tip differ.
    const auto addButton = [this](wxWindowID id, const wxPoint& pos, const wxString& name,
                                  const wxString& tip) {
        return platform::AddPictureButton(WxPanelVelquor, m_listButtonSizer, id, pos, name, tip, 1);
    };
    WxBitmapButtonNewSnipple = addButton(ID_WXBITMAPBUTTONNEWSNIPPLE, wxPoint(1, 1),
                                         "WxBitmapButtonNewSnipple", "New Snipple");
    WxBitmapButtonModify = addButton(ID_WXBITMAPBUTTONMODIFY, wxPoint(35, 1),
                                     "WxBitmapButtonModify", "Modify Snipple");
    WxStaticLineList = platform::AddVerticalLine(WxPanelVelquor, m_listButtonSizer,
                                                 ID_WXSTATICLINELIST, wxPoint(69, 7), 20, 1);
    WxBitmapButtonDelete = addButton(ID_WXBITMAPBUTTONDELETE, wxPoint(74, 1),
                                     "WxBitmapButtonDelete", "Delete Snipple");

    // wxEXPAND overrides any alignment in a box sizer (wx 3.2 asserts on the
    // pair), so the stretched rows carry no centring flag.
    m_lookupSizer = new wxBoxSizer(wxHORIZONTAL);
    m_listPageSizer->Add(m_lookupSizer, 0, wxEXPAND | wxALL, 1);

    WxStaticBitmapLookup = new wxStaticBitmap(WxPanelVelquor, ID_WXSTATICBITMAPLOOKUP, wxNullBitmap,
                                              wxPoint(1, 2), wxSize(21, 21), 0, "staticBitmap");
    m_lookupSizer->Add(WxStaticBitmapLookup, 0, wxALIGN_CENTER | wxALL, 1);

    WxComboBoxLookup = new platform::SortedComboBox(WxPanelVelquor, ID_WXCOMBOBOXLOOKUP, "",
                                                    wxPoint(25, 2), wxSize(80, 21), wxCB_SORT,
                                                    wxDefaultValidator, "WxComboBoxLookup");
    m_lookupSizer->Add(WxComboBoxLookup, 1, wxEXPAND | wxALL, 2);

    m_listSizer = new wxBoxSizer(wxHORIZONTAL);
    m_listPageSizer->Add(m_listSizer, 1, wxEXPAND | wxALL, 5);

    WxListCtrlVelquor = new SnippleListCtrl(WxPanelVelquor, ID_WXLISTCTRLVELQUOR, wxPoint(1, 1),
                                            wxSize(139, 246), "WxListCtrlVelquor");
    m_listSizer->Add(WxListCtrlVelquor, 1, wxEXPAND | wxALL, 1);
}

// Refills the list and the lookup box from the file and registers the hotkeys anew. If there is no
// database or the select fails, both keep their old contents, but the chosen uid is still reset
// and any highlight cleared.
void VelquorFrm::LoadSnippleList()
{
    m_selectedUid = 0; // no row is chosen in a list filled anew
    SnippleDatabase* db = ActiveDatabase();
    wxSQLite3ResultSet rows;
    if (db && db->SelectSnipples(rows))
    {
        WxComboBoxLookup->SetValue(wxEmptyString);
        wxHotkey hotkeys;
        const wxObjectEventFunction handler = wxKeyEventHandler(VelquorFrm::OnSnippleHotkey);
        // Every hotkey bound to OnSnippleHotkey is dropped before the rows are read, so the loop
        // registers only those found in the file now.
        hotkeys.RemoveAllHotkeys(this, handler);

        std::deque<SnippleListRow> listRows;
        while (db->NextSnippleRow(rows))
        {
            // By place in SelectSnipples' column list, not by name.
            SnippleListRow row = {rows.GetInt(0, 0), SnippleDatabase::ReadText(rows, 1),
                                  SnippleDatabase::ReadText(rows, 3)};
            const wxString& hotkey = row.hotkey;
            // A row with no hotkey, or one the helper rejects, still goes into the list; it just
            // gets no key.
            if (!hotkey.empty() && hotkeys.IsRegistrableHotkey(hotkey))
            {
                const wxString key = hotkeys.GetHotkeyKey(hotkey);
                // The key code is the key part's first character, 0 when that part is empty:
                // "Alt+Q" gives 81, which OnSnippleHotkey turns back into "Q" through its low byte
                // to look the row up.
                const int keycode = key.empty() ? 0 : int(key[0].GetValue());
                hotkeys.AddHotkey(this, hotkeys.GetHotkeyModifiers(hotkey), keycode, handler);
            }
            // hotkey is a reference into row, so the move must come after its last use.
            listRows.push_back(std::move(row));
        }
        // Sized before it is filled: a growing wxArrayString copies every
        // string it holds.
        wxArrayString titles;
        titles.Alloc(listRows.size());
        for (const SnippleListRow& row : listRows)
            titles.Add(row.title);
        m_snippleCount = int(listRows.size());
        // listRows is not read after this move, which is why the titles were copied out first.
        WxListCtrlVelquor->ReplaceRows(std::move(listRows));
        WxComboBoxLookup->ReplaceItems(titles);
    }
    // This runs on failure too, so a stale lookup highlight never survives a reload.
    ColourListRows();
}

void VelquorFrm::ColourListRows()
{
    // Passing -1 highlights no row; LookupSnipple relies on this to clear the last match before
    // marking a new one.
    WxListCtrlVelquor->HighlightRow(-1);
}

void VelquorFrm::LookupSnipple()
{
    // A negative index means no title matched. The highlight is cleared first, so a failed lookup
    // leaves no row marked.
    const long found = WxListCtrlVelquor->FindTitleStart(WxComboBoxLookup->GetValue());
    ColourListRows();
    if (found < 0)
        return;
    WxListCtrlVelquor->EnsureVisible(found);
    WxListCtrlVelquor->HighlightRow(found);
}

// While the clipboard still holds our last text, the same object takes the
// new one and the clipboard is taken again without waiting on the X server.
void VelquorFrm::CopyToClipboard(const wxString& text)
{
    // If the clipboard cannot be opened, nothing is copied and the caller is not told.
    if (!wxTheClipboard->Open())
        return;
    Utf8TextDataObject* held = Utf8TextDataObject::Newest();
    // The new object is handed over when there is no earlier one or ClaimAgain fails.
    if (held && platform::ClipboardServer::ClaimAgain())
        held->Replace(text);
    else
    {
        // The clipboard takes ownership of this object.
        wxTheClipboard->SetData(new Utf8TextDataObject(text));
        platform::ClipboardServer::LearnOwner();
    }
    wxTheClipboard->Close();
}

void VelquorFrm::WxListCtrlVelquorSelected(wxListEvent& event)
{
    // A selection only records the uid; the Modify and Delete buttons act on it.
    m_selectedUid = WxListCtrlVelquor->RowUid(event.GetIndex());
}

// Activating a row copies its text and hides the window, but sends no paste. If the snipple cannot
// be read, the window stays shown and the clipboard is left alone.
void VelquorFrm::WxListCtrlVelquorActivated(wxListEvent& event)
{
    m_selectedUid = WxListCtrlVelquor->RowUid(event.GetIndex());
    SnippleDatabase* db = ActiveDatabase();
    if (!db)
        return;
    wxString title, hotkey, text;
    if (!db->SelectSnipple(m_selectedUid, title, hotkey, text))
        return;
    CopyToClipboard(text);
    Show(false);
}

// The select, text and enter events all run the same lookup, and Skip lets the combo box's own
// handling go on.
void VelquorFrm::WxComboBoxLookupSelected(wxCommandEvent& event)
{
    LookupSnipple();
    event.Skip();
}

void VelquorFrm::WxComboBoxLookupUpdated(wxCommandEvent& event)
{
    LookupSnipple();
    event.Skip();
}

void VelquorFrm::WxComboBoxLookupEnter(wxCommandEvent& event)
{
    LookupSnipple();
    event.Skip();
}

void VelquorFrm::WxBitmapButtonDeleteClick(wxCommandEvent& WXUNUSED(event))
{
    // With no row chosen the uid is 0, which deletes nothing; the list is
    // reloaded all the same, which ends a lookup's highlight.
    SnippleDatabase* db = ActiveDatabase();
    // If DeleteSnipple reports failure, the list and its highlight are left as they are.
    if (db && db->DeleteSnipple(m_selectedUid))
        LoadSnippleList();
}

void VelquorFrm::WxBitmapButtonModifyClick(wxCommandEvent&)
{
    // With no row chosen, the editor is not opened.
    if (m_selectedUid == 0)
        return;
    // The editor's defaults are the id, title and style it is always made with;
    // it destroys itself when it ends.
    auto* editor = new SnippleEditorDlg(this);
    // Only a nonzero result reloads the list. The reload resets the chosen uid to 0, so a row has
    // to be chosen again before the next Modify.
    if (editor->ShowEditor(m_selectedUid) != 0)
        LoadSnippleList();
}

void VelquorFrm::WxBitmapButtonNewSnippleClick(wxCommandEvent&)
{
    auto* editor = new SnippleEditorDlg(this);
    // Uid 0, the value no row has, opens the editor for a new snipple.
    if (editor->ShowEditor(0) != 0)
        LoadSnippleList();
}
