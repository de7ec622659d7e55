/*
 * Prints note HTML through the library's easy-printing class, with two changes: a printout whose
 * selected page range spans every page, and a printer function that tests can replace.
 * CreatePrintout builds that printout with the shared header, footer and stored margins. DoPrint
 * hands a copy of the stored print data, set to all pages, to the current printer. It keeps the
 * user's dialog choices only when printing succeeds.
 */
#include "app/NotesPrinting.h"

#include "app/NotesPrintout.h"

#include <wx/cmndata.h>
#include <wx/print.h>

namespace
{
// Its page range is always the whole document: before the pages are counted
// the library's own answer is the first page alone, and the print dialog
// would choose just that.
class WholeDocumentPrintout : public wxHtmlPrintout
{
public:
    using wxHtmlPrintout::wxHtmlPrintout;

    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override
    {
        // The base call fills in the page bounds first, so the selection can then be widened to
        // them.
        wxHtmlPrintout::GetPageInfo(minPage, maxPage, selPageFrom, selPageTo);
        *selPageFrom = *minPage;
        *selPageTo = *maxPage;
    }
};

bool PrintOnSystemPrinter(wxWindow* parent, wxHtmlPrintout* printout, wxPrintDialogData& data)
{
    wxPrinter printer(&data);
    if (!printer.Print(parent, printout, true))
        return false;
    // Copies back what the user chose in the dialog, so DoPrint can store it.
    data = printer.GetPrintDialogData();
    return true;
}

NotesPrinterFunction& Printer()
{
    static NotesPrinterFunction printer = PrintOnSystemPrinter;
    return printer;
}
} // namespace

void SetNotesPrinter(NotesPrinterFunction printer)
{
    Printer() = printer ? std::move(printer) : NotesPrinterFunction(PrintOnSystemPrinter);
}

wxHtmlPrintout* NotesPrinting::CreatePrintout()
{
    auto* printout = new WholeDocumentPrintout(GetName());
    printout->SetHeader(NotesPrintout::Header(), wxPAGE_ALL);
    printout->SetFooter(NotesPrintout::Footer(), wxPAGE_ALL);
    printout->SetMargins(*GetPageSetupData());
    return printout;
}

bool NotesPrinting::DoPrint(wxHtmlPrintout* printout)
{
    wxPrintDialogData data(*GetPrintData());
    data.SetAllPages(true);
    if (!Printer()(GetParentWindow(), printout, data))
        return false;
    *GetPrintData() = data.GetPrintData();
    return true;
}
