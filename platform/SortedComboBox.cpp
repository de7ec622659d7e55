// The lookup box's item list, sorted once per refill.
#include "platform/SortedComboBox.h"

#include <algorithm>

namespace platform
{
SortedComboBox::SortedComboBox(wxWindow* parent, wxWindowID id, const wxString& value,
                               const wxPoint& pos, const wxSize& size, long style,
                               const wxValidator& validator, const wxString& name)
    : wxOwnerDrawnComboBox(parent, id, value, pos, size, wxArrayString(), style | wxCB_SORT,
                           validator, name)
{
}

void SortedComboBox::ReplaceItems(std::vector<wxString>& items)
{
    // Equal titles keep the order they came in.
    std::stable_sort(items.begin(), items.end(),
                     [](const wxString& a, const wxString& b) { return a.CmpNoCase(b) < 0; });

    // The box's own sorted insertion looks for each item's place from the top;
    // the popup takes the items in the order given.
    EnsurePopupControl();
    wxVListBoxComboPopup* popup = GetVListBoxComboPopup();
    popup->Clear();
    for (size_t i = 0; i < items.size(); ++i)
        popup->Insert(items[i], int(i));
}
} // namespace platform
