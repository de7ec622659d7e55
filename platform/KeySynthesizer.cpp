#include "platform/KeySynthesizer.h"

#include "platform/X11Display.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace
{
void FakeKey(Display* display, KeySym keysym, bool press)
{
    const KeyCode code = XKeysymToKeycode(display, keysym);
    if (code != 0)
        XTestFakeKeyEvent(display, code, press ? True : False, CurrentTime);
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
    FakeKey(display, XK_Control_L, true);
    FakeKey(display, XK_v, true);
    FakeKey(display, XK_v, false);
    FakeKey(display, XK_Control_L, false);
    XFlush(display);
}
} // namespace platform
