#pragma once

typedef struct _XDisplay Display;

#include <string>
#include <vector>

// A second client of the test's X server: it types through XTest and grabs
// keys of its own, as another program on the desktop would.
// Modifier masks of the X protocol (Alt on Mod1, as the test server maps it).
constexpr unsigned int kXShift = 1u << 0;
constexpr unsigned int kXControl = 1u << 2;
constexpr unsigned int kXAlt = 1u << 3;

class XClient
{
public:
    XClient();
    ~XClient();

    // Presses the keys in order, then releases them in reverse; holdMs
    // between the last press and the first release.
    void Chord(const std::vector<std::string>& keysyms, int holdMs = 0);
    void Tap(const std::string& keysym) { Chord({keysym}); }
    // Keys down in order, or up in order, and nothing else.
    void Press(const std::vector<std::string>& keysyms) { Send(keysyms, true); }
    void Release(const std::vector<std::string>& keysyms) { Send(keysyms, false); }
    // True when the X server granted the grab (no BadAccess).
    bool Grab(const std::string& keysym, unsigned int modifiers);
    void Ungrab(const std::string& keysym, unsigned int modifiers);
    // Keys that are logically down now, by keysym name.
    std::vector<std::string> KeysDown();

    Display* display() const { return m_display; }
    // Waits until the server has handled every request sent on display.
    static void Sync(Display* display);

private:
    void Send(const std::vector<std::string>& keysyms, bool press);

    Display* m_display;
};
