#pragma once

#include "platform/X11Keymap.h"

#include <bitset>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

typedef struct _XDisplay Display;
typedef union _XEvent XEvent;
class wxWindow;

namespace platform
{
// The program's side of the X keyboard, in one place: the keymap as last
// read and the group it types in, the hotkey grabs with their use counts,
// the key held since the last hotkey press, the spare key code bound to "v"
// for a paste, and the gate that holds a paste back until the last one's
// text was fetched. It hears of keymap and group changes once, for all of
// them. GlobalHotkeys, KeySynthesizer and PasteGate are its front.
class X11Keyboard
{
public:
    static X11Keyboard& Instance();

    bool Register(wxWindow* window, int id, int modifiers, int keycode);
    bool Unregister(wxWindow* window, int id);
    void ReleaseKeyboardGrab();

    void SynthesizeModifiersUp();
    void SynthesizePaste();
    void RestorePasteKey();

    bool PasteMustWait() const;
    void QueuePress(std::function<void()> press);
    void PasteSent();
    void TextFetched();

private:
    using KeyCode = X11Keymap::KeyCode;
    using KeySym = X11Keymap::KeySym;

    struct Registration
    {
        wxWindow* window;
        int id;
        int modifiers;
        int keycode;
        KeyCode xkeycode; // 0: nothing grabbed for it
        unsigned int xmodifiers;
    };
    // One X grab serves every registration of the same combination (Alt+Q
    // and a stored Snipple "Alt+Q"): it goes only when the last of them goes.
    using Combination = std::pair<KeyCode, unsigned int>;
    // Where the lock keys and Alt sit in the modifier mapping; read anew with
    // every keymap change.
    struct ModifierBits
    {
        unsigned int alt;
        unsigned int numLock;
    };
    X11Keyboard() = default;
    void HookOnce(Display* display);

    // Keymap and group.
    const X11Keymap& Keymap(Display* display);
    void OnKeysChanged();
    void OnGroupChanged(int group);
    ModifierBits ReadModifierBits(Display* display) const;
    void Regrab(Display* display);

    // Grabs.
    unsigned int ToXModifiers(int modifiers) const;
    std::vector<unsigned int> LockVariants(unsigned int modifiers) const;
    void UngrabVariants(Display* display, const Combination& combination);
    bool GrabVariants(Display* display, const Combination& combination);
    bool AcquireGrab(Display* display, const Combination& combination);
    void DropGrab(Display* display, const Combination& combination);
    KeyCode KeycodeOf(const Registration& registration);
    bool Apply(Display* display, Registration& registration);
    void Release(Display* display, Registration& registration);
    std::vector<Registration>::iterator FindRegistration(wxWindow* window, int id);

    // Presses.
    bool OnRootEvent(const XEvent& xevent);
    bool OnKeyPress(const XEvent& xevent);
    const Registration* FindPressed(const XEvent& xevent) const;
    void WriteMarker(Display* display);

    // The paste key.
    KeyCode PasteKey(Display* display);
    KeyCode BindSpare(Display* display);

    // The paste gate.
    void OpenGate();
    void RunWaiting();

    // Static trampolines for the toolkit's C callbacks.
    struct Callbacks;

    bool m_hooked = false;
    std::unique_ptr<X11Keymap> m_keymap;
    // A letter is grabbed on the key that carries it in the group the
    // keyboard types in, as the letter the user sees on that key.
    int m_group = 0;
    int m_xkbEventBase = -1;

    std::vector<Registration> m_registrations;
    std::map<Combination, int> m_grabUses;
    ModifierBits m_bits{0, 0};
    // The key of the last hotkey press. While its key is held the server
    // sends us autorepeat presses, and a busy program reads them all at once
    // later: they are one press, swallowed until the key's release reaches us
    // or, after an ungrab, until every event the grab sent us has been read.
    KeyCode m_heldCode = 0;
    // Its PropertyNotify follows every event sent to us before it.
    unsigned long m_markerAtom = 0;

    // Hotkey keys pressed whose release we have not seen; after the ungrab
    // the release goes to the focused window, so a key may stay here.
    std::bitset<256> m_maybeDown;

    KeyCode m_boundSpare = 0;
    unsigned int m_spareGiveBack = 0;

    bool m_gateClosed = false;
    bool m_textFetched = false;
    bool m_runningWaiting = false;
    unsigned int m_gateTimeout = 0;
    std::deque<std::function<void()>> m_waiting;
};
} // namespace platform
