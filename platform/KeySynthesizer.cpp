#include "platform/KeySynthesizer.h"

#include "platform/NoteOnce.h"
#include "platform/X11Display.h"
#include "platform/X11Keymap.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace
{
KeyCode g_boundSpare = 0;

void FakeCode(Display* display, KeyCode code, bool press)
{
    if (code != 0)
        XTestFakeKeyEvent(display, code, press ? True : False, CurrentTime);
}

void FakeKey(Display* display, KeySym keysym, bool press)
{
    FakeCode(display, XKeysymToKeycode(display, keysym), press);
}

// The targets see the new mapping before the key press that follows it:
// the server sends them MappingNotify first.
KeyCode BindSpare(Display* display, const platform::X11Keymap& keymap)
{
    const KeyCode spare = keymap.Spare();
    if (spare == 0)
    {
        platform::NoteOnce(
            "The keyboard map has no \"v\" and no free key code: the paste key is not sent.");
        return 0;
    }
    KeySym letters[] = {XK_v, XK_V};
    XChangeKeyboardMapping(display, spare, 2, letters, 1);
    // Read anew next time, not when the toolkit hears of our own change.
    platform::X11Keymap::Forget();
    g_boundSpare = spare;
    return spare;
}

bool IsDown(Display* display, KeyCode code)
{
    char keys[32];
    XQueryKeymap(display, keys);
    return (keys[code / 8] & (1 << (code % 8))) != 0;
}

// "v" in any group and level. While that key is down (the hotkey sits on V
// and the user still holds it) a press of it reaches the target as nothing
// but a release, so the paste goes out on a spare key code instead.
KeyCode PasteKey(Display* display)
{
    if (g_boundSpare != 0)
        return g_boundSpare;
    const platform::X11Keymap& keymap = platform::X11Keymap::Current(display);
    const KeyCode code = keymap.Find(XK_v);
    return code != 0 && !IsDown(display, code) ? code : BindSpare(display, keymap);
}
} // namespace

namespace platform
{
// Without these key-ups the focused window would see Ctrl+Alt+V (the
// hotkey's own modifiers still down) and not paste.
void SynthesizeModifiersUp()
{
    Display* display = X11Display();
    if (!display)
        return;
    const KeySym modifiers[] = {XK_Shift_L, XK_Shift_R, XK_Alt_L,     XK_Alt_R,
                                XK_Meta_L,  XK_Meta_R,  XK_Control_L, XK_Control_R};
    for (KeySym keysym : modifiers)
        FakeKey(display, keysym, false);
    XFlush(display);
}

// No wait afterwards: the paste asks this program for the clipboard, which
// is answered from the event loop.
void SynthesizePaste()
{
    Display* display = X11Display();
    if (!display)
        return;
    const KeyCode v = PasteKey(display);
    FakeKey(display, XK_Control_L, true);
    FakeCode(display, v, true);
    FakeCode(display, v, false);
    FakeKey(display, XK_Control_L, false);
    XFlush(display);
}

void RestorePasteKey()
{
    Display* display = X11Display();
    if (!display || g_boundSpare == 0)
        return;
    KeySym nothing = NoSymbol;
    XChangeKeyboardMapping(display, g_boundSpare, 1, &nothing, 1);
    X11Keymap::Forget();
    g_boundSpare = 0;
    XFlush(display);
}
} // namespace platform
