#pragma once

#include "support/ClipboardText.h"
#include "support/FrameFixture.h"

#include <wx/string.h>

#include <vector>

struct SeedSnipple
{
    wxString title;
    wxString hotkey;
    wxString text;
};

// A main window over an active database file that holds the given Snipples,
// in that order (so uids 1, 2, 3 ...), with the list loaded.
class SnippleListFixture : public FrameFixture
{
protected:
    VelquorFrm* CreateFrameWith(const std::vector<SeedSnipple>& snipples);
};
