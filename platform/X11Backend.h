#pragma once

namespace platform
{
// Global hotkeys and key synthesis speak X11; GTK must take its X11 backend
// (under a Wayland session that means XWayland). Call before wx starts.
void UseX11Backend();
} // namespace platform
