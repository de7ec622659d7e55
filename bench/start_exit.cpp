// Start, exit and memory of the real program with libraries of 0, 10,000 and
// 100,000 Snipples, beside a bare wx frame, in one run and in turns, so that
// the machine's state weighs on all alike:
//   start: fork and exec to the window mapped;
//   RSS:   resident memory one second after that;
//   exit:  the window's close message to the process gone.
// Run under an X server of its own (no window manager):
//   VELQUOR_BINARY=build/velquor tests/with-xvfb.sh
//       build/bench/bench_start_exit [rounds [snipples...]]
// VELQUOR_BASELINE=<another build's velquor> adds that program's cases to
// the same turns, for a before-and-after beside each other.
// The empty library always runs, as the others are set against it.
#include "BenchLibrary.h"

#include "platform/RegistryKey.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Case
{
    std::string name;
    std::string label; // of the program; its empty library is its reference
    std::string program;
    const char* title; // of the window that counts as the start's end
    int snipples;
    std::vector<double> start, exit, rssKiB;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::string Sibling(const char* name)
{
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return name;
    return wxFileName(self).GetPath().ToStdString() + "/" + name;
}

long ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

std::string WindowName(Display* display, Window window)
{
    char* name = nullptr;
    std::string text;
    if (XFetchName(display, window, &name) && name)
        text = name;
    XFree(name);
    return text;
}

// The top-level window with this title mapped within the time, or 0.
Window WaitForMappedWindow(Display* display, const char* title, int timeoutMs)
{
    const auto start = Clock::now();
    while (MsSince(start) < timeoutMs)
    {
        while (XPending(display))
        {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && WindowName(display, event.xmap.window) == title)
                return event.xmap.window;
        }
        pollfd fd = {ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 10);
    }
    return 0;
}

// What a window manager sends when the user closes the window.
void SendClose(Display* display, Window window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

bool WaitForExit(pid_t pid, int timeoutMs)
{
    const auto start = Clock::now();
    while (MsSince(start) < timeoutMs)
    {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return true;
        usleep(500);
    }
    return false;
}

void RunOnce(Display* display, Case& c)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0)
    {
        execl(c.program.c_str(), c.program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const Window window = WaitForMappedWindow(display, c.title, 600000);
    if (!window)
    {
        fprintf(stderr, "%s: no window\n", c.name.c_str());
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return;
    }
    c.start.push_back(MsSince(start));
    sleep(1);
    c.rssKiB.push_back(double(ResidentKiB(pid)));
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    const auto closing = Clock::now();
    SendClose(display, window);
    if (!WaitForExit(pid, 1200000))
    {
        fprintf(stderr, "%s: still running after its close\n", c.name.c_str());
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return;
    }
    c.exit.push_back(MsSince(closing));
}

// The program in a folder of its own, so that its data folder is
// <folder>/Local, with the library there.
std::string Install(const std::string& program, const wxString& folder, int snipples)
{
    wxFileName::Mkdir(folder + "/Local", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxString copy = folder + "/velquor";
    wxCopyFile(program, copy);
    chmod(copy.utf8_str(), 0755);
    WriteBenchLibrary(folder + "/Local/bench.vqd", snipples, 250);
    return copy.ToStdString();
}

void PrepareSettings(const wxString& home)
{
    setenv("HOME", home.utf8_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").utf8_str(), 1);
    wxFileName::Mkdir(home + "/.config", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    RegistryKey key("HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar\\");
    key.Create();
    key.SetValue("VqdFile", wxString("bench.vqd"));
    key.SetValue("HideOnClose", 0L); // the close message ends the program
}

void Report(const std::vector<Case>& cases)
{
    printf("%-28s %10s %10s %10s\n", "", "start ms", "exit ms", "RSS MiB");
    for (const Case& c : cases)
        printf("%-28s %10.0f %10.0f %10.1f\n", c.name.c_str(), Median(c.start), Median(c.exit),
               Median(c.rssKiB) / 1024);
    for (const Case& empty : cases)
    {
        if (empty.label.empty() || empty.snipples != 0)
            continue;
        for (const Case& c : cases)
            if (c.label == empty.label && c.snipples > 0)
                printf("%s: start %+.0f ms over the empty library, RSS %+.2f KiB per Snipple\n",
                       c.name.c_str(), Median(c.start) - Median(empty.start),
                       (Median(c.rssKiB) - Median(empty.rssKiB)) / c.snipples);
        printf("%s, empty library: start %+.0f ms, exit %+.0f ms, RSS %+.1f MiB over the bare "
               "frame\n",
               empty.label.c_str(), Median(empty.start) - Median(cases[0].start),
               Median(empty.exit) - Median(cases[0].exit),
               (Median(empty.rssKiB) - Median(cases[0].rssKiB)) / 1024);
    }
}

void AddCases(std::vector<Case>& cases, const std::string& label, const std::string& program,
              const wxString& folder, const std::vector<int>& sizes)
{
    for (const int snipples : sizes)
    {
        const wxString place = wxString::Format("%s/%s%d", folder, label, snipples);
        cases.push_back({wxString::Format("%s, %d Snipples", label, snipples).ToStdString(),
                         label,
                         Install(program, place, snipples),
                         "Velquor",
                         snipples,
                         {},
                         {},
                         {}});
    }
}
} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const char* given = getenv("VELQUOR_BINARY");
    const std::string program = given && *given ? given : Sibling("../velquor");
    Display* display = XOpenDisplay(nullptr);
    if (!display || access(program.c_str(), X_OK) != 0)
    {
        fprintf(stderr, "needs an X server (tests/with-xvfb.sh) and VELQUOR_BINARY\n");
        return 2;
    }
    char pattern[] = "/tmp/velquor-start-XXXXXX";
    const wxString folder = mkdtemp(pattern);
    PrepareSettings(folder + "/home");

    std::vector<Case> cases = {
        {"bare wx frame", "", Sibling("minimal_wx_frame"), "Minimal", 0, {}, {}, {}}};
    std::vector<int> sizes = {0};
    for (int i = 2; i < argc; ++i)
        if (std::atoi(argv[i]) > 0)
            sizes.push_back(std::atoi(argv[i]));
    if (sizes.size() == 1)
        sizes.insert(sizes.end(), {10000, 100000});
    AddCases(cases, "Velquor", program, folder, sizes);
    const char* baseline = getenv("VELQUOR_BASELINE");
    if (baseline && *baseline)
        AddCases(cases, "baseline", baseline, folder, sizes);
    for (int round = 0; round < rounds; ++round)
        for (Case& c : cases)
            RunOnce(display, c);
    Report(cases);

    XCloseDisplay(display);
    std::system(("rm -rf '" + std::string(folder.utf8_str()) + "'").c_str());
    return 0;
}
