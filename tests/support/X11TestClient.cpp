/*
 * Opens its own connection to the default display and walks the window tree from the root,
 * matching windows by their _NET_WM_PID property and, when asked, by being viewable. Names come
 * from _NET_WM_NAME as UTF-8. Closing is a WM_DELETE_WINDOW client message, and WaitForWindow
 * polls every 50 ms. Only WindowsOfProcess checks the display, so the other methods expect IsOpen
 * to be true.
 */
#include "support/X11TestClient.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

X11TestClient::X11TestClient() : m_display(XOpenDisplay(nullptr)) {}

X11TestClient::~X11TestClient()
{
    if (m_display)
        XCloseDisplay(m_display);
}

// Depth first over every window below the given one, not only its direct children, so matches come
// out in tree order.
void X11TestClient::CollectWindows(unsigned long window, pid_t pid, bool viewableOnly,
                                   std::vector<unsigned long>* found)
{
    const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads one CARDINAL item. A window without the property gives no data and is skipped, but its
    // children are still searched.
    if (XGetWindowProperty(m_display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data)
    {
        // Xlib hands out format-32 property items as unsigned long.
        const unsigned long windowPid = *reinterpret_cast<unsigned long*>(data);
        XFree(data);
        if (windowPid == static_cast<unsigned long>(pid) && (!viewableOnly || IsMapped(window)))
            found->push_back(window);
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    if (XQueryTree(m_display, window, &root, &parent, &children, &childCount))
    {
        for (unsigned int i = 0; i < childCount; ++i)
            CollectWindows(children[i], pid, viewableOnly, found);
        if (children)
            XFree(children);
    }
}

std::vector<unsigned long> X11TestClient::WindowsOfProcess(pid_t pid, bool viewableOnly)
{
    std::vector<unsigned long> found;
    if (m_display)
        CollectWindows(DefaultRootWindow(m_display), pid, viewableOnly, &found);
    return found;
}

std::string X11TestClient::WindowName(unsigned long window)
{
    const Atom netName = XInternAtom(m_display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    // Asks for up to 1024 32-bit units, which is 4096 bytes. For this 8-bit property, count is in
    // bytes, and a missing name gives an empty string.
    if (XGetWindowProperty(m_display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data)
    {
        name.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return name;
}

bool X11TestClient::IsMapped(unsigned long window)
{
    XWindowAttributes attributes;
    // IsViewable needs the window and all its ancestors to be mapped.
    return XGetWindowAttributes(m_display, window, &attributes) &&
           attributes.map_state == IsViewable;
}

void X11TestClient::GetSize(unsigned long window, int* width, int* height)
{
    XWindowAttributes attributes;
    // On failure, width and height keep whatever the caller put in them.
    if (XGetWindowAttributes(m_display, window, &attributes))
    {
        *width = attributes.width;
        *height = attributes.height;
    }
}

void X11TestClient::RequestClose(unsigned long window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
    // The second data item carries the timestamp that the WM_DELETE_WINDOW protocol defines.
    event.xclient.data.l[1] = CurrentTime;
    // An empty event mask delivers the event to the client that created the window. XFlush sends
    // it at once.
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);
}

unsigned long X11TestClient::WaitForWindow(pid_t pid, const std::string& name,
                                           int timeoutMilliseconds)
{
    // waited <= timeout, so 15000 ms gives 301 checks. WindowsOfProcess only lists viewable
    // windows here.
    for (int waited = 0; waited <= timeoutMilliseconds; waited += 50)
    {
        for (unsigned long window : WindowsOfProcess(pid))
            if (WindowName(window) == name)
                return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}
