#pragma once

#include <wx/icon.h>

// The window's 32 by 32 icon and the tray's 16 by 16 icon, built into the
// program as XPM pictures.
wxIcon VelquorWindowIcon();
wxIcon VelquorTrayIcon();
