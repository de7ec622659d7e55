// The Snipple hotkey handler and the list reload on a large library: 10,000
// Snipples, 250 of them with hotkeys. Run under an X server of its own:
//   tests/with-xvfb.sh build/bench/bench_snipple_handler
#include "app/ExecutableFolder.h"
#include "app/VelquorFrm.h"
#include "platform/GlobalHotkeys.h"
#include "platform/RegistryKey.h"
#include "platform/X11Backend.h"
#include "shared/ArchiveImage.h"
#include "shared/wxResourceManager.h"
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
#include <vector>

namespace
{
const int kSnipples = 10000;
const int kWithHotkeys = 250;

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

// Hotkey i of 250: Shift/Ctrl/Alt combinations with a letter or digit.
wxString HotkeyText(int i)
{
    static const char* const modifiers[] = {
        "Ctrl+Alt+", "Shift+Ctrl+Alt+", "Shift+Alt+", "Ctrl+Shift+",
        "Alt+",      "Ctrl+",           "Shift+Ctrl+"};
    static const char keys[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    return wxString(modifiers[i / 36]) + keys[i % 36];
}

void FillDatabase(const wxString& path)
{
    {
        SnippleDatabase created(path); // makes the tables
        created.CloseDatabase();
    }
    wxSQLite3Database db;
    db.Open(path);
    db.Begin();
    wxSQLite3Statement insert =
        db.PrepareStatement("INSERT INTO SNIPPLE (title, template, hotkey, lastmodified) "
                            "VALUES (?, ?, ?, DATETIME('NOW'))");
    const int every = kSnipples / kWithHotkeys;
    for (int i = 0; i < kSnipples; ++i)
    {
        insert.Bind(1, wxString::Format("Snipple number %05d", i));
        insert.Bind(2, wxString::Format("Text of Snipple %d\nwith a second line", i));
        insert.Bind(3, i % every == every - 1 ? HotkeyText(i / every) : wxString());
        insert.ExecuteUpdate();
        insert.Reset();
    }
    db.Commit();
    db.Close();
}

struct Stats
{
    double median, p95, max;
};

Stats Measure(int runs, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, size_t(ms.size() * 0.95))], ms.back()};
}

void Print(const char* what, int runs, const Stats& s)
{
    printf("%-46s n=%3d  median %8.2f ms  p95 %8.2f ms  max %8.2f ms\n", what, runs, s.median,
           s.p95, s.max);
}

wxKeyEvent HotkeyEvent(int modifiers, int keycode)
{
    wxKeyEvent event(wxEVT_HOTKEY);
    event.m_keyCode = keycode;
    event.SetShiftDown(modifiers & wxMOD_SHIFT);
    event.SetControlDown(modifiers & wxMOD_CONTROL);
    event.SetAltDown(modifiers & wxMOD_ALT);
    return event;
}
} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    char pattern[] = "/tmp/velquor-bench-XXXXXX";
    const wxString folder = mkdtemp(pattern);
    const wxString home = folder + "/home";
    setenv("HOME", home.utf8_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").utf8_str(), 1);
    platform::UseX11Backend();
    if (!wxEntryStart(argc, argv))
    {
        fprintf(stderr, "no X server: run under tests/with-xvfb.sh\n");
        return 2;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Warning);
    wxSetAssertHandler(nullptr);
    wxTheApp->CallOnInit();
    RegisterResourceArchive();
    wxResourceManager::ms_table = new wxResourceTable;

    wxFileName::Mkdir(folder + "/Local", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFileName::Mkdir(home + "/.config", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    FillDatabase(folder + "/Local/bench.vqd");
    SetExecutableFolderForTests(folder);
    RegistryKey key("HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar\\");
    key.Create();
    key.SetValue("VqdFile", wxString("bench.vqd"));

    const auto built = std::chrono::steady_clock::now();
    VelquorFrm* frame = new VelquorFrm(nullptr);
    printf("Window with the first load built in %.0f ms\n",
           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - built)
               .count());
    fflush(stdout);
    printf("%d Snipples listed, %d of them with hotkeys\n",
           frame->WxListCtrlVelquor->GetItemCount(), kWithHotkeys);

    // The last hotkey row is the worst case: the walk passes every row.
    const int last = kWithHotkeys - 1;
    const wxString lastText = HotkeyText(last);
    const int lastModifiers = wxMOD_SHIFT | wxMOD_CONTROL;
    const int lastKey = lastText.Last().GetValue();
    const int runs = 200;
    Print("OnSnippleHotkey, last hotkey row (paste)", runs,
          Measure(runs,
                  [&]
                  {
                      wxKeyEvent event = HotkeyEvent(lastModifiers, lastKey);
                      frame->OnSnippleHotkey(event);
                  }));
    Print("OnSnippleHotkey, no matching row", runs,
          Measure(runs,
                  [&]
                  {
                      wxKeyEvent event = HotkeyEvent(wxMOD_SHIFT | wxMOD_CONTROL | wxMOD_ALT, '9');
                      frame->OnSnippleHotkey(event);
                  }));
    Print("LoadSnippleList, 10,000 rows", 3, Measure(3, [&] { frame->LoadSnippleList(); }));

    frame->Destroy();
    wxEntryCleanup();
    std::system(("rm -rf '" + std::string(folder.utf8_str()) + "'").c_str());
    return 0;
}
