/*
 * Opens a second connection to the default display and acts like another program on the desktop.
 * XTest fakes key events by keysym name, and each batch is followed by XSync. Grab sets a passive
 * grab on the root window while a temporary error handler records any error code.
 */
#include "support/XClient.h"

#include <X11/Xlib.h>

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>

namespace
{
// Shared by RecordError and Grab at file scope; each Grab resets it.
int g_lastError = 0;
int RecordError(Display*, XErrorEvent* error)
{
    g_lastError = error->error_code;
    return 0;
}

KeyCode CodeOf(Display* display, const std::string& keysym)
{
    return XKeysymToKeycode(display, XStringToKeysym(keysym.c_str()));
}
} // namespace

XClient::XClient() : m_display(XOpenDisplay(nullptr)) {}

XClient::~XClient()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void XClient::Chord(const std::vector<std::string>& keysyms, int holdMs)
{
    Press(keysyms);
    if (holdMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
    // For example, {Control_L, Alt_L, v} is released as v, Alt_L, Control_L.
    Release({keysyms.rbegin(), keysyms.rend()});
}

void XClient::Send(const std::vector<std::string>& keysyms, bool press)
{
    for (const std::string& key : keysyms)
        XTestFakeKeyEvent(m_display, CodeOf(m_display, key), press ? True : False, CurrentTime);
    XSync(m_display, False);
}

bool XClient::Grab(const std::string& keysym, unsigned int modifiers)
{
    // The first XSync keeps errors from earlier requests out of this check. The second makes the
    // server's answer to the grab arrive while RecordError is still installed.
    XSync(m_display, False);
    g_lastError = 0;
    auto previous = XSetErrorHandler(RecordError);
    XGrabKey(m_display, CodeOf(m_display, keysym), modifiers, DefaultRootWindow(m_display), False,
             GrabModeAsync, GrabModeAsync);
    XSync(m_display, False);
    XSetErrorHandler(previous);
    return g_lastError == 0;
}

void XClient::Ungrab(const std::string& keysym, unsigned int modifiers)
{
    XUngrabKey(m_display, CodeOf(m_display, keysym), modifiers, DefaultRootWindow(m_display));
    XSync(m_display, False);
}

std::vector<std::string> XClient::KeysDown()
{
    char keys[32];
    XQueryKeymap(m_display, keys);
    std::vector<std::string> down;
    // X keycodes start at 8. Key code is bit code % 8 of byte code / 8, named by its group 0,
    // level 0 keysym, or by its number when it has no name.
    for (int code = 8; code < 256; ++code)
        if (keys[code / 8] & (1 << (code % 8)))
        {
            const char* name = XKeysymToString(XkbKeycodeToKeysym(m_display, code, 0, 0));
            down.push_back(name ? name : std::to_string(code));
        }
    return down;
}

void XClient::Sync(Display* display)
{
    XSync(display, False);
}
