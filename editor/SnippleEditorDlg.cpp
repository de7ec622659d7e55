// Placeholder: the editor is being written.
#include "editor/SnippleEditorDlg.h"

wxBEGIN_EVENT_TABLE(SnippleEditorDlg, wxDialog)
wxEND_EVENT_TABLE()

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
void SnippleEditorDlg::CreateGUIControls() {}
int SnippleEditorDlg::ShowEditor(int) { Destroy(); return 0; }
void SnippleEditorDlg::OnClose(wxCloseEvent&) { EndModal(0); }
void SnippleEditorDlg::WxEditSnippleTextUpdated(wxCommandEvent&) {}
void SnippleEditorDlg::WxBitmapButtonSaveSnippleClick(wxCommandEvent&) {}
void SnippleEditorDlg::WxBitmapButtonDeleteSnippleClick(wxCommandEvent&) {}
void SnippleEditorDlg::WxBitmapButtonClearSnippleClick(wxCommandEvent&) {}
bool SnippleEditorDlg::IsReservedHotkey(wxString) { return false; }
