// The window manager minimises the main window although it has no minimise
// box; Alt+Q and the tray icon must bring it back.
#include "SettingsTestSupport.h"
#include "support/XWindowState.h"

#include "support/EventPump.h"

#include "app/TaskBarIcon.h"
#include "app/VelquorFrm.h"
#include "platform/GlobalHotkeys.h"

#include <gtest/gtest.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{
// Returns the X window id behind the frame's GTK widget, or None while the widget has no GdkWindow
// yet.
Window ClientWindow(const wxTopLevelWindow* window)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle()));
    return gdkWindow ? GDK_WINDOW_XID(gdkWindow) : None;
}

bool IsMinimised(const wxTopLevelWindow* window)
{
    // Reads the window's _NET_WM_STATE atoms; the manager lists _NET_WM_STATE_HIDDEN while the
    // window is minimised.
    const std::vector<std::string> state = xstate::NetWmState(window);
    return std::find(state.begin(), state.end(), "_NET_WM_STATE_HIDDEN") != state.end();
}

// Mapped by the window manager and not minimised: what the user sees.
bool IsOnScreen(const wxTopLevelWindow* window)
{
    XWindowAttributes attributes{};
    Display* display = gdk_x11_get_default_xdisplay();
    // XSync flushes pending requests and waits for the server, so the attributes reflect every map
    // or iconify request sent so far.
    XSync(display, False);
    return XGetWindowAttributes(display, ClientWindow(window), &attributes) &&
           attributes.map_state == IsViewable && !IsMinimised(window);
}

class MinimisedWindowTest : public FrameFixture
{
protected:
    // The order matters: the icon needs the frame created before it can point at it, and each test
    // starts only once the manager really shows the window.
    void SetUp() override
    {
        FrameFixture::SetUp();
        CreateFrame();
        m_icon = std::make_unique<TaskBarIcon>();
        // The icon reaches the window through this pointer, so its clicks and menu commands act on
        // the frame under test.
        m_icon->m_frame = m_frame;
        ShowAndWait(m_frame);
        ASSERT_TRUE(PumpUntil([&] { return IsOnScreen(m_frame); }));
    }

    void TearDown() override
    {
        // The icon is released first, before the fixture's own teardown runs.
        m_icon.reset();
        FrameFixture::TearDown();
    }

    // As a title-bar button or xdotool's windowminimize asks for it.
    void MinimiseThroughTheManager()
    {
        Display* display = gdk_x11_get_default_xdisplay();
        // XIconifyWindow asks the manager to iconify the client window, going around wxWidgets,
        // which learns of it only through the manager's response.
        XIconifyWindow(display, ClientWindow(m_frame), DefaultScreen(display));
        XFlush(display);
        // Waits for both sides to agree: not viewable or hidden on the X side, and iconized as
        // wxWidgets sees it.
        ASSERT_TRUE(PumpUntil([&] { return !IsOnScreen(m_frame) && m_frame->IsIconized(); }));
    }

    void PressAltQ()
    {
        // Delivers a hotkey event with id 1 straight to the frame, so no global key grab or real
        // key press is needed.
        wxKeyEvent press(wxEVT_HOTKEY);
        press.SetId(1);
        m_frame->HandleWindowEvent(press);
    }

    void SendToIcon(wxEvent& event)
    {
        // The icon is set as the event's source before processing, as a real event from the icon
        // would carry it.
        event.SetEventObject(m_icon.get());
        m_icon->ProcessEvent(event);
    }

    std::unique_ptr<TaskBarIcon> m_icon;
};

TEST_F(MinimisedWindowTest, AltQAndTheTrayBringAMinimisedWindowBack)
{
    // Each way is tried in turn, starting from a freshly minimised window, with its name tagged on
    // any failure.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Alt+Q", [&] { PressAltQ(); }},
        {"tray left click",
         [&]
         {
             wxTaskBarIconEvent click(wxEVT_TASKBAR_LEFT_DOWN, m_icon.get());
             SendToIcon(click);
         }},
        {"Show Velquor",
         [&]
         {
             wxCommandEvent show(wxEVT_MENU, TaskBarIcon::ID_MENU_SHOW);
             SendToIcon(show);
         }},
    };
    for (const auto& [name, bringBack] : ways)
    {
        SCOPED_TRACE(name);
        MinimiseThroughTheManager();
        bringBack();
        EXPECT_TRUE(PumpUntil([&] { return IsOnScreen(m_frame); }));
        // Checked separately from being on screen: the frame must also leave the iconized state,
        // not only be mapped again.
        EXPECT_TRUE(PumpUntil([&] { return !m_frame->IsIconized(); }));
    }
}

TEST_F(MinimisedWindowTest, AltQStillHidesAShownWindowAndShowsItAgain)
{
    PressAltQ();
    // A press on a window that is on screen hides it rather than minimising it, so IsShown turns
    // false.
    EXPECT_TRUE(PumpUntil([&] { return !IsOnScreen(m_frame); }));
    EXPECT_FALSE(m_frame->IsShown());
    PressAltQ();
    EXPECT_TRUE(PumpUntil([&] { return IsOnScreen(m_frame); }));

    // A window brought back from minimised hides at the next press.
    MinimiseThroughTheManager();
    PressAltQ();
    ASSERT_TRUE(PumpUntil([&] { return IsOnScreen(m_frame) && !m_frame->IsIconized(); }));
    // After restoring, the next press hides the window again.
    PressAltQ();
    EXPECT_TRUE(PumpUntil([&] { return !IsOnScreen(m_frame); }));
}
} // namespace
