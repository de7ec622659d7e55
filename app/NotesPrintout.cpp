#include "app/NotesPrintout.h"

#include <wx/cmndata.h>
#include <wx/generic/printps.h>
#include <wx/html/htmprint.h>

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
    escaped.Replace("&", "&amp;");
    escaped.Replace("<", "&lt;");
    escaped.Replace(">", "&gt;");
    wxString html = wxString::Format("<HTML><BODY>%s</BODY></HTML>", escaped);
    html.Replace("\n", "<br>");
    return html;
}

bool NotesPrintout::RenderToPostScript(const wxString& html, const wxString& path)
{
    wxHtmlPrintout printout(Name());
    printout.SetHtmlText(html, wxEmptyString, true);
    printout.SetHeader(Header(), wxPAGE_ALL);
    printout.SetFooter(Footer(), wxPAGE_ALL);

    wxPrintData printData;
    printData.SetFilename(path);
    printData.SetPrintMode(wxPRINT_MODE_FILE);
    wxPrintDialogData dialogData(printData);
    // Without a dialog nobody picks the range; the printer stops after the
    // last page that exists.
    dialogData.SetMinPage(1);
    dialogData.SetMaxPage(9999);
    dialogData.SetFromPage(1);
    dialogData.SetToPage(9999);

    wxPostScriptPrinter printer(&dialogData);
    return printer.Print(nullptr, &printout, false);
}
