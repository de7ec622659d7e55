#pragma once

#include <wx/string.h>

// What the notes page hands to the printer: one note page as HTML under the
// product name, with a page-number footer.
class NotesPrintout
{
public:
    // "Velquor" and the trademark sign; also the name of the print job.
    static wxString Name();
    static wxString Header();
    static wxString Footer();
    // The page's plain text as HTML that prints as it was typed: markup
    // characters are escaped and every line feed becomes a line break.
    static wxString PageHtml(const wxString& text);
    // Renders the HTML with header and footer as Print does, but through the
    // PostScript printer into a file and without any dialog.
    static bool RenderToPostScript(const wxString& html, const wxString& path);
};
