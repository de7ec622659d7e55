#pragma once

#include "support/FrameFixture.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/string.h>
#include <wx/toplevel.h>

// Drives the settings page as a user would: a click changes the box and then
// sends the event that the library would send.
void ClickCheckBox(wxCheckBox* box, bool checked);
void ChooseTransparency(wxComboBox* box, int index);
void ShowAndWait(wxTopLevelWindow* window);

// The five values of the product key, or -1 when one is missing.
long StoredSetting(const char* name);
void StoreSetting(const char* name, long value);
