#pragma once

#include <wx/string.h>

// A library file for the benches, written in one transaction: titles
// "Snipple number %06d", a two-line text each, and withHotkeys rows (spread
// evenly, the last row among them) with a hotkey of their own.
void WriteBenchLibrary(const wxString& path, int snipples, int withHotkeys);

// The hotkey of the i-th hotkey row, written as the editor writes it
// ("Shift+", "Ctrl+", "Alt+" in that order): the seven modifier sets, each
// with the 36 letters and digits.
wxString BenchHotkeyText(int i);
constexpr int kBenchHotkeyTexts = 7 * 36;
