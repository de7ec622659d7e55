#include "platform/ClipboardServer.h"

#include "platform/PasteGate.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>

namespace
{
// The toolkit sends larger texts in parts, as the X convention asks.
const size_t kLargestWholeText = 262144;

GtkWidget* g_owner = nullptr;
const char* g_offered = nullptr;
size_t g_offeredLength = 0;

Window OwnerWindow()
{
    GdkWindow* window = g_owner ? gtk_widget_get_window(g_owner) : nullptr;
    return window && GDK_IS_X11_WINDOW(window) ? GDK_WINDOW_XID(window) : None;
}

size_t LargestWholeText(Display* display)
{
    long units = XExtendedMaxRequestSize(display);
    if (units == 0)
        units = XMaxRequestSize(display);
    return std::min(kLargestWholeText, size_t(units) * 4 - 100);
}

bool IsOursToAnswer(GdkDisplay* gdkDisplay, const XSelectionRequestEvent& request)
{
    return g_offered && g_offeredLength > 0 && request.owner == OwnerWindow() &&
           request.property != None &&
           request.selection == gdk_x11_get_xatom_by_name_for_display(gdkDisplay, "CLIPBOARD") &&
           request.target == gdk_x11_get_xatom_by_name_for_display(gdkDisplay, "UTF8_STRING") &&
           g_offeredLength <= LargestWholeText(request.display);
}

// A requestor that is gone by now makes the property change fail; that is
// its loss alone, so the error is passed over without a round trip.
void Answer(GdkDisplay* gdkDisplay, const XSelectionRequestEvent& request)
{
    gdk_x11_display_error_trap_push(gdkDisplay);
    XChangeProperty(request.display, request.requestor, request.property, request.target, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(g_offered),
                    int(g_offeredLength));
    XSelectionEvent notify{};
    notify.type = SelectionNotify;
    notify.display = request.display;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = request.property;
    notify.time = request.time;
    XSendEvent(request.display, request.requestor, False, NoEventMask,
               reinterpret_cast<XEvent*>(&notify));
    XFlush(request.display);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
}

GdkFilterReturn OnAnyEvent(GdkXEvent* native, GdkEvent*, gpointer)
{
    const XEvent* xevent = static_cast<const XEvent*>(native);
    if (xevent->type != SelectionRequest)
        return GDK_FILTER_CONTINUE;
    GdkDisplay* gdkDisplay = gdk_display_get_default();
    if (!gdkDisplay || !IsOursToAnswer(gdkDisplay, xevent->xselectionrequest))
        return GDK_FILTER_CONTINUE;
    Answer(gdkDisplay, xevent->xselectionrequest);
    platform::PasteGate::TextFetched();
    return GDK_FILTER_REMOVE;
}
} // namespace

namespace platform
{
void ClipboardServer::LearnOwner()
{
    GdkDisplay* display = gdk_display_get_default();
    if (g_owner || !display || !GDK_IS_X11_DISPLAY(display))
        return;
    GdkWindow* window = gdk_selection_owner_get_for_display(display, GDK_SELECTION_CLIPBOARD);
    gpointer widget = nullptr;
    if (window)
        gdk_window_get_user_data(window, &widget);
    if (!widget || !GTK_IS_WIDGET(widget))
        return;
    g_owner = GTK_WIDGET(widget);
    g_object_add_weak_pointer(G_OBJECT(g_owner), reinterpret_cast<gpointer*>(&g_owner));
    gdk_window_add_filter(nullptr, OnAnyEvent, nullptr);
}

// Only while the toolkit still counts its window as the clipboard's owner:
// it then answers the other requests as before, and a new owner's clear
// reaches it as before. With the current time the server cannot refuse.
bool ClipboardServer::ClaimAgain()
{
    GdkDisplay* display = gdk_display_get_default();
    const Window owner = OwnerWindow();
    if (!display || owner == None)
        return false;
    XSetSelectionOwner(GDK_DISPLAY_XDISPLAY(display),
                       gdk_x11_get_xatom_by_name_for_display(display, "CLIPBOARD"), owner,
                       CurrentTime);
    return true;
}

void ClipboardServer::Offer(const char* utf8, size_t length)
{
    g_offered = utf8;
    g_offeredLength = utf8 ? length : 0;
}

void ClipboardServer::Withdraw(const char* utf8)
{
    if (g_offered == utf8)
        Offer(nullptr, 0);
}
} // namespace platform
