#include "platform/X11Backend.h"

#include <gdk/gdk.h>

namespace platform
{
void UseX11Backend()
{
    gdk_set_allowed_backends("x11");
}
} // namespace platform
