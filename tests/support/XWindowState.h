#pragma once

#include <string>
#include <vector>

class wxTopLevelWindow;

// What the X server holds for a shown top-level window, read straight from
// its client window.
namespace xstate
{
// The atom names of _NET_WM_STATE, as the window manager keeps them.
std::vector<std::string> NetWmState(const wxTopLevelWindow* window);
bool IsKeptAbove(const wxTopLevelWindow* window);
// _NET_WM_WINDOW_OPACITY scaled to 0..255; 255 when the property is absent.
int OpacityProperty(const wxTopLevelWindow* window);
} // namespace xstate
