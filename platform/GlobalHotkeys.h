#pragma once

#include <wx/event.h>

class wxWindow;

// wxGTK has no system-wide hotkeys; this layer grabs them on the X server and
// hands each press to the registering window as a wxEVT_HOTKEY key event that
// carries the hotkey's id, its modifier flags and its key code.
#if !wxUSE_HOTKEY
wxDECLARE_EVENT(wxEVT_HOTKEY, wxKeyEvent);
#endif

namespace platform
{
// modifiers: wxMOD_ALT 1, wxMOD_CONTROL 2, wxMOD_SHIFT 4; keycode: the
// character code of "A" to "Z" or "0" to "9". False when the X server refused
// the combination (another client holds it).
bool RegisterHotKey(wxWindow* window, int id, int modifiers, int keycode);
bool UnregisterHotKey(wxWindow* window, int id);

// Ends the keyboard grab that the X server keeps while a hotkey is held, so
// that synthetic keys reach the focused window instead of this program.
void ReleaseKeyboardGrab();
} // namespace platform
