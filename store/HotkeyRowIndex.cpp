/*
 * Exact lookup of a hotkey text; rowid is written only when the text is found.
 */
#include "store/HotkeyRowIndex.h"

bool HotkeyRowIndex::Find(const wxString& hotkey, wxLongLong* rowid) const
{
    const auto row = m_rows.find(hotkey);
    if (row == m_rows.end())
        return false;
    *rowid = row->second;
    return true;
}
