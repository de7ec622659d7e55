#pragma once

#include <wx/string.h>

#include <ostream>

// Lets GoogleTest print wx strings as text in its failure messages.
inline void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_str() << '"';
}
