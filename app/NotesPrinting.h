#pragma once

#include <wx/html/htmprint.h>

#include <functional>

class wxPrintDialogData;

// Hands a printout and the print dialog's data to the printer: the printer
// shows the dialog and prints what the user chose there. Tests put a printer
// of their own in its place, so no dialog opens.
using NotesPrinterFunction =
    std::function<bool(wxWindow* parent, wxHtmlPrintout* printout, wxPrintDialogData& data)>;

// An empty function restores the system's printer.
void SetNotesPrinter(NotesPrinterFunction printer);

// HTML printing for a note page, under the product name with a page-number
// footer, whose print dialog opens with every page chosen: left alone, the
// dialog would offer only the first page, since the pages are counted only
// after it has closed.
class NotesPrinting : public wxHtmlEasyPrinting
{
public:
    using wxHtmlEasyPrinting::wxHtmlEasyPrinting;

protected:
    wxHtmlPrintout* CreatePrintout() override;
    bool DoPrint(wxHtmlPrintout* printout) override;
};
