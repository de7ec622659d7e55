#pragma once

#include <wx/combobox.h>

struct _GtkListStore;
struct _GtkTreeModel;

namespace platform
{
// A sorted combo box whose whole item list can be replaced quickly. GTK's
// popup menu keeps a menu item per row and updates every one of them on each
// row change, so filling it row by row takes time quadratic in the count.
class SortedComboBox : public wxComboBox
{
public:
    SortedComboBox(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                   const wxSize& size, long style, const wxValidator& validator,
                   const wxString& name);

    // Lists the given items, sorted, in place of the ones there; the text stays.
    void ReplaceItems(const wxArrayString& items);

protected:
    void GTKInsertComboBoxTextItem(unsigned int n, const wxString& text) override;

private:
    void SetModelQuietly(_GtkTreeModel* model);

    // The store being filled while the popup follows an empty stand-in.
    _GtkListStore* m_detachedStore = nullptr;
};
} // namespace platform
