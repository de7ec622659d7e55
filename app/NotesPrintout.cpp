/*
 * Builds the HTML pieces of a printed note page and renders a printout straight into a PostScript
 * file through cairo. The footer's @PAGENUM@ and @PAGESCNT@ are placeholders that the HTML
 * printout fills in on each page. RenderToPostScript runs the library's print sequence by hand, on
 * a DC that draws onto a cairo PostScript surface.
 */
#include "app/NotesPrintout.h"

#include "app/PostScriptPageDC.h"

#include <wx/graphics.h>
#include <wx/prntbase.h>

#include <cairo-ps.h>
#include <cairo.h>

wxString NotesPrintout::Name()
{
    return wxString("Velquor") + wxUniChar(0x2122);
}

wxString NotesPrintout::Header()
{
    return Name() + "<hr>";
}

wxString NotesPrintout::Footer()
{
    return "<hr>Page:- @PAGENUM@/@PAGESCNT@";
}

wxString NotesPrintout::PageHtml(const wxString& text)
{
    wxString escaped = text;
    // Ampersands go first; escaping them afterwards would turn the entities made for < and > into
    // &amp;lt; and &amp;gt;.
    escaped.Replace("&", "&amp;");
    escaped.Replace("<", "&lt;");
    escaped.Replace(">", "&gt;");
    wxString html = wxString::Format("<HTML><BODY>%s</BODY></HTML>", escaped);
    // Done after escaping, so the inserted <br> tags are not escaped themselves.
    html.Replace("\n", "<br>");
    return html;
}

bool NotesPrintout::RenderToPostScript(wxPrintout& printout, int first, int last,
                                       const wxString& path)
{
    // A4 at 72 dots per inch, one dot per PostScript point.
    const int width = 595, height = 842;
    cairo_surface_t* surface = cairo_ps_surface_create(path.utf8_str(), width, height);
    cairo_t* cairo = cairo_create(surface);
    // cairo reports a failed create through the status rather than a null pointer, so the status
    // is checked before any drawing.
    bool printed = cairo_status(cairo) == CAIRO_STATUS_SUCCESS;
    if (printed)
    {
        PostScriptPageDC dc(cairo, width, height);
        printout.SetDC(&dc);
        // Every resolution is 72, so one logical unit is one point; 210 by 297 mm matches the page
        // in points.
        printout.SetPPIScreen(72, 72);
        printout.SetPPIPrinter(72, 72);
        printout.SetPageSizePixels(width, height);
        printout.SetPaperRectPixels(wxRect(0, 0, width, height));
        printout.SetPageSizeMM(210, 297);

        printout.OnPreparePrinting();
        printout.OnBeginPrinting();
        printed = printout.OnBeginDocument(first, last);
        for (int page = first; printed && page <= last && printout.HasPage(page); ++page)
        {
            printed = printout.OnPrintPage(page);
            // Pending drawing is flushed before cairo_show_page emits the page, so each page ends
            // with its own content.
            dc.GetGraphicsContext()->Flush();
            cairo_show_page(cairo);
        }
        printout.OnEndDocument();
        printout.OnEndPrinting();
        printout.SetDC(nullptr);
    }
    cairo_destroy(cairo);
    // Finishing writes the file out, and the surface status then also reports write errors that
    // drawing alone would not show.
    cairo_surface_finish(surface);
    printed = printed && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return printed;
}
