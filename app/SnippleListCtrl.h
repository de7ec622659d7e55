#pragma once

#include <wx/listctrl.h>

#include <vector>

struct SnippleListRow
{
    int uid;
    wxString title;
    wxString hotkey;
};

// The Snipple list: a report list that keeps its rows in one vector and hands
// the control only the rows it draws. A filled list control measures the text
// of every cell it holds, which made a large library slow to start.
class SnippleListCtrl : public wxListCtrl
{
public:
    SnippleListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                    const wxString& name);

    // Shows these rows in place of the ones before: none chosen, none lit.
    void ReplaceRows(std::vector<SnippleListRow> rows);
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

    std::vector<SnippleListRow> m_rows;
    long m_highlighted = -1;
    // Handed out by OnGetItemAttr, which the control only reads.
    mutable wxItemAttr m_even, m_odd, m_lit;
};
