#pragma once

// Synthesised keystrokes toward the window that has the keyboard focus.
namespace platform
{
// Key-up of both Shift, Alt (and Meta) and Control keys.
void SynthesizeModifiersUp();
// Control down, V down, V up, Control up; flushed at once.
void SynthesizePaste();
} // namespace platform
