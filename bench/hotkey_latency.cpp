// Hotkey-to-paste latency of the real program: from the moment a Snipple's
// key press is sent (XTest, from this program; a tap, then a hold of 80 ms)
// until the Snipple's text is in a GTK editor's text field; beside it, the
// same text typed by "xdotool type --delay 0". Run under an X server of its
// own:
//   tests/with-xvfb.sh build/bench/bench_hotkey_latency
#include "../tests/e2e/PipedProcess.h"

#include "platform/RegistryKey.h"
#include "store/SnippleDatabase.h"

#include <wx/filename.h>
#include <wx/init.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace
{
const char kText[] = "Kind regards, the Velquor latency bench.";
const int kPresses = 60;
const int kHoldMs = 80;

long long MonotonicNs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

std::string BuildDir(const char* argv0)
{
    // build/bench/bench_hotkey_latency -> build
    return std::string(
        wxFileName(wxString(argv0)).GetPath(wxPATH_GET_VOLUME).BeforeLast('/').utf8_str());
}

int g_xError = 0;
int KeepError(Display*, XErrorEvent* error)
{
    g_xError = error->error_code;
    return 0;
}

// Velquor has registered Ctrl+Alt+1 once another client can no longer grab it.
bool WaitUntilGrabbed(Display* display, int timeoutMs)
{
    const KeyCode one = XKeysymToKeycode(display, XK_1);
    auto previous = XSetErrorHandler(KeepError);
    bool grabbed = false;
    for (int waited = 0; waited < timeoutMs && !grabbed; waited += 50)
    {
        g_xError = 0;
        XGrabKey(display, one, ControlMask | Mod1Mask, DefaultRootWindow(display), False,
                 GrabModeAsync, GrabModeAsync);
        XSync(display, False);
        if (g_xError == BadAccess)
            grabbed = true;
        else
        {
            XUngrabKey(display, one, ControlMask | Mod1Mask, DefaultRootWindow(display));
            XSync(display, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    XSetErrorHandler(previous);
    return grabbed;
}

// holdMs 0 is a tap; otherwise the keys stay down that long after the press
// was sent, as a person's finger would, and the text may land meanwhile.
void PressHotkey(Display* display, int holdMs)
{
    const KeyCode keys[] = {XKeysymToKeycode(display, XK_Control_L),
                            XKeysymToKeycode(display, XK_Alt_L), XKeysymToKeycode(display, XK_1)};
    for (KeyCode key : keys)
        XTestFakeKeyEvent(display, key, True, CurrentTime);
    XFlush(display);
    if (holdMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
    for (int i = 2; i >= 0; --i)
        XTestFakeKeyEvent(display, keys[i], False, CurrentTime);
    XFlush(display);
}

// Milliseconds until the target reports the whole text; negative on timeout.
double WaitForWholeText(PipedProcess& target, long long sentAt)
{
    const long expected = long(sizeof kText - 1);
    for (;;)
    {
        const std::string line = target.WaitFor("CHANGED", 5000);
        if (line.empty())
            return -1;
        long long at = 0;
        long length = 0;
        if (sscanf(line.c_str(), "CHANGED %lld %ld", &at, &length) == 2 && length == expected)
            return double(at - sentAt) / 1e6;
    }
}

void Clear(PipedProcess& target)
{
    target.Send("clear");
    target.WaitFor("CLEARED", 5000);
}

void Report(const char* what, std::vector<double> ms)
{
    if (ms.empty())
    {
        printf("%-34s no samples\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p95 = ms[std::min(ms.size() - 1, size_t(ms.size() * 0.95))];
    printf("%-34s n=%3zu  median %7.2f ms  p95 %7.2f ms  max %7.2f ms\n", what, ms.size(), median,
           p95, ms.back());
}

std::string MakeTempFolder()
{
    char pattern[] = "/tmp/velquor-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "";
}
} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx(argc, argv);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        fprintf(stderr, "no X server: run under tests/with-xvfb.sh\n");
        return 2;
    }
    const std::string build = BuildDir(argv[0]);
    const std::string folder = MakeTempFolder();
    const std::string home = folder + "/home";
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    wxFileName::Mkdir(folder + "/Local", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFileName::Mkdir(home + "/.config", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    {
        SnippleDatabase db(folder + "/Local/bench.vqd");
        db.InsertSnipple("Latency", "Ctrl+Alt+1", kText);
        db.CloseDatabase();
    }
    RegistryKey key("HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar\\");
    key.Create();
    key.SetValue("VqdFile", wxString("bench.vqd"));
    // Copied, so that its data folder is <temp>/Local.
    const std::string velquorPath = folder + "/velquor";
    if (!wxCopyFile(build + "/velquor", velquorPath))
    {
        fprintf(stderr, "cannot copy %s/velquor\n", build.c_str());
        return 2;
    }
    chmod(velquorPath.c_str(), 0755);

    PipedProcess velquor(velquorPath, {});
    if (!WaitUntilGrabbed(display, 15000))
    {
        fprintf(stderr, "velquor did not register its hotkey\n");
        return 1;
    }
    PipedProcess target(build + "/tests/e2e/paste_target", {folder + "/target.txt"});
    if (target.WaitFor("READY", 10000).empty())
    {
        fprintf(stderr, "the target did not start\n");
        return 1;
    }
    target.Send("focus");
    target.WaitFor("FOCUSED", 5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const auto pressAll = [&](int holdMs)
    {
        std::vector<double> samples;
        for (int i = 0; i < kPresses; ++i)
        {
            Clear(target);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const long long sentAt = MonotonicNs();
            PressHotkey(display, holdMs);
            const double ms = WaitForWholeText(target, sentAt);
            if (ms >= 0)
                samples.push_back(ms);
        }
        return samples;
    };
    const std::vector<double> taps = pressAll(0);
    const std::vector<double> holds = pressAll(kHoldMs);
    std::vector<double> typed;
    const std::string typeCommand = std::string("xdotool type --delay 0 '") + kText + "'";
    for (int i = 0; i < kPresses; ++i)
    {
        Clear(target);
        const long long sentAt = MonotonicNs();
        if (std::system(typeCommand.c_str()) != 0)
            break;
        const double ms = WaitForWholeText(target, sentAt);
        if (ms >= 0)
            typed.push_back(ms);
    }

    printf("Text of %zu characters, %d presses each\n", sizeof kText - 1, kPresses);
    Report("Velquor hotkey tap to text", taps);
    Report("Velquor hotkey 80 ms hold to text", holds);
    Report("xdotool type --delay 0", typed);
    XCloseDisplay(display);
    std::system(("rm -rf '" + folder + "'").c_str());
    return 0;
}
