#pragma once

#include "app/LazyDialog.h"
#include "app/NotesRowMap.h"
#include "app/SnippleListCtrl.h"
#include "platform/SortedComboBox.h"
#include "shared/wxSirManager.h"

#include <wx/aui/aui.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/hyperlink.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

class SnippleDatabase;

// The 26 note pages "A" to "Z", index 0 to 25, filled once when they are made.
extern wxTextCtrl* g_notesPages[26];
// True while OnSnippleHotkey works; presses that arrive meanwhile are skipped.
extern bool g_hotkeyBusy;

// The main window: one notebook with the Snipple list, the notes, the
// settings with the database files, and the About page. Its methods are
// spread over one source file per page or concern (VelquorFrm*.cpp).
class VelquorFrm : public wxFrame
{
public:
    VelquorFrm(wxWindow* parent, wxWindowID id = 1, const wxString& title = "Velquor",
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                            wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
    virtual ~VelquorFrm();

    // wxGTK applies its own transparency only before the first Show; this one
    // works on a shown window too.
    bool SetTransparent(wxByte alpha) override;
    bool CanSetTransparent() override { return true; }

    // Settings (VelquorFrmSettings.cpp)
    bool ReadAutoStartUp();
    bool ReadStartMinimized();
    bool ReadShowOnTop();
    bool ReadHideOnClose();
    bool ReadEnableNotesURL();
    bool WriteAutoStartUp(long value);
    bool WriteStartMinimized(long value);
    bool WriteShowOnTop(long value);
    bool WriteHideOnClose(long value);
    bool WriteEnableNotesURL(long value);
    bool SetRunValue(const wxString& valueName, const wxString& data, bool set);
    void SetStartWithWindows(bool set);
    void SetTransparencySelection(int alpha);
    void ApplyStayOnTop(bool onTop);

    // Snipple list (VelquorFrmList.cpp)
    void LoadSnippleList();
    // Puts every row back to its alternating colour.
    void ColourListRows();
    void LookupSnipple();
    void CopyToClipboard(const wxString& text);

    // Hotkeys and pasting (VelquorFrmHotkeys.cpp)
    void RegisterShowHotkey(bool unregister);
    void OnShowHotkey(wxKeyEvent& event);
    void OnSnippleHotkey(wxKeyEvent& event);
    void ReleaseModifierKeys();
    void SendPasteKeys();
    // Notes (VelquorFrmNotes.cpp)
    void LoadNotes();
    // The note page the notes notebook shows as current; m_notesPage follows.
    wxTextCtrl* CurrentNotesPage();
    void ShowStoredNotes(const std::vector<StoredNote>& notes);

    // Database files (VelquorFrmDatabase.cpp)
    void OpenVelquorDatabase(const wxString& name, bool forceNew);
    void LoadActiveDatabase();
    void FillDatabaseList(wxString folder);
    // The Import and Export dialogs' filter.
    static const char* DatabaseFileWildcard();

    // About page and pictures (VelquorFrmAbout.cpp, VelquorFrmPictures.cpp)
    void LoadSupportInfo();
    void FillAboutPage();

    // Frame (VelquorFrm.cpp)
    // Shows the window, out of the window manager's minimised state too, and
    // brings it to the front.
    void ShowRestored();
    void OnClose(wxCloseEvent& event);
    void WxAuiNotebook1AllowDnd(wxAuiNotebookEvent& event);

    // List page handlers
    void WxListCtrlVelquorSelected(wxListEvent& event);
    void WxListCtrlVelquorActivated(wxListEvent& event);
    void WxComboBoxLookupSelected(wxCommandEvent& event);
    void WxComboBoxLookupUpdated(wxCommandEvent& event);
    void WxComboBoxLookupEnter(wxCommandEvent& event);
    void WxBitmapButtonDeleteClick(wxCommandEvent& event);
    void WxBitmapButtonModifyClick(wxCommandEvent& event);
    void WxBitmapButtonNewSnippleClick(wxCommandEvent& event);

    // Notes page handlers
    void WxAuiNotebookNotesPageChanged(wxAuiNotebookEvent& event);
    void WxBitmapButtonSaveClick(wxCommandEvent& event);
    void WxBitmapButtonClearMyNotesClick(wxCommandEvent& event);
    void WxBitmapButtonCopyMyNotesClick(wxCommandEvent& event);
    void WxBitmapButtonNotesPrintClick(wxCommandEvent& event);
    void WxBitmapButtonColourMyNotesClick(wxCommandEvent& event);
    void OnNotesUrl(wxTextUrlEvent& event);

    // Database page handlers
    void WxButtonExportDatabaseClick(wxCommandEvent& event);
    void WxButtonImportDatabaseClick(wxCommandEvent& event);
    void WxButtonSelectDatabaseClick(wxCommandEvent& event);
    void WxButtonNewDatabaseClick(wxCommandEvent& event);

    // Settings page handlers
    void WxButtonVelquorUpdatesClick(wxCommandEvent& event);
    void WxComboBoxTransparencyRangeSelected(wxCommandEvent& event);
    void WxCheckBoxActivateNotesURLClick(wxCommandEvent& event);
    void WxCheckBoxExitOnCloseClick(wxCommandEvent& event);
    void WxCheckBoxStayOnTopClick(wxCommandEvent& event);
    void WxCheckBoxMinimiseOnStartupClick(wxCommandEvent& event);
    void WxCheckBoxShowOnStartupClick(wxCommandEvent& event);

    enum
    {
        ID_WXAUINOTEBOOK1 = 16,
        ID_WXLISTCTRLVELQUOR = 102,
        ID_WXBITMAPBUTTONNEWSNIPPLE = 105,
        ID_WXBITMAPBUTTONMODIFY = 106,
        ID_WXSTATICLINELIST = 110,
        ID_WXBITMAPBUTTONDELETE = 111,
        ID_WXSTATICBITMAPLOOKUP = 66,
        ID_WXCOMBOBOXLOOKUP = 68,
        ID_WXPANELVELQUOR = 126,
        ID_WXPANELNOTES = 180,
        ID_WXBITMAPBUTTONCOPYMYNOTES = 184,
        ID_WXBITMAPBUTTONCLEARMYNOTES = 185,
        ID_WXBITMAPBUTTONCOLOURMYNOTES = 493,
        ID_WXSTATICLINENOTES1 = 495,
        ID_WXAUINOTEBOOKNOTES = 496,
        ID_WXSTATICLINENOTES2 = 498,
        ID_WXBITMAPBUTTONSAVE = 499,
        ID_WXBITMAPBUTTONNOTESPRINT = 716,
        ID_WXPANELSETTINGS = 515,
        ID_WXSTATICTEXTVELQUORDATABASE = 521,
        ID_WXCOMBOBOXVELQUORDATABASE = 527,
        ID_WXBUTTONSELECTDATABASE = 529,
        ID_WXBUTTONNEWDATABASE = 530,
        ID_WXBUTTONIMPORTDATABASE = 531,
        ID_WXBUTTONEXPORTDATABASE = 532,
        ID_WXSTATICLINEDATABASE = 533,
        ID_WXCHECKBOXSHOWONSTARTUP = 538,
        ID_WXBUTTONVELQUORUPDATES = 544,
        ID_WXCHECKBOXEXITONCLOSE = 635,
        ID_WXCHECKBOXMINIMISEONSTARTUP = 717,
        ID_WXCHECKBOXACTIVATENOTESURL = 719,
        ID_WXCHECKBOXSTAYONTOP = 727,
        ID_WXSTATICTEXTWINDOWTRANSPARENCY = 736,
        ID_WXCOMBOBOXTRANSPARENCYRANGE = 737,
        ID_WXSTATICBITMAPLOGO = 549,
        ID_WXSTATICTEXTPROGRAMNAME = 559,
        ID_WXSTATICTEXTCOPYRIGHT = 561,
        ID_WXHYPERLINKCTRLEMAILADDRESS = 562,
        ID_WXHYPERLINKCTRLWEBSITEADDRESS = 563,
        ID_WXAUINOTEBOOKABOUT = 564,
        ID_WXPANELVERSION = 566,
        ID_WXEDITABOUTLICENCES = 674,
        ID_WXSTATUSBAR1 = 726,
    };

    // Members shared by the pages. Public, like the controls of a designer
    // form, so that the tests can drive the real window.
    LazyDialog<wxFileDialog> WxSaveFileDialog1;
    LazyDialog<wxColourDialog> WxColourDialog1;
    LazyDialog<wxFileDialog> WxOpenFileDialog1;
    wxAuiManager* WxAuiManager1;
    wxStatusBar* WxStatusBar1;

    // Snipple list page
    wxPanel* WxPanelVelquor;
    wxBoxSizer* m_listPageSizer;
    wxBoxSizer* m_listButtonSizer;
    wxBitmapButton* WxBitmapButtonNewSnipple;
    wxBitmapButton* WxBitmapButtonModify;
    wxStaticLine* WxStaticLineList;
    wxBitmapButton* WxBitmapButtonDelete;
    wxBoxSizer* m_lookupSizer;
    wxStaticBitmap* WxStaticBitmapLookup;
    platform::SortedComboBox* WxComboBoxLookup;
    wxBoxSizer* m_listSizer;
    SnippleListCtrl* WxListCtrlVelquor;

    // Notes page
    wxPanel* WxPanelNotes;
    wxBoxSizer* m_notesPageSizer;
    wxBoxSizer* m_notesButtonSizer;
    wxBitmapButton* WxBitmapButtonColourMyNotes;
    wxBitmapButton* WxBitmapButtonNotesPrint;
    wxStaticLine* WxStaticLineNotes1;
    wxBitmapButton* WxBitmapButtonCopyMyNotes;
    wxBitmapButton* WxBitmapButtonClearMyNotes;
    wxStaticLine* WxStaticLineNotes2;
    wxBitmapButton* WxBitmapButtonSave;
    wxAuiNotebook* WxAuiNotebookNotes;

    // Settings page: database files
    wxPanel* WxPanelSettings;
    wxBoxSizer* m_settingsPageSizer;
    wxStaticBoxSizer* m_databaseGroupSizer;
    wxBoxSizer* m_databaseRow1Sizer;
    wxStaticText* WxStaticTextVelquorDatabase;
    wxComboBox* WxComboBoxVelquorDatabase;
    wxBoxSizer* m_databaseRow2Sizer;
    wxButton* WxButtonNewDatabase;
    wxButton* WxButtonSelectDatabase;
    wxStaticLine* WxStaticLineDatabase;
    wxButton* WxButtonImportDatabase;
    wxButton* WxButtonExportDatabase;

    // Settings page: general settings and updates
    wxStaticBoxSizer* m_settingsGroupSizer;
    wxCheckBox* WxCheckBoxShowOnStartup;
    wxCheckBox* WxCheckBoxMinimiseOnStartup;
    wxCheckBox* WxCheckBoxStayOnTop;
    wxCheckBox* WxCheckBoxExitOnClose;
    wxCheckBox* WxCheckBoxActivateNotesURL;
    wxBoxSizer* m_transparencySizer;
    wxStaticText* WxStaticTextWindowTransparency;
    wxComboBox* WxComboBoxTransparencyRange;
    wxStaticBoxSizer* m_updatesGroupSizer;
    wxButton* WxButtonVelquorUpdates;

    // About page
    wxAuiNotebook* WxAuiNotebookAbout;
    wxPanel* WxPanelVersion;
    wxBoxSizer* m_aboutPageSizer;
    wxBoxSizer* m_aboutBandSizer;
    wxStaticBitmap* WxStaticBitmapLogo;
    wxGridSizer* m_aboutTextSizer;
    wxStaticText* WxStaticTextProgramName;
    wxStaticText* WxStaticTextCopyright;
    wxHyperlinkCtrl* WxHyperLinkCtrlEmailAddress;
    wxHyperlinkCtrl* WxHyperLinkCtrlWebsiteAddress;
    wxTextCtrl* WxEditAboutLicences;

    wxAuiNotebook* WxAuiNotebook1;

    int m_snippleCount;

    wxImage m_addImage;
    wxImage m_modifyImage;
    wxImage m_deleteImage;
    wxImage m_clearImage;
    wxImage m_saveImage;
    wxImage m_copyImage;
    wxImage m_lookupImage;
    wxImage m_snippleImage;
    wxImage m_hotkeyImage;
    wxImage m_blankImage;
    wxImage m_colourImage;
    wxImage m_velquorImage;
    wxImage m_myNotesImage;
    wxImage m_settingsImage;
    wxImage m_aboutImage;
    wxImage m_printImage;

    wxImageList* m_imageList;
    wxSirManager m_sirManager;

    wxString m_programName;
    int m_versionMajor;
    int m_versionMinor;
    int m_versionRelease;
    wxString m_rightsLine;
    wxString m_websiteAddress;
    wxString m_emailAddress;
    wxString m_licenceText;

    int m_selectedUid;
    // Save All writes only over notes that were read from the active file.
    bool m_notesLoaded = false;
    NotesRowMap m_notesRows;
    int m_notesPage;
    wxString m_databaseFile;
    wxString m_databaseFolder;

private:
    void CreateGUIControls();
    // Page builders, called by CreateGUIControls in page order.
    void CreateListPage();
    void CreateNotesPage();
    // The settings page: the database files, the general settings with the
    // transparency, and the updates.
    void CreateSettingsPage();
    void CreateDatabaseGroup();
    void CreateGeneralGroup();
    void CreateTransparencyRow();
    void CreateUpdatesGroup();
    void CreateAboutPage();
    // The pictures, and the controls that are made after them: the 26 note
    // pages and the list's columns.
    void LoadImages();
    void CreateNotesPages();
    void ApplySettingsBoxes();
    // The export and import dialogs differ only in their style.
    wxFileDialog* MakeDatabaseFileDialog(long style);

    wxDECLARE_EVENT_TABLE();
};
