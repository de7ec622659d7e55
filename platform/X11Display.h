#pragma once

typedef struct _XDisplay Display;

namespace platform
{
// GDK's own Xlib connection: grabs and synthetic keys share it, on the GUI
// thread. Null when GTK does not run on X11.
Display* X11Display();
} // namespace platform
