#pragma once

typedef struct _XDisplay Display;
struct _XkbDesc;

namespace platform
{
// The server's keyboard map as it stands when the object is made, over all
// groups and levels: a layout without Latin letters (Russian alone) has no
// "v" in its first group, and a second layout's letters live in group two.
class X11Keymap
{
public:
    // The X types, spelt out so that users need not include Xlib.
    using KeyCode = unsigned char;
    using KeySym = unsigned long;

    explicit X11Keymap(Display* display);
    ~X11Keymap();
    X11Keymap(const X11Keymap&) = delete;
    X11Keymap& operator=(const X11Keymap&) = delete;

    // The first key code that carries keysym, level by level in firstGroup
    // and then group by group in the others; 0 when none does.
    KeyCode Find(KeySym keysym, int firstGroup = 0) const;
    // A key code with no keysym at all, free to be bound for a while; 0 when
    // every key code is taken.
    KeyCode Spare() const;

    // The group the keyboard types in now.
    static int ActiveGroup(Display* display);

private:
    KeyCode FindInGroup(KeySym keysym, int group) const;

    _XkbDesc* m_map;
};
} // namespace platform
