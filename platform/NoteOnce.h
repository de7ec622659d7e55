#pragma once

#include <wx/string.h>

namespace platform
{
// Writes text as one line to standard error the first time it is noted in
// this run. For what is worth a trace but not a word to the user: the GUI
// log would open a box, and a reload or a keymap change would repeat it.
void NoteOnce(const wxString& text);
} // namespace platform
