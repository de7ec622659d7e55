// The lookup box's item list, sorted once per refill.
#include "platform/SortedComboBox.h"

#include <algorithm>
#include <numeric>

namespace
{
// The items' places in the order that CmpNoCase gives them, equal ones in
// the order they came in. Each item is folded once, not at every comparison.
std::vector<size_t> CaseFreeOrder(const std::vector<wxString>& items)
{
    std::vector<wxString> folded;
    folded.reserve(items.size());
    for (const wxString& item : items)
        folded.push_back(item.Lower());
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&folded](size_t a, size_t b) { return folded[a].compare(folded[b]) < 0; });
    return order;
}
} // namespace

namespace platform
{
SortedComboBox::SortedComboBox(wxWindow* parent, wxWindowID id, const wxString& value,
                               const wxPoint& pos, const wxSize& size, long style,
                               const wxValidator& validator, const wxString& name)
    : wxOwnerDrawnComboBox(parent, id, value, pos, size, wxArrayString(), style | wxCB_SORT,
                           validator, name)
{
}

void SortedComboBox::ReplaceItems(const std::vector<wxString>& items)
{
    wxArrayString sorted;
    sorted.Alloc(items.size());
    for (const size_t i : CaseFreeOrder(items))
        sorted.Add(items[i]);

    // The box's own sorted insertion looks for each item's place from the top,
    // and the popup's Insert reads the box's text for every item. Populate
    // takes them all at once, in the order given while the box is not marked
    // sorted (it would sort them again, with regard to case).
    EnsurePopupControl();
    wxVListBoxComboPopup* popup = GetVListBoxComboPopup();
    popup->Clear();
    const long style = GetWindowStyleFlag();
    SetWindowStyleFlag(style & ~wxCB_SORT);
    popup->Populate(sorted);
    SetWindowStyleFlag(style);
    if (popup->IsCreated())
        popup->wxVListBox::SetItemCount(sorted.size());
}
} // namespace platform
