// The general settings in the registry, the settings page (its first group
// is built with the database files), and the window transparency.
#include "app/VelquorFrm.h"

#include "app/BrowserLauncher.h"
#include "platform/Autostart.h"
#include "platform/ControlBuilders.h"
#include "platform/RegistryKey.h"
#include "platform/RegistryKeyPaths.h"

#include <wx/log.h>
#include <wx/stdpaths.h>

namespace
{
// The choices of the transparency box in index order, with the window alpha
// each gives.
struct TransparencyStep
{
    // Each label is the text shown in the transparency box, and its alpha is the percentage of 255
    // with the fraction dropped: 0.75 × 255 = 191.25 gives 191, 0.5 × 255 gives 127, 0.25 × 255
    // gives 63.
    const char* choice;
    int alpha;
};
const TransparencyStep kTransparencySteps[] = {
    {"100% Opaque", 255}, {"75% Opaque", 191}, {"50% Opaque", 127}, {"25% Opaque", 63}};

// A missing value answers its default and writes nothing; a missing key is
// created and gets the default, so that later runs read the same.
bool ReadSetting(const wxString& name, long defaultValue)
{
    // wxLogNull silences wx log messages for this scope, so a failed registry call does not reach
    // the user as a log message.
    wxLogNull noLog;
    RegistryKey key(kProductKey);
    long value = defaultValue;
    if (key.Exists())
    {
        // An absent or unreadable value leaves the default as the answer.
        if (!key.QueryValue(name, &value))
            value = defaultValue;
    }
    else if (key.Create())
    {
        // The default is written only when the key was just created; if creation fails, the
        // default is still returned and nothing is stored.
        key.SetValue(name, value);
    }
    // Any nonzero stored number counts as on, so a stored 2 reads as true.
    return value != 0;
}

// Creates the product key on the first write. Returns false if the key can neither be found nor
// created, and otherwise whatever SetValue reports.
bool WriteSetting(const wxString& name, long value)
{
    wxLogNull noLog;
    RegistryKey key(kProductKey);
    if (!key.Exists() && !key.Create())
        return false;
    return key.SetValue(name, value);
}

} // namespace

// The defaults are off for starting with the session and for starting minimized, and on for
// staying on top, hiding on close and links in notes.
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

// Each writer stores the long it is given as it is; the click handlers pass event.GetInt(), which
// is 1 for a checked box and 0 for a cleared one.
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

// Works only in a run key that already exists, so nothing is created there. Setting writes the
// data wrapped in double quotes, which keeps a path with spaces as one command. Clearing deletes
// the value and returns true regardless of what the deletion reports.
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
    // The entry is named Velquor and holds the full path of the running executable.
    SetRunValue("Velquor", wxStandardPaths::Get().GetExecutablePath(), set);
}

void VelquorFrm::CreateSettingsPage()
{
    WxPanelSettings = platform::AddPanelPage(WxAuiNotebook1, ID_WXPANELSETTINGS, wxPoint(10, 8),
                                             wxSize(325, 404), "Settings");
    m_settingsPageSizer = platform::SetVerticalSizer(WxPanelSettings);
    // The groups stack on the page sizer in call order. The transparency row must come after
    // CreateGeneralGroup, because it adds itself to m_settingsGroupSizer, which that call sets.
    CreateDatabaseGroup();
    CreateGeneralGroup();
    CreateTransparencyRow();
    CreateUpdatesGroup();
}

void VelquorFrm::CreateGeneralGroup()
{
    m_settingsGroupSizer =
        platform::AddGroup(WxPanelSettings, m_settingsPageSizer, "General Settings", wxVERTICAL,
                           platform::Expanding(0, 2));
    WxCheckBoxShowOnStartup =
        platform::AddCheckBox(WxPanelSettings, m_settingsGroupSizer, ID_WXCHECKBOXSHOWONSTARTUP,
                              "Show Velquor on startup", wxPoint(75, 17), wxSize(102, 24),
                              "WxCheckBoxShowOnStartup", platform::Expanding(0, 2));
    WxCheckBoxMinimiseOnStartup =
        platform::AddCheckBox(WxPanelSettings, m_settingsGroupSizer, ID_WXCHECKBOXMINIMISEONSTARTUP,
                              "Minimise Velquor on startup", wxPoint(65, 45), wxSize(122, 14),
                              "WxCheckBoxMinimiseOnStartup", platform::Expanding(0, 2));
    WxCheckBoxStayOnTop =
        platform::AddCheckBox(WxPanelSettings, m_settingsGroupSizer, ID_WXCHECKBOXSTAYONTOP,
                              "Show Velquor on above all other Windows", wxPoint(78, 63),
                              wxSize(97, 14), "WxCheckBoxStayOnTop", platform::Expanding(0, 2));
    WxCheckBoxExitOnClose =
        platform::AddCheckBox(WxPanelSettings, m_settingsGroupSizer, ID_WXCHECKBOXEXITONCLOSE,
                              "Hide Velquor on using \"Close\" [X] button", wxPoint(65, 81),
                              wxSize(122, 17), "WxCheckBoxExitOnClose", platform::Expanding(0, 2));
    WxCheckBoxActivateNotesURL = platform::AddCheckBox(
        WxPanelSettings, m_settingsGroupSizer, ID_WXCHECKBOXACTIVATENOTESURL,
        "Activate URL in Notes as hyperlink", wxPoint(80, 102), wxSize(93, 20),
        "WxCheckBoxActivateNotesURL", platform::Expanding(1, 2));
}

void VelquorFrm::CreateTransparencyRow()
{
    m_transparencySizer = new wxBoxSizer(wxHORIZONTAL);
    m_settingsGroupSizer->Add(m_transparencySizer, 0, wxALL, 0);

    WxStaticTextWindowTransparency = new wxStaticText(
        WxPanelSettings, ID_WXSTATICTEXTWINDOWTRANSPARENCY, "Window Transparency : ", wxPoint(2, 4),
        wxDefaultSize, 0, "WxStaticTextWindowTransparency");
    m_transparencySizer->Add(WxStaticTextWindowTransparency, 0, wxALIGN_CENTER | wxALL, 2);

    wxArrayString choices;
    for (const TransparencyStep& step : kTransparencySteps)
        choices.Add(step.choice);
    // Because the choices are built from the table, a box index is also a table index, and
    // SetTransparencySelection and the selection handler rely on that. Read-only keeps typed text
    // out.
    WxComboBoxTransparencyRange = new wxComboBox(
        WxPanelSettings, ID_WXCOMBOBOXTRANSPARENCYRANGE, "100% Opaque", wxPoint(127, 2),
        wxSize(114, 21), choices, wxCB_READONLY, wxDefaultValidator, "WxComboBoxTransparencyRange");
    platform::GrowToBestSize(WxComboBoxTransparencyRange);
    m_transparencySizer->Add(WxComboBoxTransparencyRange, 0, wxALIGN_CENTER | wxALL, 2);
}

void VelquorFrm::CreateUpdatesGroup()
{
    m_updatesGroupSizer = platform::AddGroup(WxPanelSettings, m_settingsPageSizer, "Check Updates",
                                             wxHORIZONTAL, platform::Expanding(0, 2));
    WxButtonVelquorUpdates =
        platform::AddTextButton(WxPanelSettings, m_updatesGroupSizer, ID_WXBUTTONVELQUORUPDATES,
                                "Check updates on internet", wxPoint(10, 20), wxSize(200, 27),
                                "WxButtonVelquorUpdates", wxEmptyString, platform::Expanding(1, 5));
    WxButtonVelquorUpdates->SetForegroundColour(wxColour("BLUE"));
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
    // When several steps match, the last one wins, and an unknown alpha falls back to index 0. For
    // example, alpha 127 selects index 2 ("50% Opaque"), while 200 matches nothing and selects
    // "100% Opaque".
    int index = 0;
    for (size_t i = 0; i < WXSIZEOF(kTransparencySteps); ++i)
        if (kTransparencySteps[i].alpha == alpha)
            index = static_cast<int>(i);
    WxComboBoxTransparencyRange->SetSelection(index);
}

void VelquorFrm::WxComboBoxTransparencyRangeSelected(wxCommandEvent& WXUNUSED(event))
{
    const int index = WxComboBoxTransparencyRange->GetSelection();
    // GetSelection answers -1 when nothing is selected. That case, index 0 and any index past the
    // table all give 255; index 3 gives 63.
    int alpha = kTransparencySteps[0].alpha;
    if (index > 0 && index < static_cast<int>(WXSIZEOF(kTransparencySteps)))
        alpha = kTransparencySteps[index].alpha;
    SetTransparent(alpha);
}

void VelquorFrm::WxButtonVelquorUpdatesClick(wxCommandEvent& WXUNUSED(event))
{
    // The window is hidden first, and then the browser opens at m_websiteAddress.
    Show(false);
    LaunchBrowser(m_websiteAddress, 0);
}

void VelquorFrm::WxCheckBoxShowOnStartupClick(wxCommandEvent& event)
{
    // The run entry is changed before the setting is stored. The setting is written even when the
    // run key is missing and the entry could not be set.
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
    // Only the stay-on-top bit changes; every other style flag is kept as it was.
    long style = GetWindowStyleFlag();
    if (onTop)
        style |= wxSTAY_ON_TOP;
    else
        style &= ~wxSTAY_ON_TOP;
    SetWindowStyleFlag(style);
}

void VelquorFrm::WxCheckBoxStayOnTopClick(wxCommandEvent& event)
{
    // The style takes effect at once, and the choice is stored so that ApplySettingsBoxes restores
    // it at the next start.
    ApplyStayOnTop(event.GetInt());
    WriteShowOnTop(event.GetInt());
}

void VelquorFrm::WxCheckBoxExitOnCloseClick(wxCommandEvent& event)
{
    // Despite its name, this box stores the HideOnClose setting, as its label says.
    WriteHideOnClose(event.GetInt());
}

void VelquorFrm::WxCheckBoxActivateNotesURLClick(wxCommandEvent& event)
{
    WriteEnableNotesURL(event.GetInt());
}
