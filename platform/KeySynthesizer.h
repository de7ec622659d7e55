#pragma once

// Synthesised keystrokes toward the window that has the keyboard focus.
namespace platform
{
// Key-up of both Shift, Alt (and Meta) and Control keys.
void SynthesizeModifiersUp();
// Control down, V down, V up, Control up; flushed at once. A layout with no
// "v" in any group, or a V still held (a hotkey on V), gets a spare key code
// bound to "v" for the paste.
void SynthesizePaste();
// Gives the spare key code back once the target has read the paste key;
// nothing to do when none was bound.
void RestorePasteKey();
} // namespace platform
