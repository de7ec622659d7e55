#include "platform/X11Display.h"

#include <gdk/gdkx.h>

namespace platform
{
Display* X11Display()
{
    GdkDisplay* display = gdk_display_get_default();
    if (!display || !GDK_IS_X11_DISPLAY(display))
        return nullptr;
    return GDK_DISPLAY_XDISPLAY(display);
}
} // namespace platform
