#pragma once

class VelquorFrm;

// The Snipple hotkey handler as a press of these modifiers (wxMOD_*) and key
// reaches it, without the X server.
void PressSnippleHotkey(VelquorFrm* frame, int modifiers, int keycode);

// The handler idle, and no earlier test's paste still holding the next press
// back.
void WaitUntilPressesAreTaken();
