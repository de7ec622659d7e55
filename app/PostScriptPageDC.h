#pragma once

#include <wx/dc.h>

typedef struct _cairo cairo_t;

// A device context that draws through cairo onto a PostScript page of a
// fixed size in points. Unlike the library's PostScript DC it keeps every
// Unicode character of the text.
class PostScriptPageDC : public wxDC
{
public:
    PostScriptPageDC(cairo_t* cairo, int width, int height);
};
