#include "platform/GlobalHotkeys.h"

#include "platform/X11Display.h"

#include <wx/weakref.h>
#include <wx/window.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

#include <vector>

#if !wxUSE_HOTKEY
wxDEFINE_EVENT(wxEVT_HOTKEY, wxKeyEvent);
#endif

namespace
{
struct Grab
{
    wxWindow* window;
    int id;
    int modifiers;
    int keycode;
    KeyCode xkeycode; // 0: nothing grabbed
    unsigned int xmodifiers;
};

// Where the lock keys and Alt sit in the modifier mapping; read anew with
// every keymap change.
struct ModifierBits
{
    unsigned int alt = Mod1Mask;
    unsigned int numLock = Mod2Mask;
};

std::vector<Grab> g_grabs;
ModifierBits g_bits;
bool g_hooked = false;

const unsigned int kAllModifiers =
    ShiftMask | LockMask | ControlMask | Mod1Mask | Mod2Mask | Mod3Mask | Mod4Mask | Mod5Mask;

unsigned int MaskOfKeysym(Display* display, XModifierKeymap* map, KeySym keysym)
{
    const KeyCode code = XKeysymToKeycode(display, keysym);
    if (code == 0)
        return 0;
    for (int modifier = 0; modifier < 8; ++modifier)
        for (int i = 0; i < map->max_keypermod; ++i)
            if (map->modifiermap[modifier * map->max_keypermod + i] == code)
                return 1u << modifier;
    return 0;
}

ModifierBits ReadModifierBits(Display* display)
{
    ModifierBits bits;
    XModifierKeymap* map = XGetModifierMapping(display);
    if (!map)
        return bits;
    if (unsigned int alt = MaskOfKeysym(display, map, XK_Alt_L))
        bits.alt = alt;
    else if (unsigned int altRight = MaskOfKeysym(display, map, XK_Alt_R))
        bits.alt = altRight;
    bits.numLock = MaskOfKeysym(display, map, XK_Num_Lock);
    XFreeModifiermap(map);
    return bits;
}

unsigned int ToXModifiers(int modifiers)
{
    unsigned int mask = 0;
    if (modifiers & wxMOD_SHIFT)
        mask |= ShiftMask;
    if (modifiers & wxMOD_CONTROL)
        mask |= ControlMask;
    if (modifiers & wxMOD_ALT)
        mask |= g_bits.alt;
    return mask;
}

// "A" to "Z" are grabbed through their lower-case keysym, which is the one
// the keymap lists first; digits and other Latin-1 codes are their own keysym.
KeySym ToKeysym(int keycode)
{
    if (keycode >= 'A' && keycode <= 'Z')
        return keycode - 'A' + 'a';
    return keycode;
}

// The grab in each of the four states of CapsLock and NumLock, or the hotkey
// would die while a lock is on.
std::vector<unsigned int> LockVariants(unsigned int modifiers)
{
    std::vector<unsigned int> variants{modifiers, modifiers | LockMask};
    if (g_bits.numLock)
    {
        variants.push_back(modifiers | g_bits.numLock);
        variants.push_back(modifiers | LockMask | g_bits.numLock);
    }
    return variants;
}

void UngrabVariants(Display* display, const Grab& grab)
{
    const Window root = DefaultRootWindow(display);
    for (unsigned int variant : LockVariants(grab.xmodifiers))
        XUngrabKey(display, grab.xkeycode, variant, root);
}

// A combination that another client holds answers BadAccess; untrapped,
// GDK would end the program. A refusal leaves nothing grabbed.
bool GrabVariants(Display* display, Grab& grab)
{
    GdkDisplay* gdkDisplay = gdk_display_get_default();
    const Window root = DefaultRootWindow(display);
    gdk_x11_display_error_trap_push(gdkDisplay);
    for (unsigned int variant : LockVariants(grab.xmodifiers))
        XGrabKey(display, grab.xkeycode, variant, root, False, GrabModeAsync, GrabModeAsync);
    if (gdk_x11_display_error_trap_pop(gdkDisplay) == 0)
        return true;
    gdk_x11_display_error_trap_push(gdkDisplay);
    UngrabVariants(display, grab);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    grab.xkeycode = 0;
    return false;
}

// Key code 0 (modifiers only) would be AnyKey on X11: grabbing it would
// steal every key with those modifiers from the whole desktop, our own
// synthetic Ctrl+V included. Such a hotkey can never match, so nothing is
// grabbed for it.
bool Apply(Display* display, Grab& grab)
{
    grab.xkeycode = 0;
    grab.xmodifiers = ToXModifiers(grab.modifiers);
    if (grab.keycode == 0)
        return false;
    const KeyCode code = XKeysymToKeycode(display, ToKeysym(grab.keycode));
    if (code == 0)
        return false;
    grab.xkeycode = code;
    return GrabVariants(display, grab);
}

void Release(Display* display, Grab& grab)
{
    if (grab.xkeycode == 0)
        return;
    GdkDisplay* gdkDisplay = gdk_display_get_default();
    gdk_x11_display_error_trap_push(gdkDisplay);
    UngrabVariants(display, grab);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    grab.xkeycode = 0;
}

struct PendingPress
{
    wxWeakRef<wxWindow> window;
    wxKeyEvent event;
};

gboolean HandlePress(gpointer data)
{
    PendingPress* press = static_cast<PendingPress*>(data);
    if (press->window)
        press->window->HandleWindowEvent(press->event);
    delete press;
    return G_SOURCE_REMOVE;
}

// Handled from the main loop right after GDK's dispatch, not inside it: a
// handler that runs a nested loop (an error box) must not do so within the
// filter. High priority keeps the press ahead of redraws and idle work.
void Deliver(const Grab& grab)
{
    wxKeyEvent event(wxEVT_HOTKEY);
    event.SetId(grab.id);
    event.SetEventObject(grab.window);
    event.m_keyCode = grab.keycode;
    event.SetShiftDown((grab.modifiers & wxMOD_SHIFT) != 0);
    event.SetControlDown((grab.modifiers & wxMOD_CONTROL) != 0);
    event.SetAltDown((grab.modifiers & wxMOD_ALT) != 0);
    g_idle_add_full(G_PRIORITY_HIGH, HandlePress, new PendingPress{grab.window, event}, nullptr);
}

GdkFilterReturn OnRootEvent(GdkXEvent* native, GdkEvent*, gpointer)
{
    const XEvent* xevent = static_cast<const XEvent*>(native);
    if (xevent->type != KeyPress)
        return GDK_FILTER_CONTINUE;
    const unsigned int state = xevent->xkey.state & kAllModifiers & ~(LockMask | g_bits.numLock);
    for (const Grab& grab : g_grabs)
    {
        if (grab.xkeycode != 0 && grab.xkeycode == xevent->xkey.keycode && grab.xmodifiers == state)
        {
            Deliver(grab);
            return GDK_FILTER_REMOVE;
        }
    }
    return GDK_FILTER_CONTINUE;
}

// After a layout change the keys may sit on other keycodes: grab anew.
void OnKeysChanged(GdkKeymap*, gpointer)
{
    Display* display = platform::X11Display();
    if (!display)
        return;
    for (Grab& grab : g_grabs)
        Release(display, grab);
    g_bits = ReadModifierBits(display);
    for (Grab& grab : g_grabs)
        Apply(display, grab);
    XFlush(display);
}

void HookOnce(Display* display)
{
    if (g_hooked)
        return;
    g_hooked = true;
    g_bits = ReadModifierBits(display);
    GdkWindow* root = gdk_get_default_root_window();
    gdk_window_set_events(root, GdkEventMask(gdk_window_get_events(root) | GDK_KEY_PRESS_MASK));
    gdk_window_add_filter(root, OnRootEvent, nullptr);
    g_signal_connect(gdk_keymap_get_for_display(gdk_display_get_default()), "keys-changed",
                     G_CALLBACK(OnKeysChanged), nullptr);
}

std::vector<Grab>::iterator FindGrab(wxWindow* window, int id)
{
    for (auto it = g_grabs.begin(); it != g_grabs.end(); ++it)
        if (it->window == window && it->id == id)
            return it;
    return g_grabs.end();
}
} // namespace

namespace platform
{
bool RegisterHotKey(wxWindow* window, int id, int modifiers, int keycode)
{
    Display* display = X11Display();
    if (!display || !window)
        return false;
    HookOnce(display);
    Grab grab{window, id, modifiers, keycode, 0, 0};
    const bool grabbed = Apply(display, grab);
    g_grabs.push_back(grab);
    XFlush(display);
    return grabbed;
}

bool UnregisterHotKey(wxWindow* window, int id)
{
    Display* display = X11Display();
    auto it = FindGrab(window, id);
    if (!display || it == g_grabs.end())
        return false;
    Release(display, *it);
    g_grabs.erase(it);
    XFlush(display);
    return true;
}

void ReleaseKeyboardGrab()
{
    Display* display = X11Display();
    if (!display)
        return;
    XUngrabKeyboard(display, CurrentTime);
    XFlush(display);
}
} // namespace platform
