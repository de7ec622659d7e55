#pragma once

#include <wx/listctrl.h>

#include <deque>
#include <string>
#include <vector>

struct SnippleListRow
{
    int uid;
    wxString title;
    wxString hotkey;
};

// The Snipple list: a report list that keeps its rows in one place and hands
// the control only the rows it draws. A filled list control measures the text
// of every cell it holds, which made a large library slow to start.
//
// A virtual list sends no selected event for the rows that Shift+click or
// Shift+arrow add to the selection. The list makes up for it with one selected
// event for the last row in list order that such a range newly selected: the
// row whose event a filled list would have sent last.
class SnippleListCtrl : public wxListCtrl
{
public:
    SnippleListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                    const wxString& name);

    // Shows these rows in place of the ones before: none chosen, none lit.
    void ReplaceRows(std::deque<SnippleListRow> rows);
    // The uid of the row shown at this index, 0 outside the list.
    int RowUid(long row) const;
    // The first row whose title begins with the text, case ignored; -1 when
    // none does or there is no text.
    long FindTitleStart(const wxString& text) const;
    // Lights one row red (-1 for none); the others keep their alternating
    // white and light grey.
    void HighlightRow(long row);

private:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;
    bool IsRow(long row) const;
    void FoldTitles();

    void OnSelectionChanging(wxListEvent& event);
    void ReportRangeEnd();
    std::vector<long> SelectedRows() const;
    void SendSelected(long row);

    // A deque, as it grows without copying the rows (wxString has no move).
    std::deque<SnippleListRow> m_rows;
    // Every title folded to capitals, end to end, and where each begins (one
    // more entry for the end): the lookup reads them in one sweep.
    std::wstring m_foldedTitles;
    std::vector<size_t> m_foldedStarts{0};
    long m_highlighted = -1;
    // Handed out by OnGetItemAttr, which the control only reads.
    mutable wxItemAttr m_even, m_odd, m_lit;

    // The selection as last looked at, ascending; the row of the last
    // selected event the control sent since; whether a look is due.
    std::vector<long> m_selectedBefore;
    long m_reportedRow = -1;
    bool m_rangeCheckDue = false;
    bool m_sendingSelected = false;
};
