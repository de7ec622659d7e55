#pragma once

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

class SnippleDatabase;

// The modal dialog that creates, changes or deletes one Snipple. It serves one
// use: ShowEditor runs it and destroys it.
class SnippleEditorDlg : public wxDialog
{
public:
    SnippleEditorDlg(wxWindow* parent, wxWindowID id = 1, const wxString& title = "Snipple Editor",
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxCAPTION | wxSTAY_ON_TOP | wxCLOSE_BOX | wxSYSTEM_MENU |
                                  wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER |
                                  wxDIALOG_NO_PARENT);
    virtual ~SnippleEditorDlg();

    // 1 after a successful Save or Delete, 0 when the user closed the dialog.
    int ShowEditor(int uid);

    void OnClose(wxCloseEvent& event);
    void WxEditSnippleTextUpdated(wxCommandEvent& event);
    void WxBitmapButtonSaveSnippleClick(wxCommandEvent& event);
    void WxBitmapButtonDeleteSnippleClick(wxCommandEvent& event);
    void WxBitmapButtonClearSnippleClick(wxCommandEvent& event);

    bool IsReservedHotkey(wxString hotkey);

    enum
    {
        ID_WXEDITSNIPPLETITLE = 1037,
        ID_WXCHECKBOXSHIFTHOTKEY = 1048,
        ID_WXCHECKBOXCTRLHOTKEY = 1049,
        ID_WXCHECKBOXALTHOTKEY = 1050,
        ID_WXCOMBOBOXHOTKEYLIST = 1051,
        ID_WXEDITSNIPPLETEXT = 1055,
        ID_WXBITMAPBUTTONCLEARSNIPPLE = 1093,
        ID_WXBITMAPBUTTONDELETESNIPPLE = 1094,
        ID_WXBITMAPBUTTONSAVESNIPPLE = 1095,
    };

    // Public like a designer form's controls, so that tests drive the real
    // dialog.
    wxTextCtrl* WxEditSnippleText;
    wxBitmapButton* WxBitmapButtonSaveSnipple;
    wxBitmapButton* WxBitmapButtonDeleteSnipple;
    wxBitmapButton* WxBitmapButtonClearSnipple;
    wxStaticBoxSizer* m_buttonSizer;
    wxComboBox* WxComboBoxHotkeyList;
    wxCheckBox* WxCheckBoxAltHotkey;
    wxCheckBox* WxCheckBoxCtrlHotkey;
    wxCheckBox* WxCheckBoxShiftHotkey;
    wxStaticBoxSizer* m_hotkeySizer;
    wxTextCtrl* WxEditSnippleTitle;
    wxStaticBoxSizer* m_titleSizer;
    wxBoxSizer* m_topSizer;
    wxBoxSizer* m_mainSizer;
    int m_uid;
    wxImage m_deleteImage;
    wxImage m_clearImage;
    wxImage m_saveImage;

private:
    void CreateGUIControls();
    void CreateTitleGroup();
    void CreateHotkeyGroup();
    void CreateButtonGroup();
    void LoadButtonPictures();

    void FillKeyList();
    void LoadSnipple(int uid);

    // Save's checks; each false stops the save and leaves the input as it is.
    bool CheckTitleLength(const wxString& title);
    wxString HotkeyFromControls() const;
    bool ConfirmHotkeyWithoutKey();
    bool IsFreeForThisSnipple(SnippleDatabase* database, const wxString& title,
                              const wxString& hotkey);
    void ShowWarning(const wxString& message);
    bool Store(SnippleDatabase* database, const wxString& title, const wxString& hotkey,
               const wxString& text);

    wxDECLARE_EVENT_TABLE();
};
