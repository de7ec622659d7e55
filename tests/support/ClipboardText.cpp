/*
 * Reads the clipboard's text through wx, answering empty when the clipboard holds no text.
 */
#include "support/ClipboardText.h"

#include <wx/clipbrd.h>

wxString ClipboardText()
{
    wxString text;
    if (!wxTheClipboard->Open())
        return "<clipboard not open>";
    wxTextDataObject data;
    if (wxTheClipboard->GetData(data))
        text = data.GetText();
    wxTheClipboard->Close();
    return text;
}
