// The opacity of a top-level window, set through GTK so that it works on a
// window that is already shown: GTK passes it to the window manager as
// _NET_WM_WINDOW_OPACITY, which a compositing manager honours.
#include "platform/WindowOpacity.h"

#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

namespace platform
{
namespace
{
GtkWidget* TopLevelWidget(const wxTopLevelWindow* window)
{
    return window ? static_cast<GtkWidget*>(window->GetHandle()) : nullptr;
}

void ApplyOpacityOnRealize(GtkWidget* widget, gpointer)
{
    if (GdkWindow* gdkWindow = gtk_widget_get_window(widget))
        gdk_window_set_opacity(gdkWindow, gtk_widget_get_opacity(widget));
}

// GTK keeps an opacity set before the window exists on the server but does
// not pass it on when the window is made; this does, at every realisation.
void FollowRealization(GtkWidget* widget)
{
    static const char kConnected[] = "velquor-opacity-on-realize";
    if (g_object_get_data(G_OBJECT(widget), kConnected))
        return;
    g_signal_connect_after(widget, "realize", G_CALLBACK(ApplyOpacityOnRealize), nullptr);
    g_object_set_data(G_OBJECT(widget), kConnected, GINT_TO_POINTER(1));
}
} // namespace

bool SetWindowOpacity(wxTopLevelWindow* window, int alpha)
{
    GtkWidget* widget = TopLevelWidget(window);
    if (!widget)
        return false;
    FollowRealization(widget);
    alpha = std::clamp(alpha, 0, 255);
    // GTK keeps the opacity as a byte; the quarter step lands on the same
    // byte whether GTK rounds or truncates.
    gtk_widget_set_opacity(widget, std::min(1.0, (alpha + 0.25) / 255.0));
    return true;
}

int GetWindowOpacity(const wxTopLevelWindow* window)
{
    GtkWidget* widget = TopLevelWidget(window);
    if (!widget)
        return 255;
    return static_cast<int>(std::lround(gtk_widget_get_opacity(widget) * 255.0));
}
} // namespace platform
