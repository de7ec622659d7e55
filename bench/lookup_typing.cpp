// A key typed into the lookup box of a 100,000-title library: from the key
// sent through XTest until the box holds the new text, its lookup has run and
// the list is drawn again. Three cases: the text then begins the last row's
// title, no title, or the first row's title. Run under an X server of its own:
//   tests/with-xvfb.sh build/bench/bench_lookup_typing [titles]
#include "BenchWindow.h"

#include "app/VelquorFrm.h"

#include <wx/app.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <glib.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

void PumpOnce()
{
    while (g_main_context_iteration(nullptr, FALSE))
    {
    }
    wxTheApp->ProcessPendingEvents();
}

void PumpFor(int milliseconds)
{
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (Clock::now() < end)
    {
        PumpOnce();
        wxMilliSleep(2);
    }
}

struct Typing
{
    const char* what;
    wxString before; // the box's text when the key is typed
    const char* key; // its keysym
    long row;        // the row its lookup then finds
};

// Types the key over the text before, runs times; the milliseconds sorted.
std::vector<double> TimeKey(VelquorFrm* frame, Display* keyboard, const Typing& typing, int runs)
{
    const KeyCode code = XKeysymToKeycode(keyboard, XStringToKeysym(typing.key));
    const wxString after = typing.before + typing.key;
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
    {
        frame->WxComboBoxLookup->ChangeValue(typing.before);
        frame->WxComboBoxLookup->SetInsertionPointEnd();
        PumpFor(20);
        const Clock::time_point start = Clock::now();
        XTestFakeKeyEvent(keyboard, code, True, CurrentTime);
        XTestFakeKeyEvent(keyboard, code, False, CurrentTime);
        XFlush(keyboard);
        while (frame->WxComboBoxLookup->GetValue() != after)
        {
            PumpOnce();
            if (Clock::now() - start > std::chrono::seconds(5))
            {
                fprintf(stderr, "the key did not reach the lookup box\n");
                return {};
            }
        }
        frame->WxListCtrlVelquor->Update();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}

void FocusLookupBox(VelquorFrm* frame, Display* keyboard)
{
    GdkWindow* window = gtk_widget_get_window(frame->GetHandle());
    XSetInputFocus(keyboard, GDK_WINDOW_XID(window), RevertToParent, CurrentTime);
    XSync(keyboard, False);
    frame->WxComboBoxLookup->SetFocus();
    PumpFor(200);
}
} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    const int titles = argc > 1 ? std::atoi(argv[1]) : 100000;
    const wxString folder = StartBenchProcess(argc, argv, titles, 0);
    if (folder.empty())
        return 2;
    VelquorFrm* frame = new VelquorFrm(nullptr);
    frame->Show();
    PumpFor(300);
    Display* keyboard = XOpenDisplay(nullptr);
    FocusLookupBox(frame, keyboard);

    // Titles are "Snipple number 000000" and up, in list order.
    const wxString last = wxString::Format("Snipple number %06d", titles - 1);
    const std::vector<Typing> cases = {
        {"last-row match", last.Left(last.length() - 1), "9", titles - 1},
        {"no match", "Snipple number 1", "0", -1},
        {"first-row match", "Snipple number 00000", "0", 0},
    };
    const int runs = 60;
    for (const Typing& typing : cases)
    {
        const wxString typed = typing.before + typing.key;
        if (frame->WxListCtrlVelquor->FindTitleStart(typed) != typing.row)
            fprintf(stderr, "\"%s\" does not find row %ld\n",
                    static_cast<const char*>(typed.utf8_str()), typing.row);
        const std::vector<double> ms = TimeKey(frame, keyboard, typing, runs);
        if (ms.empty())
            continue;
        printf("key in the lookup box, %d titles, %-16s n=%d  median %7.2f ms  p95 %7.2f ms  "
               "max %7.2f ms\n",
               titles, typing.what, runs, ms[ms.size() / 2],
               ms[std::min(ms.size() - 1, size_t(ms.size() * 0.95))], ms.back());
        fflush(stdout);
    }

    XCloseDisplay(keyboard);
    EndBenchProcess(frame, folder);
    return 0;
}
