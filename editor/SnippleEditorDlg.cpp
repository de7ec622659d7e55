/*
 * Dialog for editing one Snipple's title, text and hotkey. The constructor builds the controls.
 * ShowEditor fills the key choices, loads the row with the given uid from the active database,
 * runs the dialog modally and destroys it. Closing the window ends it with 0 and a successful
 * delete with 1, which is what ShowEditor answers.
 */
#include "editor/SnippleEditorDlg.h"

#include "platform/ControlBuilders.h"
#include "shared/ArchiveImage.h"
#include "shared/wxHotkey.h"
#include "store/ActiveDatabase.h"
#include "store/SnippleDatabase.h"

#include <wx/msgdlg.h>

namespace
{
// Archive from which LoadButtonPictures reads the three button pictures.
const wxString kArchive = "ResZip.zip";

// A picture that could not be read leaves the button without one.
void SetLoadedPicture(wxBitmapButton* button, const wxImage& picture)
{
    if (picture.IsOk())
        button->SetBitmapLabel(wxBitmap(picture));
}
} // namespace

// m_uid starts at 0, the value ShowEditor treats as a Snipple with no row to load.
SnippleEditorDlg::SnippleEditorDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog"), WxEditSnippleText(nullptr),
      WxBitmapButtonSaveSnipple(nullptr), WxBitmapButtonDeleteSnipple(nullptr),
      WxBitmapButtonClearSnipple(nullptr), m_buttonSizer(nullptr), WxComboBoxHotkeyList(nullptr),
      WxCheckBoxAltHotkey(nullptr), WxCheckBoxCtrlHotkey(nullptr), WxCheckBoxShiftHotkey(nullptr),
      m_hotkeySizer(nullptr), WxEditSnippleTitle(nullptr), m_titleSizer(nullptr),
      m_topSizer(nullptr), m_mainSizer(nullptr), m_uid(0)
{
    CreateGUIControls();
}

SnippleEditorDlg::~SnippleEditorDlg() {}

void SnippleEditorDlg::CreateGUIControls()
{
    EnsureImageHandlers();

    m_mainSizer = platform::SetVerticalSizer(this);

    m_topSizer = new wxBoxSizer(wxHORIZONTAL);
    // The title, hotkey and button groups sit side by side in this row, left to right in the order
    // they are created below.
    m_mainSizer->Add(m_topSizer, 0, wxEXPAND | wxALL, 0);

    CreateTitleGroup();
    CreateHotkeyGroup();
    CreateButtonGroup();

    WxEditSnippleText = new wxTextCtrl(this, ID_WXEDITSNIPPLETEXT, "", wxPoint(105, 64),
                                       wxSize(426, 285), wxTE_MULTILINE | wxTE_PROCESS_ENTER,
                                       wxDefaultValidator, "WxEditSnippleText");
    // Proportion 1 makes the text take all the height the dialog gains when resized.
    m_mainSizer->Add(WxEditSnippleText, 1, wxEXPAND | wxALL, 4);

    SetTitle("Snipple Editor");
    SetIcon(wxNullIcon);

    // Fit sizes the dialog to its controls, and SetSizeHints makes that size its minimum, so the
    // dialog cannot shrink below its controls.
    GetSizer()->Layout();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);

    LoadButtonPictures();
}

void SnippleEditorDlg::CreateTitleGroup()
{
    m_titleSizer =
        platform::AddGroup(this, m_topSizer, "Title", wxHORIZONTAL, platform::Expanding(1, 2));
    WxEditSnippleTitle =
        new wxTextCtrl(this, ID_WXEDITSNIPPLETITLE, "", wxPoint(7, 17), wxSize(264, 21), 0,
                       wxDefaultValidator, "WxEditSnippleTitle");
    m_titleSizer->Add(WxEditSnippleTitle, 1, wxEXPAND | wxALL, 2);
}

void SnippleEditorDlg::CreateHotkeyGroup()
{
    const wxSizerFlags centred = platform::Centred(2);
    m_hotkeySizer = platform::AddGroup(this, m_topSizer, "Hotkey", wxHORIZONTAL, centred);
    WxCheckBoxShiftHotkey =
        platform::AddCheckBox(this, m_hotkeySizer, ID_WXCHECKBOXSHIFTHOTKEY, "Shift + ",
                              wxPoint(7, 18), wxSize(50, 18), "WxCheckBoxShiftHotkey", centred);
    WxCheckBoxCtrlHotkey =
        platform::AddCheckBox(this, m_hotkeySizer, ID_WXCHECKBOXCTRLHOTKEY, "Ctrl + ",
                              wxPoint(61, 18), wxSize(50, 18), "WxCheckBoxCtrlHotkey", centred);
    WxCheckBoxAltHotkey =
        platform::AddCheckBox(this, m_hotkeySizer, ID_WXCHECKBOXALTHOTKEY, "Alt + ",
                              wxPoint(115, 18), wxSize(50, 18), "WxCheckBoxAltHotkey", centred);

    // GTK has no always-open list box form of a combo box; a read-only
    // drop-down offers the same choices.
    WxComboBoxHotkeyList =
        new wxComboBox(this, ID_WXCOMBOBOXHOTKEYLIST, "", wxPoint(169, 17), wxSize(53, 21), 0,
                       nullptr, wxCB_READONLY, wxDefaultValidator, "WxComboBoxHotkeyList");
    platform::GrowToBestSize(WxComboBoxHotkeyList);
    m_hotkeySizer->Add(WxComboBoxHotkeyList, centred);
}

void SnippleEditorDlg::CreateButtonGroup()
{
    m_buttonSizer = platform::AddGroup(this, m_topSizer, "", wxHORIZONTAL, platform::Centred(2));
    // Each button goes into m_buttonSizer after the one before, so they show as Clear, Delete,
    // Save.
    const auto addButton =
        [this](wxWindowID id, const wxPoint& pos, const wxString& name, const wxString& tip)
    { return platform::AddPictureButton(this, m_buttonSizer, id, pos, name, tip, 2); };
    WxBitmapButtonClearSnipple = addButton(ID_WXBITMAPBUTTONCLEARSNIPPLE, wxPoint(7, 17),
                                           "WxBitmapButtonClearSnipple", "Clear Snipple");
    WxBitmapButtonDeleteSnipple = addButton(ID_WXBITMAPBUTTONDELETESNIPPLE, wxPoint(43, 17),
                                            "WxBitmapButtonDeleteSnipple", "Delete Snipple");
    WxBitmapButtonSaveSnipple = addButton(ID_WXBITMAPBUTTONSAVESNIPPLE, wxPoint(79, 17),
                                          "WxBitmapButtonSaveSnipple", "Save Snipple");
}

void SnippleEditorDlg::LoadButtonPictures()
{
    EnsureImageHandlers();
    m_deleteImage = LoadArchiveImage(kArchive, "ResZip/Icon/Delete.png");
    m_clearImage = LoadArchiveImage(kArchive, "ResZip/Icon/Clear.png");
    m_saveImage = LoadArchiveImage(kArchive, "ResZip/Icon/Save.png");

    SetLoadedPicture(WxBitmapButtonDeleteSnipple, m_deleteImage);
    SetLoadedPicture(WxBitmapButtonSaveSnipple, m_saveImage);
    SetLoadedPicture(WxBitmapButtonClearSnipple, m_clearImage);
}

int SnippleEditorDlg::ShowEditor(int uid)
{
    // FillKeyList appends on every call; since ShowEditor destroys the dialog, it runs once per
    // dialog.
    FillKeyList();
    // Set even when loading fails, so Delete still acts on this uid.
    m_uid = uid;
    if (uid != 0)
        LoadSnipple(uid);

    const int result = ShowModal();
    // The dialog is destroyed here, so it must not be used after ShowEditor returns.
    Destroy();
    return result;
}

void SnippleEditorDlg::FillKeyList()
{
    // An empty entry puts the empty value that LoadSnipple and Clear may set among the read-only
    // choices.
    WxComboBoxHotkeyList->Append("");
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        WxComboBoxHotkeyList->Append(wxString(letter));
    for (char digit = '0'; digit <= '9'; ++digit)
        WxComboBoxHotkeyList->Append(wxString(digit));
    WxComboBoxHotkeyList->Append("");
}

void SnippleEditorDlg::LoadSnipple(int uid)
{
    SnippleDatabase* database = ActiveDatabase();
    wxString title, hotkey, text;
    // With no active database or no such row, the fields stay empty.
    if (!database || !database->SelectSnipple(uid, title, hotkey, text))
        return;

    WxEditSnippleTitle->SetValue(title);
    WxEditSnippleText->SetValue(text);

    wxHotkey registry;
    const int modifiers = registry.GetHotkeyModifiers(hotkey);
    const wxString key = registry.GetHotkeyKey(hotkey);

    // All three boxes are cleared first, so each ends up matching its bit in modifiers.
    WxCheckBoxShiftHotkey->SetValue(false);
    WxCheckBoxCtrlHotkey->SetValue(false);
    WxCheckBoxAltHotkey->SetValue(false);
    if (modifiers & wxMOD_SHIFT)
        WxCheckBoxShiftHotkey->SetValue(true);
    if (modifiers & wxMOD_CONTROL)
        WxCheckBoxCtrlHotkey->SetValue(true);
    if (modifiers & wxMOD_ALT)
        WxCheckBoxAltHotkey->SetValue(true);

    WxComboBoxHotkeyList->SetValue(key);
}

void SnippleEditorDlg::OnClose(wxCloseEvent&)
{
    // Closing never saves; ShowEditor then answers 0.
    EndModal(0);
}

void SnippleEditorDlg::WxEditSnippleTextUpdated(wxCommandEvent&) {}

void SnippleEditorDlg::WxBitmapButtonDeleteSnippleClick(wxCommandEvent&)
{
    SnippleDatabase* database = ActiveDatabase();
    // Only a successful delete ends the dialog; on failure it stays open behind the message, so
    // the user can try again or close it.
    if (database && database->DeleteSnipple(m_uid))
    {
        EndModal(1);
        return;
    }
    wxMessageBox("Unable to delete Snipple", "Velquor", wxICON_EXCLAMATION | wxSTAY_ON_TOP, this);
}

void SnippleEditorDlg::WxBitmapButtonClearSnippleClick(wxCommandEvent&)
{
    // Only the fields are emptied: nothing is written, and m_uid keeps pointing at the loaded row.
    WxEditSnippleTitle->Clear();
    WxEditSnippleText->Clear();
    WxCheckBoxShiftHotkey->SetValue(false);
    WxCheckBoxCtrlHotkey->SetValue(false);
    WxCheckBoxAltHotkey->SetValue(false);
    WxComboBoxHotkeyList->SetValue("");
}

// clang-format off
wxBEGIN_EVENT_TABLE(SnippleEditorDlg, wxDialog)
    EVT_CLOSE(SnippleEditorDlg::OnClose)
    EVT_TEXT(ID_WXEDITSNIPPLETEXT, SnippleEditorDlg::WxEditSnippleTextUpdated)
    EVT_BUTTON(ID_WXBITMAPBUTTONSAVESNIPPLE, SnippleEditorDlg::WxBitmapButtonSaveSnippleClick)
    EVT_BUTTON(ID_WXBITMAPBUTTONDELETESNIPPLE, SnippleEditorDlg::WxBitmapButtonDeleteSnippleClick)
    EVT_BUTTON(ID_WXBITMAPBUTTONCLEARSNIPPLE, SnippleEditorDlg::WxBitmapButtonClearSnippleClick)
wxEND_EVENT_TABLE()
// clang-format on
