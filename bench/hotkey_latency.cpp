// Hotkey-to-paste latency of the real program: from the moment a Snipple's
// key press is sent (XTest, from this program; a tap, then a hold of 80 ms)
// until the Snipple's text is in a GTK editor's text field; beside it, the
// same text typed by "xdotool type --delay 0". Then, in a Tk text field, a
// short and a 100 KB Snipple beside the floor: a minimal paster in C
// (floor_paster) that grabs its own hotkey, types Ctrl+V and serves the
// clipboard itself. Run under an X server of its own:
//   tests/with-xvfb.sh build/bench/bench_hotkey_latency
#include "support/PipedProcess.h"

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
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char kText[] = "Kind regards, the Velquor latency bench.";
const int kPresses = 60;
const int kHoldMs = 80;

long long NowNs(clockid_t clock)
{
    timespec now;
    clock_gettime(clock, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The GTK field stamps its changes by the monotonic clock, Tk by the wall clock.
long long MonotonicNs()
{
    return NowNs(CLOCK_MONOTONIC);
}

long long WallClockNs()
{
    return NowNs(CLOCK_REALTIME);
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

// Ctrl+Alt+key. holdMs 0 is a tap; otherwise the keys stay down that long
// after the press was sent, as a person's finger would, and the text may land
// meanwhile.
void PressHotkey(Display* display, KeySym key, int holdMs)
{
    const KeyCode keys[] = {XKeysymToKeycode(display, XK_Control_L),
                            XKeysymToKeycode(display, XK_Alt_L), XKeysymToKeycode(display, key)};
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
double WaitForWholeText(PipedProcess& target, long long sentAt, long expected)
{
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

// Lines of plain text, as a long letter would be: 100 KB.
std::string LargeText()
{
    std::string text;
    for (int line = 1; text.size() < 100000; ++line)
        text += "Line " + std::to_string(line) + " of a long letter, kind regards.\n";
    return text.substr(0, 100000);
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return fclose(file) == 0 && written;
}

std::string MakeTempFolder()
{
    char pattern[] = "/tmp/velquor-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "";
}
template <typename PressAll>
void MeasureTkBesideTheFloor(const std::string& build, const std::string& folder,
                             const PressAll& pressAll)
{
    if (access(WISH, X_OK) != 0)
    {
        printf("Tk field: %s is not installed\n", WISH);
        return;
    }
    const std::string large = LargeText();
    if (!WriteFile(folder + "/short.txt", kText) || !WriteFile(folder + "/large.txt", large))
        return;
    // The floor grabs Ctrl+Alt+3 and Ctrl+Alt+4, keys no Snipple holds.
    PipedProcess floorShort(build + "/bench/floor_paster", {"3", folder + "/short.txt"});
    PipedProcess floorLarge(build + "/bench/floor_paster", {"4", folder + "/large.txt"});
    PipedProcess tk(WISH, {TK_PASTE_TARGET, folder + "/tk.txt"});
    if (floorShort.WaitFor("READY", 5000).empty() || floorLarge.WaitFor("READY", 5000).empty() ||
        tk.WaitFor("READY", 10000).empty())
    {
        fprintf(stderr, "the floor or the Tk field did not start\n");
        return;
    }
    tk.Send("focus");
    tk.WaitFor("FOCUSED", 5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const long shortLength = long(sizeof kText - 1);
    const long largeLength = long(large.size()); // plain ASCII: bytes are characters
    printf("Tk field, %d presses each (tap, then %d ms hold)\n", kPresses, kHoldMs);
    Report("Velquor 40 chars tap", pressAll(tk, XK_1, 0, shortLength, WallClockNs));
    Report("floor 40 chars tap", pressAll(tk, XK_3, 0, shortLength, WallClockNs));
    Report("Velquor 40 chars hold", pressAll(tk, XK_1, kHoldMs, shortLength, WallClockNs));
    Report("floor 40 chars hold", pressAll(tk, XK_3, kHoldMs, shortLength, WallClockNs));
    Report("Velquor 100 KB tap", pressAll(tk, XK_2, 0, largeLength, WallClockNs));
    Report("floor 100 KB tap", pressAll(tk, XK_4, 0, largeLength, WallClockNs));
    Report("Velquor 100 KB hold", pressAll(tk, XK_2, kHoldMs, largeLength, WallClockNs));
    Report("floor 100 KB hold", pressAll(tk, XK_4, kHoldMs, largeLength, WallClockNs));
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
        db.InsertSnipple("Large", "Ctrl+Alt+2", wxString::FromUTF8(LargeText()));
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

    const long shortLength = long(sizeof kText - 1);
    const auto pressAll =
        [&](PipedProcess& into, KeySym key, int holdMs, long length, long long (*now)())
    {
        std::vector<double> samples;
        for (int i = 0; i < kPresses; ++i)
        {
            Clear(into);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const long long sentAt = now();
            PressHotkey(display, key, holdMs);
            const double ms = WaitForWholeText(into, sentAt, length);
            if (ms >= 0)
                samples.push_back(ms);
        }
        return samples;
    };
    const std::vector<double> taps = pressAll(target, XK_1, 0, shortLength, MonotonicNs);
    const std::vector<double> holds = pressAll(target, XK_1, kHoldMs, shortLength, MonotonicNs);
    std::vector<double> typed;
    const std::string typeCommand = std::string("xdotool type --delay 0 '") + kText + "'";
    for (int i = 0; i < kPresses; ++i)
    {
        Clear(target);
        const long long sentAt = MonotonicNs();
        if (std::system(typeCommand.c_str()) != 0)
            break;
        const double ms = WaitForWholeText(target, sentAt, shortLength);
        if (ms >= 0)
            typed.push_back(ms);
    }

    printf("Text of %zu characters, %d presses each\n", sizeof kText - 1, kPresses);
    Report("Velquor hotkey tap to text", taps);
    Report("Velquor hotkey 80 ms hold to text", holds);
    Report("xdotool type --delay 0", typed);
    MeasureTkBesideTheFloor(build, folder, pressAll);
    XCloseDisplay(display);
    std::system(("rm -rf '" + folder + "'").c_str());
    return 0;
}
