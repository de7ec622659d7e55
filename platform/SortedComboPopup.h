#pragma once

#include <wx/odcombo.h>

namespace platform
{
// The drop-down list of SortedComboBox: takes a whole list of items in one
// call, its array sized first (a growing wxArrayString copies every string it
// holds) and without the look at the box's text that each Insert takes.
class SortedComboPopup : public wxVListBoxComboPopup
{
public:
    // The items, in the order given, in place of those there.
    void ReplaceAll(const wxArrayString& items);
};
} // namespace platform
