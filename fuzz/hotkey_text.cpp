// Any text as a stored hotkey: what gets registered (modifier flags and the
// key's character) must, pressed, rebuild the same text whenever the text is
// well formed, and must never take a modifier name or a '+' for the key; the
// text a press rebuilds must read as the registered combination again.
#include "FuzzLibrary.h"

#include "shared/wxHotkey.h"

#include <cstdio>
#include <cstdlib>

namespace
{
bool IsKeyCharacter(wxUniChar c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The modifiers in their order, each at most once, then at most one key.
bool IsWellFormed(const wxString& text)
{
    static const char* const kModifiers[] = {"Shift+", "Ctrl+", "Alt+"};
    wxString rest = text;
    for (const char* modifier : kModifiers)
        rest.StartsWith(modifier, &rest);
    return rest.empty() || (rest.length() == 1 && IsKeyCharacter(rest[0]));
}

void Fail(const char* what, const wxString& text)
{
    fprintf(stderr, "%s for \"%s\"\n", what, static_cast<const char*>(text.utf8_str()));
    abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    wxHotkey hotkeys;
    const int modifiers = hotkeys.GetHotkeyModifiers(text);
    const wxString key = hotkeys.GetHotkeyKey(text);

    if (modifiers & ~(wxMOD_SHIFT | wxMOD_CONTROL | wxMOD_ALT))
        Fail("foreign modifier flags", text);
    if (key.Contains("+") || key == "Shift" || key == "Ctrl" || key == "Alt")
        Fail("a separator or modifier taken as the key", text);

    // A press of the registered combination is turned back into text.
    const int keycode = key.empty() ? 0 : static_cast<int>(key[0].GetValue());
    const wxString pressedKey = keycode == 0 ? wxString() : wxString(wxUniChar(keycode));
    const wxString pressed = wxHotkey::HotkeyText(modifiers, pressedKey);
    if (IsWellFormed(text) && pressed != text)
        Fail("the registered combination differs from the text", text);
    if (hotkeys.GetHotkeyModifiers(pressed) != modifiers ||
        hotkeys.GetHotkeyKey(pressed) != pressedKey)
        Fail("the pressed text does not read as the registered combination", text);
    return 0;
}
