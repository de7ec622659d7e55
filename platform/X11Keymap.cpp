/*
 * Reads the server's XKB key types and symbols once, when the object is made, and answers from
 * that copy: Find looks a keysym up group by group, Spare picks a key code that carries no symbol,
 * and ActiveGroup asks the server for the current group. When the server gives no map (null), Find
 * and Spare answer 0.
 */
#include "platform/X11Keymap.h"

#include <X11/XKBlib.h>

namespace
{
const int kMaxLevels = 8;

// A key code with no symbol entries at all (a count of 0) counts as free too.
bool HasNoKeysym(XkbDescPtr map, int code)
{
    const int count = XkbKeyNumSyms(map, code);
    const KeySym* syms = XkbKeySymsPtr(map, code);
    for (int i = 0; i < count; ++i)
        if (syms[i] != NoSymbol)
            return false;
    return true;
}
} // namespace

namespace platform
{
X11Keymap::X11Keymap(Display* display)
    : m_map(XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd))
{
}

X11Keymap::~X11Keymap()
{
    if (m_map)
        XkbFreeKeyboard(m_map, 0, True);
}

KeyCode X11Keymap::Find(KeySym keysym, int firstGroup) const
{
    if (!m_map || keysym == NoSymbol)
        return 0;
    if (const KeyCode code = FindInGroup(keysym, firstGroup))
        return code;
    // With firstGroup 1 the order is group 1, then groups 0, 2 and 3.
    for (int group = 0; group < XkbNumKbdGroups; ++group)
        if (group != firstGroup)
            if (const KeyCode code = FindInGroup(keysym, group))
                return code;
    return 0;
}

KeyCode X11Keymap::FindInGroup(KeySym keysym, int group) const
{
    // Level is the outer loop, so a keysym on level 0 of a high key code wins over the same keysym
    // on level 1 of a low one; levels past the eighth are never searched.
    for (int level = 0; level < kMaxLevels; ++level)
        for (int code = m_map->min_key_code; code <= m_map->max_key_code; ++code)
        {
            if (group >= XkbKeyNumGroups(m_map, code) ||
                level >= XkbKeyGroupWidth(m_map, code, group))
                continue;
            if (XkbKeySymEntry(m_map, code, level, group) == keysym)
                return KeyCode(code);
        }
    return 0;
}

KeyCode X11Keymap::Spare() const
{
    if (!m_map)
        return 0;
    // From the top: the low codes are the ones keyboards really send.
    for (int code = m_map->max_key_code; code >= m_map->min_key_code; --code)
        if (HasNoKeysym(m_map, code))
            return KeyCode(code);
    return 0;
}

int X11Keymap::ActiveGroup(Display* display)
{
    XkbStateRec state;
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return 0;
    return state.group;
}

} // namespace platform
