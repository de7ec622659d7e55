#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

typedef struct _XDisplay Display;

// A second X client for tests: finds another program's windows and talks to
// them as a window manager or a user would.
class X11TestClient
{
public:
    X11TestClient();
    ~X11TestClient();

    bool IsOpen() const { return m_display != nullptr; }

    // Top-level windows whose _NET_WM_PID is pid (all of them when viewableOnly
    // is false).
    std::vector<unsigned long> WindowsOfProcess(pid_t pid, bool viewableOnly = true);
    std::string WindowName(unsigned long window);
    bool IsMapped(unsigned long window);
    void GetSize(unsigned long window, int* width, int* height);
    // The window manager's close request (WM_DELETE_WINDOW).
    void RequestClose(unsigned long window);

    // Waits until pid has a viewable window named name; 0 when none came.
    unsigned long WaitForWindow(pid_t pid, const std::string& name, int timeoutMilliseconds);

private:
    void CollectWindows(unsigned long window, pid_t pid, bool viewableOnly,
                        std::vector<unsigned long>* found);

    Display* m_display;
};
