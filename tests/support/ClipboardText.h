#pragma once

#include <wx/string.h>

// The clipboard's plain text as another program would paste it;
// "<clipboard not open>" when it cannot be opened.
wxString ClipboardText();
