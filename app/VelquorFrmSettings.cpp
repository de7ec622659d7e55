// The general settings in the registry, the settings page's second and third
// groups, and the window transparency.
#include "app/VelquorFrm.h"

#include "app/BrowserLauncher.h"
#include "platform/Autostart.h"
#include "platform/RegistryKey.h"
#include "platform/RegistryKeyPaths.h"

#include <wx/log.h>
#include <wx/stdpaths.h>

namespace
{
// Centring says nothing where the item expands, and the library rejects the
// pair, so expanding items take no alignment.
const int kExpandFlags = wxEXPAND | wxALL;

// The choices of the transparency box in index order, with the window alpha
// each gives.
struct TransparencyStep
{
    const char* choice;
    int alpha;
};
const TransparencyStep kTransparencySteps[] = {
    {"100% Opaque", 255}, {"75% Opaque", 191}, {"50% Opaque", 127}, {"25% Opaque", 63}};

// A missing value answers its default and writes nothing; a missing key is
// created and gets the default, so that later runs read the same.
bool ReadSetting(const wxString& name, long defaultValue)
{
    wxLogNull noLog;
    RegistryKey key(kProductKey);
    long value = defaultValue;
    if (key.Exists())
    {
        if (!key.QueryValue(name, &value))
            value = defaultValue;
    }
    else if (key.Create())
    {
        key.SetValue(name, value);
    }
    return value != 0;
}

bool WriteSetting(const wxString& name, long value)
{
    wxLogNull noLog;
    RegistryKey key(kProductKey);
    if (!key.Exists() && !key.Create())
        return false;
    return key.SetValue(name, value);
}

// The sizes given at creation are too small for GTK's check marks and combo
// text; the sizers get at least what the control needs.
void KeepReadable(wxWindow* control)
{
    wxSize size = control->GetSize();
    size.IncTo(control->GetBestSize());
    control->SetMinSize(size);
}

void CreateTransparencyRow(VelquorFrm& frame)
{
    frame.m_transparencySizer = new wxBoxSizer(wxHORIZONTAL);
    frame.m_settingsGroupSizer->Add(frame.m_transparencySizer, 0, wxALL, 0);

    frame.WxStaticTextWindowTransparency =
        new wxStaticText(frame.WxPanelSettings, VelquorFrm::ID_WXSTATICTEXTWINDOWTRANSPARENCY,
                         "Window Transparency : ", wxPoint(2, 4), wxDefaultSize, 0,
                         "WxStaticTextWindowTransparency");
    frame.m_transparencySizer->Add(frame.WxStaticTextWindowTransparency, 0, wxALIGN_CENTER | wxALL,
                                   2);

    wxArrayString choices;
    for (const TransparencyStep& step : kTransparencySteps)
        choices.Add(step.choice);
    frame.WxComboBoxTransparencyRange =
        new wxComboBox(frame.WxPanelSettings, VelquorFrm::ID_WXCOMBOBOXTRANSPARENCYRANGE,
                       "100% Opaque", wxPoint(127, 2), wxSize(114, 21), choices, wxCB_READONLY,
                       wxDefaultValidator, "WxComboBoxTransparencyRange");
    KeepReadable(frame.WxComboBoxTransparencyRange);
    frame.m_transparencySizer->Add(frame.WxComboBoxTransparencyRange, 0, wxALIGN_CENTER | wxALL, 2);
}

void CreateUpdatesGroup(VelquorFrm& frame)
{
    wxStaticBox* updatesBox = new wxStaticBox(frame.WxPanelSettings, wxID_ANY, "Check Updates",
                                              wxDefaultPosition, wxDefaultSize, 0, "groupBox");
    frame.m_updatesGroupSizer = new wxStaticBoxSizer(updatesBox, wxHORIZONTAL);
    frame.m_settingsPageSizer->Add(frame.m_updatesGroupSizer, 0, kExpandFlags, 2);

    frame.WxButtonVelquorUpdates = new wxButton(
        frame.WxPanelSettings, VelquorFrm::ID_WXBUTTONVELQUORUPDATES, "Check updates on internet",
        wxPoint(10, 20), wxSize(200, 27), 0, wxDefaultValidator, "WxButtonVelquorUpdates");
    frame.WxButtonVelquorUpdates->SetForegroundColour(wxColour("BLUE"));
    frame.m_updatesGroupSizer->Add(frame.WxButtonVelquorUpdates, 1, kExpandFlags, 5);
}
} // namespace

bool VelquorFrm::ReadAutoStartUp()
{
    return ReadSetting("AutoStartUp", 0);
}
bool VelquorFrm::ReadStartMinimized()
{
    return ReadSetting("StartMinimized", 0);
}
bool VelquorFrm::ReadShowOnTop()
{
    return ReadSetting("ShowOnTop", 1);
}
bool VelquorFrm::ReadHideOnClose()
{
    return ReadSetting("HideOnClose", 1);
}
bool VelquorFrm::ReadEnableNotesURL()
{
    return ReadSetting("EnableNotesURL", 1);
}

bool VelquorFrm::WriteAutoStartUp(long value)
{
    return WriteSetting("AutoStartUp", value);
}
bool VelquorFrm::WriteStartMinimized(long value)
{
    return WriteSetting("StartMinimized", value);
}
bool VelquorFrm::WriteShowOnTop(long value)
{
    return WriteSetting("ShowOnTop", value);
}
bool VelquorFrm::WriteHideOnClose(long value)
{
    return WriteSetting("HideOnClose", value);
}
bool VelquorFrm::WriteEnableNotesURL(long value)
{
    return WriteSetting("EnableNotesURL", value);
}

bool VelquorFrm::SetRunValue(const wxString& valueName, const wxString& data, bool set)
{
    wxLogNull noLog;
    RegistryKey key(kRunKey);
    if (!key.Exists())
        return false;
    if (set)
        return key.SetValue(valueName, "\"" + data + "\"");
    key.DeleteValue(valueName);
    return true;
}

void VelquorFrm::SetStartWithWindows(bool set)
{
    SetRunValue("Velquor", wxStandardPaths::Get().GetExecutablePath(), set);
}

void VelquorFrm::CreateSettingsGroups()
{
    wxStaticBox* settingsBox = new wxStaticBox(WxPanelSettings, wxID_ANY, "General Settings",
                                               wxDefaultPosition, wxDefaultSize, 0, "groupBox");
    m_settingsGroupSizer = new wxStaticBoxSizer(settingsBox, wxVERTICAL);
    m_settingsPageSizer->Add(m_settingsGroupSizer, 0, kExpandFlags, 2);

    WxCheckBoxShowOnStartup = new wxCheckBox(
        WxPanelSettings, ID_WXCHECKBOXSHOWONSTARTUP, "Show Velquor on startup", wxPoint(75, 17),
        wxSize(102, 24), 0, wxDefaultValidator, "WxCheckBoxShowOnStartup");
    KeepReadable(WxCheckBoxShowOnStartup);
    m_settingsGroupSizer->Add(WxCheckBoxShowOnStartup, 0, kExpandFlags, 2);

    WxCheckBoxMinimiseOnStartup = new wxCheckBox(
        WxPanelSettings, ID_WXCHECKBOXMINIMISEONSTARTUP, "Minimise Velquor on startup",
        wxPoint(65, 45), wxSize(122, 14), 0, wxDefaultValidator, "WxCheckBoxMinimiseOnStartup");
    KeepReadable(WxCheckBoxMinimiseOnStartup);
    m_settingsGroupSizer->Add(WxCheckBoxMinimiseOnStartup, 0, kExpandFlags, 2);

    WxCheckBoxStayOnTop = new wxCheckBox(
        WxPanelSettings, ID_WXCHECKBOXSTAYONTOP, "Show Velquor on above all other Windows",
        wxPoint(78, 63), wxSize(97, 14), 0, wxDefaultValidator, "WxCheckBoxStayOnTop");
    KeepReadable(WxCheckBoxStayOnTop);
    m_settingsGroupSizer->Add(WxCheckBoxStayOnTop, 0, kExpandFlags, 2);

    WxCheckBoxExitOnClose = new wxCheckBox(
        WxPanelSettings, ID_WXCHECKBOXEXITONCLOSE, "Hide Velquor on using \"Close\" [X] button",
        wxPoint(65, 81), wxSize(122, 17), 0, wxDefaultValidator, "WxCheckBoxExitOnClose");
    KeepReadable(WxCheckBoxExitOnClose);
    m_settingsGroupSizer->Add(WxCheckBoxExitOnClose, 0, kExpandFlags, 2);

    WxCheckBoxActivateNotesURL = new wxCheckBox(
        WxPanelSettings, ID_WXCHECKBOXACTIVATENOTESURL, "Activate URL in Notes as hyperlink",
        wxPoint(80, 102), wxSize(93, 20), 0, wxDefaultValidator, "WxCheckBoxActivateNotesURL");
    KeepReadable(WxCheckBoxActivateNotesURL);
    m_settingsGroupSizer->Add(WxCheckBoxActivateNotesURL, 1, kExpandFlags, 2);

    CreateTransparencyRow(*this);
    CreateUpdatesGroup(*this);
}

// Setting a box sends no event, so nothing is written and the style stays.
void VelquorFrm::ApplySettingsBoxes()
{
    Autostart::RemoveAbandonedEntries();
    WxCheckBoxShowOnStartup->SetValue(ReadAutoStartUp());
    WxCheckBoxExitOnClose->SetValue(ReadHideOnClose());
    WxCheckBoxActivateNotesURL->SetValue(ReadEnableNotesURL());
    WxCheckBoxMinimiseOnStartup->SetValue(ReadStartMinimized());
    WxCheckBoxStayOnTop->SetValue(ReadShowOnTop());
    // Created on top; a stored "off" takes that back before the first show.
    if (!WxCheckBoxStayOnTop->GetValue())
        ApplyStayOnTop(false);
}

void VelquorFrm::SetTransparencySelection(int alpha)
{
    int index = 0;
    for (size_t i = 0; i < WXSIZEOF(kTransparencySteps); ++i)
        if (kTransparencySteps[i].alpha == alpha)
            index = static_cast<int>(i);
    WxComboBoxTransparencyRange->SetSelection(index);
}

void VelquorFrm::WxComboBoxTransparencyRangeSelected(wxCommandEvent& WXUNUSED(event))
{
    const int index = WxComboBoxTransparencyRange->GetSelection();
    int alpha = kTransparencySteps[0].alpha;
    if (index > 0 && index < static_cast<int>(WXSIZEOF(kTransparencySteps)))
        alpha = kTransparencySteps[index].alpha;
    SetTransparent(alpha);
}

void VelquorFrm::WxButtonVelquorUpdatesClick(wxCommandEvent& WXUNUSED(event))
{
    Show(false);
    LaunchBrowser(m_websiteAddress, 0);
}

void VelquorFrm::WxCheckBoxShowOnStartupClick(wxCommandEvent& event)
{
    SetStartWithWindows(event.GetInt() != 0);
    WriteAutoStartUp(event.GetInt());
}

void VelquorFrm::WxCheckBoxMinimiseOnStartupClick(wxCommandEvent& event)
{
    WriteStartMinimized(event.GetInt());
}

// The window manager moves the window above the others, or back among them,
// as soon as the style changes.
void VelquorFrm::ApplyStayOnTop(bool onTop)
{
    long style = GetWindowStyleFlag();
    if (onTop)
        style |= wxSTAY_ON_TOP;
    else
        style &= ~wxSTAY_ON_TOP;
    SetWindowStyleFlag(style);
}

void VelquorFrm::WxCheckBoxStayOnTopClick(wxCommandEvent& event)
{
    ApplyStayOnTop(event.GetInt());
    WriteShowOnTop(event.GetInt());
}

void VelquorFrm::WxCheckBoxExitOnCloseClick(wxCommandEvent& event)
{
    WriteHideOnClose(event.GetInt());
}

void VelquorFrm::WxCheckBoxActivateNotesURLClick(wxCommandEvent& event)
{
    WriteEnableNotesURL(event.GetInt());
}
