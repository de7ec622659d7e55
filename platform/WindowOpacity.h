#pragma once

class wxTopLevelWindow;

namespace platform
{
// Sets the opacity of a window that may already be shown (alpha 0 to 255);
// wxGTK's own SetTransparent works only before the first Show.
bool SetWindowOpacity(wxTopLevelWindow* window, int alpha);
// The opacity last set, 255 for a window never made transparent.
int GetWindowOpacity(const wxTopLevelWindow* window);
} // namespace platform
