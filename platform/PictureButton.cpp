/*
 * Gives a wxWidgets button's GTK widget one shared CSS provider that cuts its padding and its
 * minimum sizes.
 */
#include "platform/PictureButton.h"

#include <wx/anybutton.h>

#include <gtk/gtk.h>

namespace platform
{
namespace
{
GtkStyleProvider* CompactButtonStyle()
{
    // The provider is built on first use, never freed, and shared by every button. Passing no
    // GError means a load error is ignored.
    static GtkCssProvider* provider = []
    {
        GtkCssProvider* css = gtk_css_provider_new();
        gtk_css_provider_load_from_data(
            css, "button { padding: 1px; min-width: 0; min-height: 0; }", -1, nullptr);
        return css;
    }();
    return GTK_STYLE_PROVIDER(provider);
}
} // namespace

void FitPictureInButton(wxAnyButton* button)
{
    GtkWidget* widget = static_cast<GtkWidget*>(button->GetHandle());
    // A button whose native widget does not exist yet is left unchanged.
    if (!widget)
        return;
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), CompactButtonStyle(),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}
} // namespace platform
