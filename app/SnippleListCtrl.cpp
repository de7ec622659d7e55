/*
 * Keeps the Snipple rows in a deque and answers the virtual list's requests for text, image and
 * colour by index. Replacing the rows also rebuilds one buffer of upper-cased titles with their
 * start offsets, which FindTitleStart scans for a prefix. Focus, selection and deselection events
 * schedule one deferred check per burst. The check compares the current selection with the last
 * one seen, and when rows were newly added it sends a selected event for the last of them, unless
 * the control already reported that row.
 */
#include "app/SnippleListCtrl.h"

#include <algorithm>
#include <cwchar>

namespace
{
const int kHotkeyPicture = 1;
const int kBlankPicture = 2;

// Folds characters as wxString::Upper does; the ASCII ones, of which most
// titles are made, from a table filled by the same folding.
class UpperFolder
{
public:
    UpperFolder()
    {
        for (wchar_t c = 0; c < kAscii; ++c)
            m_ascii[c] = wchar_t(wxToupper(c));
    }
    wchar_t operator()(wchar_t c) const
    {
        // Negative values, where wchar_t is signed, and codes from 128 up take the library call.
        return c >= 0 && c < kAscii ? m_ascii[c] : wchar_t(wxToupper(c));
    }

private:
    static constexpr wchar_t kAscii = 128;
    wchar_t m_ascii[kAscii];
};

// The last row of after, in list order, that before does not hold; -1 when
// there is none. Both are ascending.
long LastNewRow(const std::vector<long>& before, const std::vector<long>& after)
{
    // Walks after from its end, so the first row missing from before is the highest new one; e.g.
    // before {2,3} and after {2,3,4,5} give 5.
    for (auto row = after.rbegin(); row != after.rend(); ++row)
        if (!std::binary_search(before.begin(), before.end(), *row))
            return *row;
    return -1;
}
} // namespace

SnippleListCtrl::SnippleListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, const wxString& name)
    : wxListCtrl(parent, id, pos, size, wxLC_REPORT | wxLC_VIRTUAL, wxDefaultValidator, name)
{
    m_even.SetBackgroundColour(*wxWHITE);
    m_odd.SetBackgroundColour(*wxLIGHT_GREY);
    m_lit.SetBackgroundColour(wxColour(255, 0, 0));
    Bind(wxEVT_LIST_ITEM_FOCUSED, &SnippleListCtrl::OnSelectionChanging, this);
    Bind(wxEVT_LIST_ITEM_SELECTED, &SnippleListCtrl::OnSelectionChanging, this);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &SnippleListCtrl::OnSelectionChanging, this);
}

void SnippleListCtrl::ReplaceRows(std::deque<SnippleListRow> rows)
{
    // Emptied first, so that no selection or focus outlives the old rows.
    DeleteAllItems();
    m_rows = std::move(rows);
    m_highlighted = -1;
    m_selectedBefore.clear();
    m_reportedRow = -1;
    FoldTitles();
    // A virtual list learns its size only from this count; it then fetches each drawn row through
    // the OnGet overrides.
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
    const size_t length = wanted.length();
    const wchar_t* folded = m_foldedTitles.data();
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        const size_t start = m_foldedStarts[i];
        // m_foldedStarts holds one more entry than there are rows, so i + 1 is always valid and
        // the difference is the title's length. A title shorter than the text is skipped before
        // wmemcmp could read into the next title.
        if (m_foldedStarts[i + 1] - start >= length &&
            std::wmemcmp(folded + start, wanted.wc_str(), length) == 0)
            return long(i);
    }
    return -1;
}

void SnippleListCtrl::FoldTitles()
{
    const UpperFolder upper;
    size_t total = 0;
    for (const SnippleListRow& row : m_rows)
        total += row.title.length();
    m_foldedTitles.resize(total);
    // Starts at 0 and gains each title's end offset, so n rows give n + 1 offsets; e.g. titles
    // "ab" and "c" give {0, 2, 3}.
    m_foldedStarts.assign(1, 0);
    m_foldedStarts.reserve(m_rows.size() + 1);
    wchar_t* folded = &m_foldedTitles[0];
    for (const SnippleListRow& row : m_rows)
    {
        const wchar_t* chars = row.title.wc_str();
        for (size_t i = 0; i < row.title.length(); ++i)
            *folded++ = upper(chars[i]);
        m_foldedStarts.push_back(size_t(folded - m_foldedTitles.data()));
    }
}

void SnippleListCtrl::HighlightRow(long row)
{
    const long before = m_highlighted;
    // An index outside the rows clears the highlight.
    m_highlighted = IsRow(row) ? row : -1;
    // Only rows whose colour changed are redrawn: the old row if it differs, and the new one.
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
    // Column 0 shows the title; any other column shows the hotkey.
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

void SnippleListCtrl::OnSelectionChanging(wxListEvent& event)
{
    event.Skip();
    // The event that SendSelected raises passes through here too; returning keeps it from
    // scheduling another check or overwriting the reported row.
    if (m_sendingSelected)
        return;
    if (event.GetEventType() == wxEVT_LIST_ITEM_SELECTED)
        m_reportedRow = event.GetIndex();
    // A range changes the selection after the focus event, within the same
    // click or key: it is looked at once the control is done with them.
    if (!m_rangeCheckDue)
    {
        m_rangeCheckDue = true;
        // The check runs after the control has finished the current click or key, and the flag
        // keeps it to one per burst.
        CallAfter(&SnippleListCtrl::ReportRangeEnd);
    }
}

void SnippleListCtrl::ReportRangeEnd()
{
    m_rangeCheckDue = false;
    std::vector<long> selected = SelectedRows();
    const long last = LastNewRow(m_selectedBefore, selected);
    // Stored whether or not an event is sent, so the next check compares against this selection.
    m_selectedBefore = std::move(selected);
    const long reported = m_reportedRow;
    m_reportedRow = -1;
    // E.g. with {2} selected, Shift+click on 5 selects {2,3,4,5} and last is 5; if the control
    // already sent a selected event for 5, nothing more is sent.
    if (last >= 0 && last != reported)
        SendSelected(last);
}

std::vector<long> SnippleListCtrl::SelectedRows() const
{
    std::vector<long> rows;
    // wxLIST_NEXT_ALL walks upward by index, so the rows come out ascending, as the binary search
    // in LastNewRow needs.
    for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(row);
    return rows;
}

void SnippleListCtrl::SendSelected(long row)
{
    wxListEvent event(wxEVT_LIST_ITEM_SELECTED, GetId());
    event.SetEventObject(this);
    event.m_itemIndex = row;
    event.m_item.SetId(row);
    // The flag is set only while the handlers run synchronously inside ProcessEvent, which keeps
    // this event out of OnSelectionChanging.
    m_sendingSelected = true;
    GetEventHandler()->ProcessEvent(event);
    m_sendingSelected = false;
}
