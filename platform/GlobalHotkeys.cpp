/*
 * Passes hotkey registration and the release of the grab to the process-wide X11Keyboard. When
 * wxWidgets is built without hotkeys, this file defines the wxEVT_HOTKEY event type itself.
 */
#include "platform/GlobalHotkeys.h"

#include "platform/X11Keyboard.h"

#if !wxUSE_HOTKEY
wxDEFINE_EVENT(wxEVT_HOTKEY, wxKeyEvent);
#endif

namespace platform
{
bool RegisterHotKey(wxWindow* window, int id, int modifiers, int keycode)
{
    return X11Keyboard::Instance().Register(window, id, modifiers, keycode);
}

bool UnregisterHotKey(wxWindow* window, int id)
{
    return X11Keyboard::Instance().Unregister(window, id);
}

void ReleaseKeyboardGrab()
{
    X11Keyboard::Instance().ReleaseKeyboardGrab();
}
} // namespace platform
