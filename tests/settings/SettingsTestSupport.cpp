/*
 * Helpers shared by the settings tests. ClickCheckBox and ChooseTransparency set a control and
 * then dispatch the matching command event through it and pump events, so the frame's handlers run
 * as after a user action. StoredSetting and StoreSetting read and write values under one fixed
 * product key, with -1 for a value that cannot be read.
 */
#include "SettingsTestSupport.h"

#include "support/EventPump.h"

#include "platform/RegistryKey.h"

#include <gtest/gtest.h>
#include <wx/toplevel.h>

void ClickCheckBox(wxCheckBox* box, bool checked)
{
    box->SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(checked ? 1 : 0);
    box->HandleWindowEvent(event);
    PumpEvents();
}

void ChooseTransparency(wxComboBox* box, int index)
{
    box->SetSelection(index);
    wxCommandEvent event(wxEVT_COMBOBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(index);
    box->HandleWindowEvent(event);
    PumpEvents();
}

void ShowAndWait(wxTopLevelWindow* window)
{
    window->Show(true);
    ASSERT_TRUE(PumpUntil([&] { return window->IsShownOnScreen(); }));
    PumpEvents(50);
}

long StoredSetting(const char* name)
{
    long value = -1;
    if (!RegistryKey("HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar\\")
             .QueryValue(name, &value))
        return -1;
    return value;
}

void StoreSetting(const char* name, long value)
{
    RegistryKey key("HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar\\");
    key.Create();
    key.SetValue(name, value);
}
