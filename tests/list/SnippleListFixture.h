#pragma once

#include "support/ClipboardText.h"
#include "support/FrameFixture.h"

#include <wx/string.h>

#include <functional>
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
    // The same with count Snipples made by snipple(0 ... count - 1), written
    // in one transaction, as a large library would be.
    VelquorFrm* CreateFrameWith(int count, const std::function<SeedSnipple(int)>& snipple);
    // Runs SQL on the active file through a connection of its own, as another
    // program would; ?1 is bound to the blob given.
    void ChangeFileAsAnotherProgram(const char* sql, const std::string& blob = "");
};
