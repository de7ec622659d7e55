#include "platform/GlobalHotkeys.h"

#include "platform/NoteOnce.h"
#include "platform/X11Display.h"
#include "platform/X11Keymap.h"

#include <wx/weakref.h>
#include <wx/window.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

#include <map>
#include <utility>
#include <vector>

#if !wxUSE_HOTKEY
wxDEFINE_EVENT(wxEVT_HOTKEY, wxKeyEvent);
#endif

namespace
{
struct Registration
{
    wxWindow* window;
    int id;
    int modifiers;
    int keycode;
    KeyCode xkeycode; // 0: nothing grabbed for it
    unsigned int xmodifiers;
};

// One X grab serves every registration of the same combination (Alt+Q and a
// stored Snipple "Alt+Q"): it goes only when the last of them goes.
using Combination = std::pair<KeyCode, unsigned int>;

// Where the lock keys and Alt sit in the modifier mapping; read anew with
// every keymap change.
struct ModifierBits
{
    unsigned int alt = Mod1Mask;
    unsigned int numLock = Mod2Mask;
};

// The key of the last hotkey press. While its key is held the server sends
// us autorepeat presses, and a busy program reads them all at once later:
// they are one press, swallowed until the key's release reaches us or, after
// an ungrab, until every event the grab sent us has been read.
struct HeldKey
{
    KeyCode code = 0;
    unsigned long markersAtPress = 0;
};

std::vector<Registration> g_registrations;
std::map<Combination, int> g_grabUses;
ModifierBits g_bits;
HeldKey g_held;
unsigned long g_markersWritten = 0;
unsigned long g_markersSeen = 0;
Atom g_markerAtom = None;
bool g_hooked = false;
// A letter is grabbed on the key that carries it in the group the keyboard
// types in, as the letter the user sees on that key.
int g_group = 0;
int g_xkbEventBase = -1;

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

void UngrabVariants(Display* display, const Combination& combination)
{
    const Window root = DefaultRootWindow(display);
    for (unsigned int variant : LockVariants(combination.second))
        XUngrabKey(display, combination.first, variant, root);
}

// A combination that another client holds answers BadAccess; untrapped,
// GDK would end the program. A refusal leaves nothing grabbed.
bool GrabVariants(Display* display, const Combination& combination)
{
    GdkDisplay* gdkDisplay = gdk_display_get_default();
    const Window root = DefaultRootWindow(display);
    gdk_x11_display_error_trap_push(gdkDisplay);
    for (unsigned int variant : LockVariants(combination.second))
        XGrabKey(display, combination.first, variant, root, False, GrabModeAsync, GrabModeAsync);
    if (gdk_x11_display_error_trap_pop(gdkDisplay) == 0)
        return true;
    gdk_x11_display_error_trap_push(gdkDisplay);
    UngrabVariants(display, combination);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    return false;
}

bool AcquireGrab(Display* display, const Combination& combination)
{
    auto uses = g_grabUses.find(combination);
    if (uses != g_grabUses.end())
    {
        ++uses->second;
        return true;
    }
    if (!GrabVariants(display, combination))
        return false;
    g_grabUses[combination] = 1;
    return true;
}

void DropGrab(Display* display, const Combination& combination)
{
    auto uses = g_grabUses.find(combination);
    if (uses == g_grabUses.end() || --uses->second > 0)
        return;
    g_grabUses.erase(uses);
    GdkDisplay* gdkDisplay = gdk_display_get_default();
    gdk_x11_display_error_trap_push(gdkDisplay);
    UngrabVariants(display, combination);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
}

// The physical key that carries the hotkey's key, in the active group when
// that has it, else in the first group that does.
KeyCode KeycodeOf(const Registration& registration)
{
    if (registration.keycode == 0)
        return 0;
    return platform::X11Keymap::Current(platform::X11Display())
        .Find(ToKeysym(registration.keycode), g_group);
}

// Key code 0 (modifiers only) would be AnyKey on X11: grabbing it would
// steal every key with those modifiers from the whole desktop, our own
// synthetic Ctrl+V included. Such a hotkey can never match, so nothing is
// grabbed for it.
bool Apply(Display* display, Registration& registration)
{
    registration.xkeycode = 0;
    registration.xmodifiers = ToXModifiers(registration.modifiers);
    if (registration.keycode == 0)
        return false;
    const KeyCode code = KeycodeOf(registration);
    if (code == 0)
    {
        platform::NoteOnce(wxString::Format(
            "No key of the keyboard layout carries '%c': its hotkeys are not registered.",
            char(registration.keycode)));
        return false;
    }
    if (!AcquireGrab(display, {code, registration.xmodifiers}))
        return false;
    registration.xkeycode = code;
    return true;
}

void Release(Display* display, Registration& registration)
{
    if (registration.xkeycode == 0)
        return;
    DropGrab(display, {registration.xkeycode, registration.xmodifiers});
    registration.xkeycode = 0;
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
void Deliver(const Registration& registration)
{
    wxKeyEvent event(wxEVT_HOTKEY);
    event.SetId(registration.id);
    event.SetEventObject(registration.window);
    event.m_keyCode = registration.keycode;
    event.SetShiftDown((registration.modifiers & wxMOD_SHIFT) != 0);
    event.SetControlDown((registration.modifiers & wxMOD_CONTROL) != 0);
    event.SetAltDown((registration.modifiers & wxMOD_ALT) != 0);
    g_idle_add_full(G_PRIORITY_HIGH, HandlePress, new PendingPress{registration.window, event},
                    nullptr);
}

const Registration* FindPressed(const XKeyEvent& key)
{
    const unsigned int state = key.state & kAllModifiers & ~(LockMask | g_bits.numLock);
    for (const Registration& registration : g_registrations)
        if (registration.xkeycode != 0 && registration.xkeycode == key.keycode &&
            registration.xmodifiers == state)
            return &registration;
    return nullptr;
}

GdkFilterReturn OnKeyPress(const XKeyEvent& key)
{
    const Registration* pressed = FindPressed(key);
    if (!pressed)
        return GDK_FILTER_CONTINUE;
    if (g_held.code != key.keycode)
    {
        g_held = {KeyCode(key.keycode), g_markersWritten};
        Deliver(*pressed);
    }
    return GDK_FILTER_REMOVE;
}

GdkFilterReturn OnRootEvent(GdkXEvent* native, GdkEvent*, gpointer)
{
    const XEvent* xevent = static_cast<const XEvent*>(native);
    switch (xevent->type)
    {
    case KeyPress:
        return OnKeyPress(xevent->xkey);
    case KeyRelease:
        if (xevent->xkey.keycode == g_held.code)
            g_held.code = 0;
        break;
    case PropertyNotify:
        if (xevent->xproperty.atom == g_markerAtom && ++g_markersSeen > g_held.markersAtPress)
            g_held.code = 0;
        break;
    default:
        break;
    }
    return GDK_FILTER_CONTINUE;
}

// Grabs anew what moved: after a layout change the keys may sit on other key
// codes, and after a group change a letter may sit on another key.
void Regrab(Display* display)
{
    const ModifierBits bits = ReadModifierBits(display);
    const bool modifiersMoved = bits.numLock != g_bits.numLock || bits.alt != g_bits.alt;
    for (Registration& registration : g_registrations)
    {
        if (modifiersMoved || registration.xkeycode != KeycodeOf(registration))
            Release(display, registration);
    }
    g_bits = bits;
    for (Registration& registration : g_registrations)
    {
        if (registration.xkeycode == 0)
            Apply(display, registration);
    }
    XFlush(display);
}

// Our own short binding of a spare key for the paste lands here too, and
// moves no grab.
void OnKeysChanged(GdkKeymap*, gpointer)
{
    Display* display = platform::X11Display();
    if (!display)
        return;
    // Before the map's own handler may have run.
    platform::X11Keymap::Forget();
    Regrab(display);
}

// A group change sends no keymap change, only an XKB state event.
GdkFilterReturn OnAnyEvent(GdkXEvent* native, GdkEvent*, gpointer)
{
    const XkbEvent* xkb = static_cast<const XkbEvent*>(native);
    if (xkb->type != g_xkbEventBase || xkb->any.xkb_type != XkbStateNotify ||
        xkb->state.group == g_group)
        return GDK_FILTER_CONTINUE;
    g_group = xkb->state.group;
    if (Display* display = platform::X11Display())
        Regrab(display);
    return GDK_FILTER_CONTINUE;
}

void WatchGroup(Display* display)
{
    int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &g_xkbEventBase, &error, &major, &minor))
        return;
    g_group = platform::X11Keymap::ActiveGroup(display);
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask,
                          XkbGroupStateMask);
    gdk_window_add_filter(nullptr, OnAnyEvent, nullptr);
}

void HookOnce(Display* display)
{
    if (g_hooked)
        return;
    g_hooked = true;
    g_bits = ReadModifierBits(display);
    g_markerAtom = XInternAtom(display, "_VELQUOR_HOTKEY_MARK", False);
    // A repeat is then a press alone, and a release means the key went up.
    XkbSetDetectableAutoRepeat(display, True, nullptr);
    GdkWindow* root = gdk_get_default_root_window();
    gdk_window_set_events(root, GdkEventMask(gdk_window_get_events(root) | GDK_KEY_PRESS_MASK |
                                             GDK_PROPERTY_CHANGE_MASK));
    gdk_window_add_filter(root, OnRootEvent, nullptr);
    g_signal_connect(gdk_keymap_get_for_display(gdk_display_get_default()), "keys-changed",
                     G_CALLBACK(OnKeysChanged), nullptr);
    WatchGroup(display);
}

std::vector<Registration>::iterator FindRegistration(wxWindow* window, int id)
{
    for (auto it = g_registrations.begin(); it != g_registrations.end(); ++it)
        if (it->window == window && it->id == id)
            return it;
    return g_registrations.end();
}

// Its PropertyNotify comes back after every event the server sent us before
// it: once it is read, nothing of the ended grab is left unread.
void WriteMarker(Display* display)
{
    if (g_markerAtom == None)
        return;
    const long value = long(++g_markersWritten);
    XChangeProperty(display, DefaultRootWindow(display), g_markerAtom, XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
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
    Registration registration{window, id, modifiers, keycode, 0, 0};
    const bool grabbed = Apply(display, registration);
    g_registrations.push_back(registration);
    XFlush(display);
    return grabbed;
}

bool UnregisterHotKey(wxWindow* window, int id)
{
    Display* display = X11Display();
    auto it = FindRegistration(window, id);
    if (!display || it == g_registrations.end())
        return false;
    Release(display, *it);
    g_registrations.erase(it);
    XFlush(display);
    return true;
}

void ReleaseKeyboardGrab()
{
    Display* display = X11Display();
    if (!display)
        return;
    XUngrabKeyboard(display, CurrentTime);
    WriteMarker(display);
    XFlush(display);
}
} // namespace platform
