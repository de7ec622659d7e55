// The About page and the support values it shows.
#include "app/VelquorFrm.h"

#include "platform/ControlBuilders.h"

#include <limits>

namespace
{
// Replaced by FillAboutPage before the window is first shown.
const char* const kPlaceholderUrl = "https://www.example.com/";

// Makes a new 8-point underlined Swiss font on each call, one for each link; the true argument is
// the underline flag.
wxFont LinkFont()
{
    return wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, true,
                  "MS Sans Serif", wxFONTENCODING_DEFAULT);
}

// The number fields are int; the reader answers long and leaves the value
// alone when the text is no number or out of range. A long beyond int is
// out of range here too.
void ReadNumber(wxSirManager& reader, const wxString& key, int& field)
{
    // Starts from the field's own value, so a missing or unreadable key leaves the field as it
    // was. Example: where long is 64 bits, 3000000000 passes the reader but fails the range check,
    // and the field keeps its value; where long is 32 bits the check always passes.
    long number = field;
    reader.GetSirLong(key, &number);
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
        field = static_cast<int>(number);
}
} // namespace

// Builds the About tab: a nested notebook with one Version page, laid out as a band of logo and
// text above the licence box, which takes the rest of the height.
void VelquorFrm::CreateAboutPage()
{
    WxAuiNotebookAbout = new wxAuiNotebook(
        WxAuiNotebook1, ID_WXAUINOTEBOOKABOUT, wxPoint(4, 7), wxSize(338, 394),
        wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS);
    // false: the About tab is added without becoming the selected page.
    WxAuiNotebook1->AddPage(WxAuiNotebookAbout, "About", false);

    WxPanelVersion = platform::AddPanelPage(WxAuiNotebookAbout, ID_WXPANELVERSION, wxPoint(7, 8),
                                            wxSize(337, 401), "Version");
    m_aboutPageSizer = platform::SetVerticalSizer(WxPanelVersion);

    // wxEXPAND already centres; wx 3.2 rejects an alignment beside it in a
    // box sizer.
    m_aboutBandSizer = new wxBoxSizer(wxHORIZONTAL);
    m_aboutPageSizer->Add(m_aboutBandSizer, 0, wxEXPAND | wxALL, 1);

    WxStaticBitmapLogo = new wxStaticBitmap(WxPanelVersion, ID_WXSTATICBITMAPLOGO, wxNullBitmap,
                                            wxPoint(2, 2), wxSize(110, 103), 0, "staticBitmap");
    m_aboutBandSizer->Add(WxStaticBitmapLogo, 0, wxALIGN_CENTER | wxALL, 2);

    // Zero rows and one column: rows grow as items are added, stacking the four text lines in one
    // column of equal-height cells.
    m_aboutTextSizer = new wxGridSizer(0, 1, 0, 0);
    // Proportion 1 gives the text column all the band's width that the logo does not use.
    m_aboutBandSizer->Add(m_aboutTextSizer, 1, wxEXPAND | wxALL, 5);

    WxStaticTextProgramName =
        new wxStaticText(WxPanelVersion, ID_WXSTATICTEXTPROGRAMNAME, "ProgramName", wxPoint(11, 2),
                         wxDefaultSize, 0, "WxStaticTextProgramName");
    WxStaticTextProgramName->SetForegroundColour(wxColour(0, 0, 255));
    m_aboutTextSizer->Add(WxStaticTextProgramName, 0, wxEXPAND | wxALL, 2);

    WxStaticTextCopyright =
        new wxStaticText(WxPanelVersion, ID_WXSTATICTEXTCOPYRIGHT, "Copyright", wxPoint(21, 23),
                         wxDefaultSize, 0, "WxStaticTextCopyright");
    WxStaticTextCopyright->SetForegroundColour(wxColour(0, 0, 0));
    m_aboutTextSizer->Add(WxStaticTextCopyright, 0, wxEXPAND | wxALL, 2);

    // Both links point at kPlaceholderUrl until FillAboutPage sets their labels and URLs.
    WxHyperLinkCtrlEmailAddress = new wxHyperlinkCtrl(
        WxPanelVersion, ID_WXHYPERLINKCTRLEMAILADDRESS, "EmailAddress", kPlaceholderUrl,
        wxPoint(2, 44), wxSize(89, 17), wxHL_DEFAULT_STYLE, "WxHyperLinkCtrlEmailAddress");
    WxHyperLinkCtrlEmailAddress->SetFont(LinkFont());
    m_aboutTextSizer->Add(WxHyperLinkCtrlEmailAddress, 0, wxEXPAND | wxALL, 2);

    WxHyperLinkCtrlWebsiteAddress = new wxHyperlinkCtrl(
        WxPanelVersion, ID_WXHYPERLINKCTRLWEBSITEADDRESS, "Website", kPlaceholderUrl,
        wxPoint(2, 65), wxSize(89, 17), wxHL_DEFAULT_STYLE, "WxHyperLinkCtrlWebsiteAddress");
    WxHyperLinkCtrlWebsiteAddress->SetFont(LinkFont());
    m_aboutTextSizer->Add(WxHyperLinkCtrlWebsiteAddress, 0, wxEXPAND | wxALL, 2);

    // Read-only, yet it takes Tab and Enter itself, so these keys do not move the focus out of the
    // licence text.
    WxEditAboutLicences = new wxTextCtrl(
        WxPanelVersion, ID_WXEDITABOUTLICENCES, "", wxPoint(0, 109), wxSize(218, 131),
        wxTE_READONLY | wxTE_MULTILINE | wxTE_PROCESS_TAB | wxTE_PROCESS_ENTER, wxDefaultValidator,
        "WxEditAboutLicences");
    WxEditAboutLicences->SetBackgroundColour(wxColour("WHITE"));
    // No side flag: the licence fills the rest of the page up to its edges.
    m_aboutPageSizer->Add(WxEditAboutLicences, 1, wxEXPAND, 2);
}

// OnInit calls RegisterResourceArchive before it makes the frame, whose construction reaches this
// method, so the archive is registered before this memory: URL is read.
void VelquorFrm::LoadSupportInfo()
{
    m_sirManager.LoadFromUrl("memory:ResZip.zip#zip:ResZip/Support/Velquor.sir");
    m_sirManager.GetSirString("SIR0001", m_programName);
    // Major, minor and release come from keys SIR0002, SIR0003 and SIR0005; a bad value leaves the
    // field at the 0 the constructor set.
    ReadNumber(m_sirManager, "SIR0002", m_versionMajor);
    ReadNumber(m_sirManager, "SIR0003", m_versionMinor);
    ReadNumber(m_sirManager, "SIR0005", m_versionRelease);
    m_sirManager.GetSirString("SIR0007", m_rightsLine);
    m_sirManager.GetSirString("SIR0006", m_websiteAddress);
    m_sirManager.GetSirString("SIR0008", m_emailAddress);
    m_sirManager.GetSirString("SIR0009", m_licenceText);
}

// Writes to WxStatusBar1 and the About controls, so it may run only after CreateGUIControls has
// made them.
void VelquorFrm::FillAboutPage()
{
    wxString nameAndVersion;
    // Example: name Velquor with 2, 0 and 5 gives "Velquor 2.0.5", shown both on the About page
    // and in status field 0.
    nameAndVersion.Printf("%s %d.%d.%d", m_programName, m_versionMajor, m_versionMinor,
                          m_versionRelease);
    WxStaticTextProgramName->SetLabel(nameAndVersion);
    WxStatusBar1->SetStatusText(nameAndVersion, 0);
    WxStaticTextCopyright->SetLabel(m_rightsLine);
    WxHyperLinkCtrlEmailAddress->SetLabel(m_emailAddress);
    // The e-mail link gets a mailto: prefix so that it opens a mail client; the website address
    // serves as its own URL unchanged.
    WxHyperLinkCtrlEmailAddress->SetURL("mailto:" + m_emailAddress);
    WxHyperLinkCtrlWebsiteAddress->SetLabel(m_websiteAddress);
    WxHyperLinkCtrlWebsiteAddress->SetURL(m_websiteAddress);
    WxEditAboutLicences->SetValue(m_licenceText);
}
