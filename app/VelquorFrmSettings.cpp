// The general settings in the registry, the settings page's second and third
// groups, and the window transparency.
#include "app/VelquorFrm.h"

#include "platform/RegistryKey.h"

#include <wx/log.h>
#include <wx/stdpaths.h>

namespace
{
const char kProductKey[] = "HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar\\";
const char kRunKey[] = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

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
} // namespace

bool VelquorFrm::ReadAutoStartUp() { return ReadSetting("AutoStartUp", 0); }
bool VelquorFrm::ReadStartMinimized() { return ReadSetting("StartMinimized", 0); }
bool VelquorFrm::ReadShowOnTop() { return ReadSetting("ShowOnTop", 1); }
bool VelquorFrm::ReadHideOnClose() { return ReadSetting("HideOnClose", 1); }
bool VelquorFrm::ReadEnableNotesURL() { return ReadSetting("EnableNotesURL", 1); }

bool VelquorFrm::WriteAutoStartUp(long value) { return WriteSetting("AutoStartUp", value); }
bool VelquorFrm::WriteStartMinimized(long value) { return WriteSetting("StartMinimized", value); }
bool VelquorFrm::WriteShowOnTop(long value) { return WriteSetting("ShowOnTop", value); }
bool VelquorFrm::WriteHideOnClose(long value) { return WriteSetting("HideOnClose", value); }
bool VelquorFrm::WriteEnableNotesURL(long value) { return WriteSetting("EnableNotesURL", value); }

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

void VelquorFrm::CreateSettingsGroups() {}

void VelquorFrm::ApplySettingsBoxes()
{
    if (!WxCheckBoxShowOnStartup)
        return;
    WxCheckBoxShowOnStartup->SetValue(ReadAutoStartUp());
    WxCheckBoxExitOnClose->SetValue(ReadHideOnClose());
    WxCheckBoxActivateNotesURL->SetValue(ReadEnableNotesURL());
    WxCheckBoxMinimiseOnStartup->SetValue(ReadStartMinimized());
    WxCheckBoxStayOnTop->SetValue(ReadShowOnTop());
}

void VelquorFrm::SetTransparencySelection(int) {}
void VelquorFrm::WxButtonVelquorUpdatesClick(wxCommandEvent&) {}
void VelquorFrm::WxComboBoxTransparencyRangeSelected(wxCommandEvent&) {}
void VelquorFrm::WxCheckBoxActivateNotesURLClick(wxCommandEvent&) {}
void VelquorFrm::WxCheckBoxExitOnCloseClick(wxCommandEvent&) {}
void VelquorFrm::WxCheckBoxStayOnTopClick(wxCommandEvent&) {}
void VelquorFrm::WxCheckBoxMinimiseOnStartupClick(wxCommandEvent&) {}
void VelquorFrm::WxCheckBoxShowOnStartupClick(wxCommandEvent&) {}
