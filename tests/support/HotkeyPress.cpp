/*
 * Calls the frame's Snipple hotkey handler directly with a built wxEVT_HOTKEY event that carries
 * the given key and modifier flags, and then waits for PasteGate to stop holding presses back.
 */
#include "support/HotkeyPress.h"

#include "support/EventPump.h"

#include "app/VelquorFrm.h"
#include "platform/GlobalHotkeys.h"
#include "platform/PasteGate.h"

void PressSnippleHotkey(VelquorFrm* frame, int modifiers, int keycode)
{
    wxKeyEvent event(wxEVT_HOTKEY);
    event.SetId(20);
    event.SetEventObject(frame);
    event.m_keyCode = keycode;
    event.SetShiftDown(modifiers & wxMOD_SHIFT);
    event.SetControlDown(modifiers & wxMOD_CONTROL);
    event.SetAltDown(modifiers & wxMOD_ALT);
    frame->OnSnippleHotkey(event);
}

void WaitUntilPressesAreTaken()
{
    // Clears the shared busy flag. It then pumps events for up to 1000 ms until
    // PasteGate::MustWait turns false; the result of that wait is not checked.
    g_hotkeyBusy = false;
    PumpUntil([] { return !platform::PasteGate::MustWait(); }, 1000);
}
