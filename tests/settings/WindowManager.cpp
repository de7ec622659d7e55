// The settings tests run under a real window manager in their own display:
// staying on top is a request to the manager, which it answers through
// _NET_WM_STATE.
#include <gtest/gtest.h>

#include <gdk/gdkx.h>
#include <glib.h>

#include <X11/Xlib.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Reports a manager as present only when the root window's _NET_SUPPORTING_WM_CHECK property reads
// back with exactly one item. It answers false when there is no default display, when the read
// fails, or when the property is missing.
bool ManagerIsRunning()
{
    Display* display = gdk_x11_get_default_xdisplay();
    if (!display)
        return false;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                           &type, &format, &count, &remaining, &data) == Success &&
        count == 1;
    // Xlib can return a buffer even when the count check fails, so the buffer is freed whatever
    // the outcome.
    if (data)
        XFree(data);
    return found;
}

// A global gtest environment: it starts openbox before the first test and ends it after the last
// one.
class OpenboxEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        gchar* argv[] = {const_cast<gchar*>("openbox"), const_cast<gchar*>("--sm-disable"),
                         nullptr};
        GError* error = nullptr;
        // G_SPAWN_DO_NOT_REAP_CHILD keeps the child around for TearDown's waitpid. If the spawn
        // fails, m_pid stays 0 and TearDown does nothing.
        if (!g_spawn_async(nullptr, argv, nullptr,
                           GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD |
                                       G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL),
                           nullptr, nullptr, &m_pid, &error))
        {
            ADD_FAILURE() << "openbox did not start: " << (error ? error->message : "");
            g_clear_error(&error);
            return;
        }
        // Polls up to 500 times, 10 ms apart (about five seconds), until the manager has claimed
        // the display.
        for (int i = 0; i < 500 && !ManagerIsRunning(); ++i)
            usleep(10000);
        ASSERT_TRUE(ManagerIsRunning()) << "openbox did not take the display";
    }

    void TearDown() override
    {
        if (m_pid <= 0)
            return;
        // The process is reaped with waitpid before its pid is closed and zeroed, so a second
        // TearDown returns early.
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        g_spawn_close_pid(m_pid);
        m_pid = 0;
    }

private:
    GPid m_pid = 0;
};

// Registering during static initialisation makes gtest wrap every test in this environment. The
// pointer itself is never read.
const testing::Environment* const g_openbox =
    testing::AddGlobalTestEnvironment(new OpenboxEnvironment);
} // namespace
