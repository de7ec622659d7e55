#pragma once

#include <wx/string.h>

// wx's UTF-8 decoder lets some byte sequences through as code points that are
// no Unicode character (past U+10FFFF, or surrogates); such a character can
// never be encoded again, and writing a text that holds one fails whole.
inline bool IsUnicodeScalar(wxUniChar c)
{
    const wxUint32 code = c.GetValue();
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

inline bool HoldsOnlyUnicode(const wxString& text)
{
    for (const wxUniChar c : text)
        if (!IsUnicodeScalar(c))
            return false;
    return true;
}
