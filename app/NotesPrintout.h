#pragma once

#include <wx/string.h>

class wxPrintout;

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
    // Prints the pages from first to last (as far as the printout has them)
    // into a PostScript file, without any dialog.
    static bool RenderToPostScript(wxPrintout& printout, int first, int last, const wxString& path);
};
