// The Snipple hotkey handler and the list reload on large libraries: 1,000,
// 10,000 and 100,000 Snipples, 250 of them with hotkeys. Run under an X
// server of its own:
//   tests/with-xvfb.sh build/bench/bench_snipple_handler
#include "BenchLibrary.h"
#include "BenchWindow.h"

#include "app/VelquorFrm.h"
#include "platform/GlobalHotkeys.h"
#include "shared/wxResourceManager.h"
#include "store/ActiveDatabase.h"
#include "store/SnippleDatabase.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace
{
const int kWithHotkeys = 250;

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

struct Stats
{
    double median, p95, max;
};

// prepare runs before each timed run of work, outside its time.
Stats Measure(
    int runs, const std::function<void()>& work, const std::function<void()>& prepare = [] {})
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
    {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, size_t(ms.size() * 0.95))], ms.back()};
}

void Print(const wxString& what, int runs, const Stats& s)
{
    printf("%-52s n=%3d  median %8.2f ms  p95 %8.2f ms  max %8.2f ms\n",
           static_cast<const char*>(what.utf8_str()), runs, s.median, s.p95, s.max);
    fflush(stdout);
}

wxKeyEvent HotkeyEvent(const wxString& text)
{
    wxKeyEvent event(wxEVT_HOTKEY);
    event.m_keyCode = text.Last().GetValue();
    event.SetShiftDown(text.Contains("Shift+"));
    event.SetControlDown(text.Contains("Ctrl+"));
    event.SetAltDown(text.Contains("Alt+"));
    return event;
}

bool FindsText(const wxString& pressed)
{
    bool found = false;
    wxString text;
    return ActiveDatabase()->FindSnippleTextByHotkey(pressed, &found, &text) && found;
}

void TouchAsAnotherProgram(const wxString& path)
{
    wxSQLite3Database other;
    other.Open(path);
    other.ExecuteUpdate("UPDATE SNIPPLE SET lastmodified = random() WHERE uid = 1");
    other.Close();
}

void MeasureEmptyLibrary(VelquorFrm* frame)
{
    const int runs = 200;
    const wxString none = BenchHotkeyText(kBenchHotkeyTexts - 1);
    Print("OnSnippleHotkey, empty library", runs,
          Measure(runs,
                  [&]
                  {
                      wxKeyEvent event = HotkeyEvent(none);
                      frame->OnSnippleHotkey(event);
                  }));
}

void MeasureHandler(VelquorFrm* frame, int snipples, const wxString& path)
{
    const int runs = 200;
    // The last hotkey row is the last row: a walk would pass every row.
    const wxString last = BenchHotkeyText(kWithHotkeys - 1);
    // The rows take the first 250 combinations; the last one is no row's.
    static_assert(kWithHotkeys < kBenchHotkeyTexts, "no combination left unused");
    const wxString none = BenchHotkeyText(kBenchHotkeyTexts - 1);
    // First, while no paste has been sent: a press after a paste only queues
    // itself until the target fetched the text (none does here), so the
    // handler's own time shows only here and in the lookup below.
    Print(wxString::Format("OnSnippleHotkey, %d rows, no matching row", snipples), runs,
          Measure(runs,
                  [&]
                  {
                      wxKeyEvent event = HotkeyEvent(none);
                      frame->OnSnippleHotkey(event);
                  }));
    Print(wxString::Format("hotkey lookup, %d rows, last row", snipples), runs,
          Measure(runs,
                  [&]
                  {
                      if (!FindsText(last))
                          fprintf(stderr, "the last row's hotkey finds nothing\n");
                  }));
    // Another program's write makes the next press read the hotkeys anew.
    Print(wxString::Format("hotkey lookup, %d rows, first after a change", snipples), 20,
          Measure(
              20,
              [&]
              {
                  if (!FindsText(last))
                      fprintf(stderr, "the last row's hotkey finds nothing\n");
              },
              [&] { TouchAsAnotherProgram(path); }));
}

void PublishLibrary(const wxString& path)
{
    SnippleDatabase* previous = ActiveDatabase();
    PublishDatabase(new SnippleDatabase(path));
    delete previous;
}
} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    const wxString folder = StartBenchProcess(argc, argv, 0, 0);
    if (folder.empty())
        return 2;
    VelquorFrm* frame = new VelquorFrm(nullptr);
    MeasureEmptyLibrary(frame);

    for (const int snipples : {1000, 10000, 100000})
    {
        const wxString path = wxString::Format("%s/Local/bench-%d.vqd", folder, snipples);
        WriteBenchLibrary(path, snipples, kWithHotkeys);
        PublishLibrary(path);
        const int runs = snipples < 100000 ? 5 : 3;
        Print(wxString::Format("LoadSnippleList, %d rows", snipples), runs,
              Measure(runs, [&] { frame->LoadSnippleList(); }));
        if (frame->WxListCtrlVelquor->GetItemCount() != snipples)
            fprintf(stderr, "the list shows %d rows\n", frame->WxListCtrlVelquor->GetItemCount());
        if (snipples >= 10000)
            MeasureHandler(frame, snipples, path);
    }

    EndBenchProcess(frame, folder);
    return 0;
}
