// Any text as a stored hotkey: what gets registered (modifier flags and the
// key's character) must, pressed, rebuild the same text whenever the text is
// well formed, and must never take a modifier name or a '+' for the key.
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

// "Shift+", "Ctrl+", "Alt+" for the flags in this order, then the key, as a
// press of the registered combination is turned into text.
wxString PressedText(int modifiers, int keycode)
{
    wxString text;
    if (modifiers & wxMOD_SHIFT)
        text += "Shift+";
    if (modifiers & wxMOD_CONTROL)
        text += "Ctrl+";
    if (modifiers & wxMOD_ALT)
        text += "Alt+";
    if (keycode != 0)
        text += wxUniChar(keycode);
    return text;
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

    const int keycode = key.empty() ? 0 : static_cast<int>(key[0].GetValue());
    if (IsWellFormed(text) && PressedText(modifiers, keycode) != text)
        Fail("the registered combination differs from the text", text);
    return 0;
}
