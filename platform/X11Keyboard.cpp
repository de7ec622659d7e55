#include "platform/X11Keyboard.h"

#include "platform/GlobalHotkeys.h"
#include "platform/NoteOnce.h"
#include "platform/X11Display.h"

#include <wx/weakref.h>
#include <wx/window.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace
{
const unsigned int kAllModifiers =
    ShiftMask | LockMask | ControlMask | Mod1Mask | Mod2Mask | Mod3Mask | Mod4Mask | Mod5Mask;

// Long enough for a busy target, short enough that a press whose target
// never fetches (a terminal, a window without a text field) is not missed.
const guint kLongestPasteWaitMs = 200;
// A target may read its keys later still; until it fetched the text, the
// spare key stays "v" for it this long.
const guint kSpareKeptUnfetchedMs = 5000;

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

// "A" to "Z" are grabbed through their lower-case keysym, which is the one
// the keymap lists first; digits and other Latin-1 codes are their own keysym.
KeySym ToKeysym(int keycode)
{
    if (keycode >= 'A' && keycode <= 'Z')
        return keycode - 'A' + 'a';
    return keycode;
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
void Deliver(wxWindow* window, int id, int modifiers, int keycode)
{
    wxKeyEvent event(wxEVT_HOTKEY);
    event.SetId(id);
    event.SetEventObject(window);
    event.m_keyCode = keycode;
    event.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
    event.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
    event.SetAltDown((modifiers & wxMOD_ALT) != 0);
    g_idle_add_full(G_PRIORITY_HIGH, HandlePress, new PendingPress{window, event}, nullptr);
}

void FakeCode(Display* display, KeyCode code, bool press)
{
    if (code != 0)
        XTestFakeKeyEvent(display, code, press ? True : False, CurrentTime);
}

void FakeKey(Display* display, KeySym keysym, bool press)
{
    FakeCode(display, XKeysymToKeycode(display, keysym), press);
}

bool IsDown(Display* display, KeyCode code)
{
    char keys[32];
    XQueryKeymap(display, keys);
    return (keys[code / 8] & (1 << (code % 8))) != 0;
}
} // namespace

namespace platform
{
struct X11Keyboard::Callbacks
{
    static GdkFilterReturn OnRootEvent(GdkXEvent* native, GdkEvent*, gpointer)
    {
        const bool taken = Instance().OnRootEvent(*static_cast<const XEvent*>(native));
        return taken ? GDK_FILTER_REMOVE : GDK_FILTER_CONTINUE;
    }

    // A group change sends no keymap change, only an XKB state event.
    static GdkFilterReturn OnAnyEvent(GdkXEvent* native, GdkEvent*, gpointer)
    {
        const XkbEvent* xkb = static_cast<const XkbEvent*>(native);
        if (xkb->type == Instance().m_xkbEventBase && xkb->any.xkb_type == XkbStateNotify)
            Instance().OnGroupChanged(xkb->state.group);
        return GDK_FILTER_CONTINUE;
    }

    static void OnKeysChanged(GdkKeymap*, gpointer) { Instance().OnKeysChanged(); }

    // The toolkit hands our clipboard's data to a requestor through this
    // signal of the owning widget; it is not emitted for the list of
    // targets, which the toolkit answers itself, so every emission is a fetch
    // of the text.
    static gboolean OnSelectionGet(GSignalInvocationHint*, guint count, const GValue* values,
                                   gpointer)
    {
        if (count < 2)
            return TRUE;
        auto* data = static_cast<GtkSelectionData*>(g_value_get_boxed(&values[1]));
        if (data && gtk_selection_data_get_selection(data) == GDK_SELECTION_CLIPBOARD)
            Instance().TextFetched();
        return TRUE;
    }

    static gboolean OnGateTimeout(gpointer)
    {
        Instance().m_gateTimeout = 0;
        Instance().OpenGate();
        return G_SOURCE_REMOVE;
    }

    static gboolean RunWaiting(gpointer)
    {
        Instance().RunWaiting();
        return G_SOURCE_REMOVE;
    }

    static gboolean OnSpareKeptLongEnough(gpointer)
    {
        Instance().m_spareGiveBack = 0;
        if (!Instance().m_gateClosed)
            Instance().RestorePasteKey();
        return G_SOURCE_REMOVE;
    }
};

X11Keyboard& X11Keyboard::Instance()
{
    static X11Keyboard keyboard;
    return keyboard;
}

void X11Keyboard::HookOnce(Display* display)
{
    if (m_hooked)
        return;
    m_hooked = true;
    m_bits = ReadModifierBits(display);
    m_markerAtom = XInternAtom(display, "_VELQUOR_HOTKEY_MARK", False);
    // A repeat is then a press alone, and a release means the key went up.
    XkbSetDetectableAutoRepeat(display, True, nullptr);
    GdkWindow* root = gdk_get_default_root_window();
    gdk_window_set_events(root, GdkEventMask(gdk_window_get_events(root) | GDK_KEY_PRESS_MASK |
                                             GDK_PROPERTY_CHANGE_MASK));
    gdk_window_add_filter(root, Callbacks::OnRootEvent, nullptr);
    g_signal_connect(gdk_keymap_get_for_display(gdk_display_get_default()), "keys-changed",
                     G_CALLBACK(Callbacks::OnKeysChanged), nullptr);

    int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (XkbQueryExtension(display, &opcode, &m_xkbEventBase, &error, &major, &minor))
    {
        m_group = X11Keymap::ActiveGroup(display);
        XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask,
                              XkbGroupStateMask);
        gdk_window_add_filter(nullptr, Callbacks::OnAnyEvent, nullptr);
    }

    gpointer widgetClass = g_type_class_ref(GTK_TYPE_WIDGET);
    g_signal_add_emission_hook(g_signal_lookup("selection-get", GTK_TYPE_WIDGET), 0,
                               Callbacks::OnSelectionGet, nullptr, nullptr);
    g_type_class_unref(widgetClass);
}

// The map read once and kept until the toolkit reports a keymap change: a
// reload's hotkeys and every paste use it without a round trip each.
const X11Keymap& X11Keyboard::Keymap(Display* display)
{
    if (!m_keymap)
        m_keymap.reset(new X11Keymap(display));
    return *m_keymap;
}

// Our own short binding of a spare key for the paste lands here too, and
// moves no grab.
void X11Keyboard::OnKeysChanged()
{
    m_keymap.reset();
    if (Display* display = X11Display())
        Regrab(display);
}

void X11Keyboard::OnGroupChanged(int group)
{
    if (group == m_group)
        return;
    m_group = group;
    if (Display* display = X11Display())
        Regrab(display);
}

X11Keyboard::ModifierBits X11Keyboard::ReadModifierBits(Display* display) const
{
    ModifierBits bits{Mod1Mask, Mod2Mask};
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

// Grabs anew what moved: after a layout change the keys may sit on other key
// codes, and after a group change a letter may sit on another key.
void X11Keyboard::Regrab(Display* display)
{
    const ModifierBits bits = ReadModifierBits(display);
    const bool modifiersMoved = bits.numLock != m_bits.numLock || bits.alt != m_bits.alt;
    for (Registration& registration : m_registrations)
    {
        if (modifiersMoved || registration.xkeycode != KeycodeOf(registration))
            Release(display, registration);
    }
    m_bits = bits;
    for (Registration& registration : m_registrations)
    {
        if (registration.xkeycode == 0)
            Apply(display, registration);
    }
    XFlush(display);
}

unsigned int X11Keyboard::ToXModifiers(int modifiers) const
{
    unsigned int mask = 0;
    if (modifiers & wxMOD_SHIFT)
        mask |= ShiftMask;
    if (modifiers & wxMOD_CONTROL)
        mask |= ControlMask;
    if (modifiers & wxMOD_ALT)
        mask |= m_bits.alt;
    return mask;
}

// The grab in each of the four states of CapsLock and NumLock, or the hotkey
// would die while a lock is on.
std::vector<unsigned int> X11Keyboard::LockVariants(unsigned int modifiers) const
{
    std::vector<unsigned int> variants{modifiers, modifiers | LockMask};
    if (m_bits.numLock)
    {
        variants.push_back(modifiers | m_bits.numLock);
        variants.push_back(modifiers | LockMask | m_bits.numLock);
    }
    return variants;
}

void X11Keyboard::UngrabVariants(Display* display, const Combination& combination)
{
    const Window root = DefaultRootWindow(display);
    for (unsigned int variant : LockVariants(combination.second))
        XUngrabKey(display, combination.first, variant, root);
}

// A combination that another client holds answers BadAccess; untrapped,
// GDK would end the program. A refusal leaves nothing grabbed.
bool X11Keyboard::GrabVariants(Display* display, const Combination& combination)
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

bool X11Keyboard::AcquireGrab(Display* display, const Combination& combination)
{
    auto uses = m_grabUses.find(combination);
    if (uses != m_grabUses.end())
    {
        ++uses->second;
        return true;
    }
    if (!GrabVariants(display, combination))
        return false;
    m_grabUses[combination] = 1;
    return true;
}

void X11Keyboard::DropGrab(Display* display, const Combination& combination)
{
    auto uses = m_grabUses.find(combination);
    if (uses == m_grabUses.end() || --uses->second > 0)
        return;
    m_grabUses.erase(uses);
    GdkDisplay* gdkDisplay = gdk_display_get_default();
    gdk_x11_display_error_trap_push(gdkDisplay);
    UngrabVariants(display, combination);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
}

// The physical key that carries the hotkey's key, in the active group when
// that has it, else in the first group that does.
X11Keyboard::KeyCode X11Keyboard::KeycodeOf(const Registration& registration)
{
    if (registration.keycode == 0)
        return 0;
    return Keymap(X11Display()).Find(ToKeysym(registration.keycode), m_group);
}

// Key code 0 (modifiers only) would be AnyKey on X11: grabbing it would
// steal every key with those modifiers from the whole desktop, our own
// synthetic Ctrl+V included. Such a hotkey can never match, so nothing is
// grabbed for it.
bool X11Keyboard::Apply(Display* display, Registration& registration)
{
    registration.xkeycode = 0;
    registration.xmodifiers = ToXModifiers(registration.modifiers);
    if (registration.keycode == 0)
        return false;
    const KeyCode code = KeycodeOf(registration);
    if (code == 0)
    {
        NoteOnce(wxString::Format(
            "No key of the keyboard layout carries '%c': its hotkeys are not registered.",
            char(registration.keycode)));
        return false;
    }
    if (!AcquireGrab(display, {code, registration.xmodifiers}))
        return false;
    registration.xkeycode = code;
    return true;
}

void X11Keyboard::Release(Display* display, Registration& registration)
{
    if (registration.xkeycode == 0)
        return;
    DropGrab(display, {registration.xkeycode, registration.xmodifiers});
    registration.xkeycode = 0;
}

std::vector<X11Keyboard::Registration>::iterator X11Keyboard::FindRegistration(wxWindow* window,
                                                                               int id)
{
    for (auto it = m_registrations.begin(); it != m_registrations.end(); ++it)
        if (it->window == window && it->id == id)
            return it;
    return m_registrations.end();
}

bool X11Keyboard::Register(wxWindow* window, int id, int modifiers, int keycode)
{
    Display* display = X11Display();
    if (!display || !window)
        return false;
    HookOnce(display);
    Registration registration{window, id, modifiers, keycode, 0, 0};
    const bool grabbed = Apply(display, registration);
    m_registrations.push_back(registration);
    XFlush(display);
    return grabbed;
}

bool X11Keyboard::Unregister(wxWindow* window, int id)
{
    Display* display = X11Display();
    auto it = FindRegistration(window, id);
    if (!display || it == m_registrations.end())
        return false;
    Release(display, *it);
    m_registrations.erase(it);
    XFlush(display);
    return true;
}

const X11Keyboard::Registration* X11Keyboard::FindPressed(const XEvent& xevent) const
{
    const XKeyEvent& key = xevent.xkey;
    const unsigned int state = key.state & kAllModifiers & ~(LockMask | m_bits.numLock);
    for (const Registration& registration : m_registrations)
        if (registration.xkeycode != 0 && registration.xkeycode == key.keycode &&
            registration.xmodifiers == state)
            return &registration;
    return nullptr;
}

// True when the press was a hotkey's, and so is ours alone.
bool X11Keyboard::OnKeyPress(const XEvent& xevent)
{
    const Registration* pressed = FindPressed(xevent);
    if (!pressed)
        return false;
    m_maybeDown.set(xevent.xkey.keycode);
    if (m_heldCode != xevent.xkey.keycode)
    {
        m_heldCode = KeyCode(xevent.xkey.keycode);
        Deliver(pressed->window, pressed->id, pressed->modifiers, pressed->keycode);
    }
    return true;
}

bool X11Keyboard::OnRootEvent(const XEvent& xevent)
{
    switch (xevent.type)
    {
    case KeyPress:
        return OnKeyPress(xevent);
    case KeyRelease:
        m_maybeDown.reset(xevent.xkey.keycode);
        if (xevent.xkey.keycode == m_heldCode)
            m_heldCode = 0;
        break;
    case PropertyNotify:
        // Read after the press, so the server ended the press's grab after
        // it: written for this press's paste or, by a busy program, for an
        // earlier one's before this press was read.
        if (xevent.xproperty.atom == m_markerAtom)
            m_heldCode = 0;
        break;
    default:
        break;
    }
    return false;
}

// Its PropertyNotify comes back after every event the server sent us before
// it: once it is read, nothing of the ended grab is left unread.
void X11Keyboard::WriteMarker(Display* display)
{
    if (m_markerAtom == None)
        return;
    const long value = 1;
    XChangeProperty(display, DefaultRootWindow(display), m_markerAtom, XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
}

void X11Keyboard::ReleaseKeyboardGrab()
{
    Display* display = X11Display();
    if (!display)
        return;
    XUngrabKeyboard(display, CurrentTime);
    WriteMarker(display);
    XFlush(display);
}

// Without these key-ups the focused window would see Ctrl+Alt+V (the
// hotkey's own modifiers still down) and not paste.
void X11Keyboard::SynthesizeModifiersUp()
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
void X11Keyboard::SynthesizePaste()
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

// "v" in any group and level. While that key is down (the hotkey sits on V
// and the user still holds it) a press of it reaches the target as nothing
// but a release, so the paste goes out on a spare key code instead. The
// server is asked only when a hotkey was pressed on that key: the round trip
// would otherwise slow every paste.
X11Keyboard::KeyCode X11Keyboard::PasteKey(Display* display)
{
    if (m_boundSpare != 0)
        return m_boundSpare;
    const KeyCode code = Keymap(display).Find(XK_v);
    if (code == 0 || (m_maybeDown.test(code) && IsDown(display, code)))
        return BindSpare(display);
    return code;
}

// The targets see the new mapping before the key press that follows it:
// the server sends them MappingNotify first.
X11Keyboard::KeyCode X11Keyboard::BindSpare(Display* display)
{
    const KeyCode spare = Keymap(display).Spare();
    if (spare == 0)
    {
        NoteOnce("The keyboard map has no \"v\" and no free key code: the paste key is not sent.");
        return 0;
    }
    KeySym letters[] = {XK_v, XK_V};
    XChangeKeyboardMapping(display, spare, 2, letters, 1);
    // Read anew next time, not when the toolkit hears of our own change.
    m_keymap.reset();
    m_boundSpare = spare;
    return spare;
}

void X11Keyboard::RestorePasteKey()
{
    Display* display = X11Display();
    if (!display || m_boundSpare == 0)
        return;
    if (m_spareGiveBack != 0)
        g_source_remove(m_spareGiveBack);
    m_spareGiveBack = 0;
    KeySym nothing = NoSymbol;
    XChangeKeyboardMapping(display, m_boundSpare, 1, &nothing, 1);
    m_keymap.reset();
    m_boundSpare = 0;
    XFlush(display);
}

bool X11Keyboard::PasteMustWait() const
{
    return m_gateClosed || (!m_waiting.empty() && !m_runningWaiting);
}

void X11Keyboard::QueuePress(std::function<void()> press)
{
    m_waiting.push_back(std::move(press));
}

void X11Keyboard::PasteSent()
{
    if (Display* display = X11Display())
        HookOnce(display);
    m_gateClosed = true;
    m_textFetched = false;
    if (m_gateTimeout != 0)
        g_source_remove(m_gateTimeout);
    m_gateTimeout = g_timeout_add(kLongestPasteWaitMs, Callbacks::OnGateTimeout, nullptr);
}

// A fetch after the gate's time ran out still gives the spare key back.
void X11Keyboard::TextFetched()
{
    m_textFetched = true;
    if (m_gateClosed)
        OpenGate();
    else if (m_boundSpare != 0)
        g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, Callbacks::RunWaiting, nullptr, nullptr);
}

// Not from inside the request: the toolkit is still answering it, and a new
// paste would replace the data it answers with. Idle priority puts the
// waiting presses after the events already queued, the request's own
// included.
void X11Keyboard::OpenGate()
{
    if (!m_gateClosed)
        return;
    m_gateClosed = false;
    if (m_gateTimeout != 0)
        g_source_remove(m_gateTimeout);
    m_gateTimeout = 0;
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, Callbacks::RunWaiting, nullptr, nullptr);
}

// The spare key goes back once the target fetched the text: it has read
// the press by then. A target that has not may still be about to read it,
// and would find the key bound to nothing.
void X11Keyboard::RunWaiting()
{
    if (m_textFetched)
        RestorePasteKey();
    else if (m_boundSpare != 0 && m_spareGiveBack == 0)
        m_spareGiveBack =
            g_timeout_add(kSpareKeptUnfetchedMs, Callbacks::OnSpareKeptLongEnough, nullptr);
    while (!m_gateClosed && !m_waiting.empty())
    {
        std::function<void()> press = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_runningWaiting = true;
        press();
        m_runningWaiting = false;
    }
}
} // namespace platform
