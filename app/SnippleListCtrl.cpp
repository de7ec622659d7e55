#include "app/SnippleListCtrl.h"

namespace
{
const int kHotkeyPicture = 1;
const int kBlankPicture = 2;
} // namespace

SnippleListCtrl::SnippleListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, const wxString& name)
    : wxListCtrl(parent, id, pos, size, wxLC_REPORT | wxLC_VIRTUAL, wxDefaultValidator, name)
{
    m_even.SetBackgroundColour(*wxWHITE);
    m_odd.SetBackgroundColour(*wxLIGHT_GREY);
    m_lit.SetBackgroundColour(wxColour(255, 0, 0));
}

void SnippleListCtrl::ReplaceRows(std::vector<SnippleListRow> rows)
{
    // Emptied first, so that no selection or focus outlives the old rows.
    DeleteAllItems();
    m_rows = std::move(rows);
    m_highlighted = -1;
    SetItemCount(long(m_rows.size()));
    Refresh();
}

int SnippleListCtrl::RowUid(long row) const
{
    return IsRow(row) ? m_rows[size_t(row)].uid : 0;
}

long SnippleListCtrl::FindTitleStart(const wxString& text) const
{
    if (text.empty())
        return -1;
    const wxString wanted = text.Upper();
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        const wxString& title = m_rows[i].title;
        if (title.length() >= wanted.length() && title.Left(wanted.length()).Upper() == wanted)
            return long(i);
    }
    return -1;
}

void SnippleListCtrl::HighlightRow(long row)
{
    const long before = m_highlighted;
    m_highlighted = IsRow(row) ? row : -1;
    if (IsRow(before) && before != m_highlighted)
        RefreshItem(before);
    if (m_highlighted >= 0)
        RefreshItem(m_highlighted);
}

wxString SnippleListCtrl::OnGetItemText(long item, long column) const
{
    if (!IsRow(item))
        return wxString();
    const SnippleListRow& row = m_rows[size_t(item)];
    return column == 0 ? row.title : row.hotkey;
}

int SnippleListCtrl::OnGetItemImage(long item) const
{
    return IsRow(item) && !m_rows[size_t(item)].hotkey.empty() ? kHotkeyPicture : kBlankPicture;
}

wxItemAttr* SnippleListCtrl::OnGetItemAttr(long item) const
{
    if (item == m_highlighted)
        return &m_lit;
    return item % 2 == 0 ? &m_even : &m_odd;
}

bool SnippleListCtrl::IsRow(long row) const
{
    return row >= 0 && size_t(row) < m_rows.size();
}
