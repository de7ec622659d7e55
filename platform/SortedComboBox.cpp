// The lookup box's item list, refilled with GTK's popup menu looking elsewhere.
#include "platform/SortedComboBox.h"

#include <gtk/gtk.h>

#include <vector>

namespace platform
{
namespace
{
// An empty store with the same columns, for the popup to follow meanwhile.
GtkListStore* EmptyStoreLike(GtkTreeModel* model)
{
    const int columns = gtk_tree_model_get_n_columns(model);
    std::vector<GType> types(columns);
    for (int i = 0; i < columns; ++i)
        types[i] = gtk_tree_model_get_column_type(model, i);
    return gtk_list_store_newv(columns, types.data());
}
} // namespace

SortedComboBox::SortedComboBox(wxWindow* parent, wxWindowID id, const wxString& value,
                               const wxPoint& pos, const wxSize& size, long style,
                               const wxValidator& validator, const wxString& name)
    : wxComboBox(parent, id, value, pos, size, wxArrayString(), style | wxCB_SORT, validator, name)
{
}

void SortedComboBox::ReplaceItems(const wxArrayString& items)
{
    GtkComboBox* box = GTK_COMBO_BOX(m_widget);
    GtkTreeModel* store = GTK_TREE_MODEL(g_object_ref(gtk_combo_box_get_model(box)));
    GtkListStore* standIn = EmptyStoreLike(store);

    SetModelQuietly(GTK_TREE_MODEL(standIn));
    wxItemContainer::Clear(); // the control's own index of the items too
    m_detachedStore = GTK_LIST_STORE(store);
    gtk_list_store_clear(m_detachedStore);
    Append(items);
    m_detachedStore = nullptr;
    SetModelQuietly(store);

    g_object_unref(standIn);
    g_object_unref(store);
}

// Swapping the model drops the selected row; that is no choice of the user's.
void SortedComboBox::SetModelQuietly(_GtkTreeModel* model)
{
    GTKDisableEvents();
    gtk_combo_box_set_model(GTK_COMBO_BOX(m_widget), model);
    GTKEnableEvents();
}

void SortedComboBox::GTKInsertComboBoxTextItem(unsigned int n, const wxString& text)
{
    if (!m_detachedStore)
    {
        wxComboBox::GTKInsertComboBoxTextItem(n, text);
        return;
    }
    const int column = gtk_combo_box_get_entry_text_column(GTK_COMBO_BOX(m_widget));
    gtk_list_store_insert_with_values(m_detachedStore, nullptr, int(n), column,
                                      static_cast<const char*>(text.utf8_str()), -1);
}
} // namespace platform
