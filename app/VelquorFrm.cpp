/*
 * Builds and runs the main frame. The constructor sets every control pointer to null and hands
 * over to CreateGUIControls. That method makes the AUI-managed central notebook, lets the page
 * builders fill it, and adds the status bar and the dialog factories. It then sizes and centres
 * the window and loads the hotkey, support text, pictures, active database and settings in a fixed
 * order. Closing either hides the frame, which ShowRestored can bring back, or ends the program,
 * as the hide-on-close setting says. The destructor detaches the AUI manager before the frame
 * goes.
 */
#include "app/VelquorFrm.h"

#include "app/VelquorFrmIcons.h"
#include "platform/WindowOpacity.h"
#include "shared/ArchiveImage.h"

#include <wx/app.h>

wxTextCtrl* g_notesPages[26] = {};
bool g_hotkeyBusy = false;

// clang-format off
wxBEGIN_EVENT_TABLE(VelquorFrm, wxFrame)
    EVT_CLOSE(VelquorFrm::OnClose)
    EVT_BUTTON(ID_WXBUTTONVELQUORUPDATES, VelquorFrm::WxButtonVelquorUpdatesClick)
    EVT_COMBOBOX(ID_WXCOMBOBOXTRANSPARENCYRANGE, VelquorFrm::WxComboBoxTransparencyRangeSelected)
    EVT_CHECKBOX(ID_WXCHECKBOXACTIVATENOTESURL, VelquorFrm::WxCheckBoxActivateNotesURLClick)
    EVT_CHECKBOX(ID_WXCHECKBOXEXITONCLOSE, VelquorFrm::WxCheckBoxExitOnCloseClick)
    EVT_CHECKBOX(ID_WXCHECKBOXSTAYONTOP, VelquorFrm::WxCheckBoxStayOnTopClick)
    EVT_CHECKBOX(ID_WXCHECKBOXMINIMISEONSTARTUP, VelquorFrm::WxCheckBoxMinimiseOnStartupClick)
    EVT_CHECKBOX(ID_WXCHECKBOXSHOWONSTARTUP, VelquorFrm::WxCheckBoxShowOnStartupClick)
    EVT_BUTTON(ID_WXBUTTONEXPORTDATABASE, VelquorFrm::WxButtonExportDatabaseClick)
    EVT_BUTTON(ID_WXBUTTONIMPORTDATABASE, VelquorFrm::WxButtonImportDatabaseClick)
    EVT_BUTTON(ID_WXBUTTONSELECTDATABASE, VelquorFrm::WxButtonSelectDatabaseClick)
    EVT_BUTTON(ID_WXBUTTONNEWDATABASE, VelquorFrm::WxButtonNewDatabaseClick)
    EVT_AUINOTEBOOK_PAGE_CHANGED(ID_WXAUINOTEBOOKNOTES, VelquorFrm::WxAuiNotebookNotesPageChanged)
    EVT_BUTTON(ID_WXBITMAPBUTTONSAVE, VelquorFrm::WxBitmapButtonSaveClick)
    EVT_BUTTON(ID_WXBITMAPBUTTONCLEARMYNOTES, VelquorFrm::WxBitmapButtonClearMyNotesClick)
    EVT_BUTTON(ID_WXBITMAPBUTTONCOPYMYNOTES, VelquorFrm::WxBitmapButtonCopyMyNotesClick)
    EVT_BUTTON(ID_WXBITMAPBUTTONNOTESPRINT, VelquorFrm::WxBitmapButtonNotesPrintClick)
    EVT_BUTTON(ID_WXBITMAPBUTTONCOLOURMYNOTES, VelquorFrm::WxBitmapButtonColourMyNotesClick)
    EVT_LIST_ITEM_SELECTED(ID_WXLISTCTRLVELQUOR, VelquorFrm::WxListCtrlVelquorSelected)
    EVT_LIST_ITEM_ACTIVATED(ID_WXLISTCTRLVELQUOR, VelquorFrm::WxListCtrlVelquorActivated)
    EVT_COMBOBOX(ID_WXCOMBOBOXLOOKUP, VelquorFrm::WxComboBoxLookupSelected)
    EVT_TEXT(ID_WXCOMBOBOXLOOKUP, VelquorFrm::WxComboBoxLookupUpdated)
    EVT_TEXT_ENTER(ID_WXCOMBOBOXLOOKUP, VelquorFrm::WxComboBoxLookupEnter)
    EVT_BUTTON(ID_WXBITMAPBUTTONDELETE, VelquorFrm::WxBitmapButtonDeleteClick)
    EVT_BUTTON(ID_WXBITMAPBUTTONMODIFY, VelquorFrm::WxBitmapButtonModifyClick)
    EVT_BUTTON(ID_WXBITMAPBUTTONNEWSNIPPLE, VelquorFrm::WxBitmapButtonNewSnippleClick)
    EVT_AUINOTEBOOK_ALLOW_DND(ID_WXAUINOTEBOOK1, VelquorFrm::WxAuiNotebook1AllowDnd)
wxEND_EVENT_TABLE()
// clang-format on

VelquorFrm::VelquorFrm(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, "frame"), WxAuiManager1(nullptr),
      WxStatusBar1(nullptr), WxPanelVelquor(nullptr), m_listPageSizer(nullptr),
      m_listButtonSizer(nullptr), WxBitmapButtonNewSnipple(nullptr), WxBitmapButtonModify(nullptr),
      WxStaticLineList(nullptr), WxBitmapButtonDelete(nullptr), m_lookupSizer(nullptr),
      WxStaticBitmapLookup(nullptr), WxComboBoxLookup(nullptr), m_listSizer(nullptr),
      WxListCtrlVelquor(nullptr), WxPanelNotes(nullptr), m_notesPageSizer(nullptr),
      m_notesButtonSizer(nullptr), WxBitmapButtonColourMyNotes(nullptr),
      WxBitmapButtonNotesPrint(nullptr), WxStaticLineNotes1(nullptr),
      WxBitmapButtonCopyMyNotes(nullptr), WxBitmapButtonClearMyNotes(nullptr),
      WxStaticLineNotes2(nullptr), WxBitmapButtonSave(nullptr), WxAuiNotebookNotes(nullptr),
      WxPanelSettings(nullptr), m_settingsPageSizer(nullptr), m_databaseGroupSizer(nullptr),
      m_databaseRow1Sizer(nullptr), WxStaticTextVelquorDatabase(nullptr),
      WxComboBoxVelquorDatabase(nullptr), m_databaseRow2Sizer(nullptr),
      WxButtonNewDatabase(nullptr), WxButtonSelectDatabase(nullptr), WxStaticLineDatabase(nullptr),
      WxButtonImportDatabase(nullptr), WxButtonExportDatabase(nullptr),
      m_settingsGroupSizer(nullptr), WxCheckBoxShowOnStartup(nullptr),
      WxCheckBoxMinimiseOnStartup(nullptr), WxCheckBoxStayOnTop(nullptr),
      WxCheckBoxExitOnClose(nullptr), WxCheckBoxActivateNotesURL(nullptr),
      m_transparencySizer(nullptr), WxStaticTextWindowTransparency(nullptr),
      WxComboBoxTransparencyRange(nullptr), m_updatesGroupSizer(nullptr),
      WxButtonVelquorUpdates(nullptr), WxAuiNotebookAbout(nullptr), WxPanelVersion(nullptr),
      m_aboutPageSizer(nullptr), m_aboutBandSizer(nullptr), WxStaticBitmapLogo(nullptr),
      m_aboutTextSizer(nullptr), WxStaticTextProgramName(nullptr), WxStaticTextCopyright(nullptr),
      WxHyperLinkCtrlEmailAddress(nullptr), WxHyperLinkCtrlWebsiteAddress(nullptr),
      WxEditAboutLicences(nullptr), WxAuiNotebook1(nullptr), m_snippleCount(0),
      m_imageList(nullptr), m_versionMajor(0), m_versionMinor(0), m_versionRelease(0),
      m_selectedUid(0), m_notesPage(0)
{
    CreateGUIControls();
}

VelquorFrm::~VelquorFrm()
{
    // The manager must let go of the window before the window goes.
    if (WxAuiManager1)
    {
        WxAuiManager1->UnInit();
        delete WxAuiManager1;
    }
    // Deleting a null pointer does nothing, so this also holds when no image list was ever made.
    delete m_imageList;
}

void VelquorFrm::CreateGUIControls()
{
    EnsureImageHandlers();
    // The manager takes charge of this frame's client area; it must exist before AddPane, and the
    // destructor must UnInit it.
    WxAuiManager1 = new wxAuiManager(this, wxAUI_MGR_DEFAULT);

    WxAuiNotebook1 = new wxAuiNotebook(this, ID_WXAUINOTEBOOK1, wxPoint(3, 6), wxSize(359, 440),
                                       wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE |
                                           wxAUI_NB_SCROLL_BUTTONS | wxAUI_NB_WINDOWLIST_BUTTON);
    // The notebook is the centre pane, so it fills the frame, and the manager will not shrink it
    // below 289 by 193 pixels.
    WxAuiManager1->AddPane(WxAuiNotebook1, wxAuiPaneInfo()
                                               .Name("WxAuiNotebook1_Pane")
                                               .Caption("WxAuiNotebook1")
                                               .CentrePane()
                                               .Layer(0)
                                               .Row(0)
                                               .Position(0)
                                               .MinSize(289, 193));

    // CreateAboutPage adds its notebook as a page of WxAuiNotebook1, so the main notebook must be
    // made before the builders run.
    CreateListPage();
    CreateNotesPage();
    CreateSettingsPage();
    CreateAboutPage();

    WxStatusBar1 = new wxStatusBar(this, ID_WXSTATUSBAR1, wxSTB_DEFAULT_STYLE, "statusBar");
    // Each dialog only gets a factory here; the lambdas capture this, so whatever they make is
    // parented to the frame.
    WxOpenFileDialog1.MakeWith([this] { return MakeDatabaseFileDialog(wxFD_OPEN); });
    WxColourDialog1.MakeWith([this] { return new wxColourDialog(this); });
    WxSaveFileDialog1.MakeWith([this] { return MakeDatabaseFileDialog(wxFD_SAVE); });
    SetStatusBar(WxStatusBar1);
    SetTitle("Velquor");
    SetIcon(VelquorWindowIcon());
    // Centre below moves the window to the middle of the screen, so only the 390 by 495 size of
    // this call lasts, not the 8, 8 position.
    SetSize(8, 8, 390, 495, wxSIZE_AUTO);
    Centre(wxBOTH);
    // Applies the pane layout once every page is added and the frame is sized; until Update runs
    // the pane settings above are not shown.
    WxAuiManager1->Update();

    // The argument is the unregister flag: false registers the show hotkey.
    RegisterShowHotkey(false);
    // Only reads values into members; the About controls keep their initial texts until
    // FillAboutPage copies the values over.
    LoadSupportInfo();
    // LoadImages makes the 26 note pages and the list's columns, so it must come before
    // LoadActiveDatabase, which fills the list and the notes.
    LoadImages();
    LoadActiveDatabase();
    ApplySettingsBoxes();
}

wxFileDialog* VelquorFrm::MakeDatabaseFileDialog(long style)
{
    // No default folder or file name; the filter is the one wildcard both database dialogs share.
    return new wxFileDialog(this, "Choose a file", "", "", DatabaseFileWildcard(), style,
                            wxDefaultPosition, wxDefaultSize, "filedlg");
}

void VelquorFrm::OnClose(wxCloseEvent& WXUNUSED(event))
{
    // The event is neither vetoed nor skipped: the frame is not destroyed here but either hidden,
    // staying alive with the program, or ended with the whole program by wxExit.
    if (ReadHideOnClose())
        Show(false);
    else
        wxExit();
}

void VelquorFrm::ShowRestored()
{
    Show(true);
    // The window has no minimise box, but window managers minimise it anyway.
    if (IsIconized())
        Iconize(false);
    // Raise comes after showing, so a window that was already visible behind others also comes to
    // the front.
    Raise();
}

// Allow is never called, so a tab dragged from this notebook is refused by any other notebook it
// is dropped on.
void VelquorFrm::WxAuiNotebook1AllowDnd(wxAuiNotebookEvent& WXUNUSED(event)) {}

bool VelquorFrm::SetTransparent(wxByte alpha)
{
    // alpha uses wx's scale: 0 is fully transparent, 255 opaque.
    return platform::SetWindowOpacity(this, alpha);
}
