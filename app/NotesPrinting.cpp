#include "app/NotesPrinting.h"

#include <wx/cmndata.h>
#include <wx/print.h>

namespace
{
bool PrintOnSystemPrinter(wxWindow* parent, wxHtmlPrintout* printout, wxPrintDialogData& data)
{
    wxPrinter printer(&data);
    if (!printer.Print(parent, printout, true))
        return false;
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

bool NotesPrinting::DoPrint(wxHtmlPrintout* printout)
{
    wxPrintDialogData data(*GetPrintData());
    data.SetAllPages(true);
    if (!Printer()(GetParentWindow(), printout, data))
        return false;
    *GetPrintData() = data.GetPrintData();
    return true;
}
