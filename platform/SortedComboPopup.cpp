#include "platform/SortedComboPopup.h"

namespace platform
{
void SortedComboPopup::ReplaceAll(const wxArrayString& items)
{
    Clear();
    m_strings.Alloc(items.size());
    // Populate sorts again, with regard to case, what a box marked sorted
    // gets; the items come sorted already.
    const long style = m_combo->GetWindowStyleFlag();
    m_combo->SetWindowStyleFlag(style & ~wxCB_SORT);
    Populate(items);
    m_combo->SetWindowStyleFlag(style);
    if (IsCreated())
        SetItemCount(items.size());
}
} // namespace platform
