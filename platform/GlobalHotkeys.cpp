// Placeholder: the X11 grabs are being written.
#include "platform/GlobalHotkeys.h"

#if !wxUSE_HOTKEY
wxDEFINE_EVENT(wxEVT_HOTKEY, wxKeyEvent);
#endif

namespace platform
{
bool RegisterHotKey(wxWindow*, int, int, int) { return false; }
bool UnregisterHotKey(wxWindow*, int) { return false; }
void ReleaseKeyboardGrab() {}
} // namespace platform
