#pragma once

#include <wx/arrstr.h>
#include <wx/odcombo.h>

namespace platform
{
// An editable drop-down box whose items stay sorted without regard to case.
// Its list is drawn on demand from one array of strings, so a large item list
// costs no widget per item, and a refill sorts the items once instead of
// finding each one's place among those before it.
class SortedComboBox : public wxOwnerDrawnComboBox
{
public:
    SortedComboBox(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                   const wxSize& size, long style, const wxValidator& validator,
                   const wxString& name);

    // Lists the given items, sorted, in place of the ones there; the text
    // stays. The items are sorted where they are, sparing a copy of them all.
    void ReplaceItems(wxArrayString& items);
};
} // namespace platform
