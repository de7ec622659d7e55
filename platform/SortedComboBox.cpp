// The lookup box's item list, sorted once per refill.
#include "platform/SortedComboBox.h"

#include "platform/SortedComboPopup.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

namespace
{
// The items' places in the order that CmpNoCase gives them, equal ones in
// the order they came in. Each item is folded once, not at every comparison,
// into one buffer that is given back whole.
std::vector<size_t> CaseFreeOrder(const wxArrayString& items)
{
    std::vector<size_t> starts(1, 0);
    starts.reserve(items.size() + 1);
    for (const wxString& item : items)
        starts.push_back(starts.back() + item.length());
    std::wstring folded(starts.back(), L'\0');
    for (size_t n = 0; n < items.size(); ++n)
    {
        const wchar_t* chars = items[n].wc_str();
        for (size_t i = 0; i < items[n].length(); ++i)
            folded[starts[n] + i] = wchar_t(wxTolower(chars[i]));
    }
    const auto key = [&](size_t item)
    { return std::wstring_view(folded.data() + starts[item], starts[item + 1] - starts[item]); };
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&key](size_t a, size_t b) { return key(a) < key(b); });
    return order;
}

// Puts items[order[i]] at place i, swapping, so that no item is copied.
void Arrange(wxArrayString& items, std::vector<size_t> order)
{
    for (size_t i = 0; i < order.size(); ++i)
    {
        // Follow the cycle through i; every place done points at itself.
        size_t place = i;
        while (order[place] != i)
        {
            const size_t from = order[place];
            items[place].swap(items[from]);
            order[place] = place;
            place = from;
        }
        order[place] = place;
    }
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
    SetPopupControl(new SortedComboPopup);
}

void SortedComboBox::ReplaceItems(wxArrayString& items)
{
    Arrange(items, CaseFreeOrder(items));

    // The box's own sorted insertion looks for each item's place from the top.
    EnsurePopupControl();
    static_cast<SortedComboPopup*>(GetVListBoxComboPopup())->ReplaceAll(items);
}
} // namespace platform
