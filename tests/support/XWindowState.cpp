/*
 * Reads window-manager properties of a wx top-level window straight from the X server, through
 * GTK's X display and the XID of the GdkWindow. ReadProperty fetches up to 1024 items of format
 * 32. NetWmState turns atoms into names, IsKeptAbove looks for _NET_WM_STATE_ABOVE, and
 * OpacityProperty scales the CARDINAL to 0..255.
 */
#include "support/XWindowState.h"

#include <wx/toplevel.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cmath>

namespace xstate
{
namespace
{
Window ClientWindow(const wxTopLevelWindow* window)
{
    // A window not yet realized has no GdkWindow, so this gives None and every read comes back
    // empty.
    GtkWidget* widget = static_cast<GtkWidget*>(window->GetHandle());
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    return gdkWindow ? GDK_WINDOW_XID(gdkWindow) : None;
}

Display* XDisplay()
{
    return gdk_x11_get_default_xdisplay();
}

// The 32-bit items of a property; empty when it is absent.
std::vector<unsigned long> ReadProperty(Window window, const char* name, Atom type)
{
    std::vector<unsigned long> items;
    if (window == None)
        return items;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The format check rejects a property of the same name stored with 8- or 16-bit items.
    if (XGetWindowProperty(XDisplay(), window, XInternAtom(XDisplay(), name, False), 0, 1024, False,
                           type, &actualType, &format, &count, &remaining, &data) == Success &&
        data && format == 32)
    {
        const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    // Freed on every path where Xlib returned data, including a format mismatch.
    if (data)
        XFree(data);
    return items;
}
} // namespace

std::vector<std::string> NetWmState(const wxTopLevelWindow* window)
{
    std::vector<std::string> names;
    for (unsigned long atom : ReadProperty(ClientWindow(window), "_NET_WM_STATE", XA_ATOM))
    {
        char* name = XGetAtomName(XDisplay(), atom);
        names.emplace_back(name ? name : "");
        if (name)
            XFree(name);
    }
    return names;
}

bool IsKeptAbove(const wxTopLevelWindow* window)
{
    for (const std::string& name : NetWmState(window))
        if (name == "_NET_WM_STATE_ABOVE")
            return true;
    return false;
}

int OpacityProperty(const wxTopLevelWindow* window)
{
    const std::vector<unsigned long> items =
        ReadProperty(ClientWindow(window), "_NET_WM_WINDOW_OPACITY", XA_CARDINAL);
    if (items.empty())
        return 255;
    // The mask keeps the 32 bits of the property when unsigned long is wider. For example,
    // 0xffffffff gives 255, and 0x80000000 gives 127.5, which lround makes 128.
    return static_cast<int>(std::lround((items[0] & 0xffffffffUL) * 255.0 / 0xffffffffUL));
}
} // namespace xstate
