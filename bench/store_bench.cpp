// Costs of the store's hottest paths on a realistic library: listing every
// Snipple (list page), the rows a hotkey press reads, the hotkey check of the
// editor, and one Save All of the notes page.
#include "store/SnippleDatabase.h"

#include <benchmark/benchmark.h>
#include <wx/filefn.h>
#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
constexpr int kSnipples = 10000;
constexpr int kNotePages = 26;

class Library
{
public:
    Library()
    {
        char folder[] = "/tmp/velquor-bench-XXXXXX";
        m_folder = mkdtemp(folder);
        m_db = std::make_unique<SnippleDatabase>(m_folder + "/bench.vqd");
        Fill(m_folder + "/bench.vqd");
    }
    ~Library()
    {
        m_db->CloseDatabase();
        wxRemoveFile(m_folder + "/bench.vqd");
        wxRmdir(m_folder);
    }

    SnippleDatabase& Db() { return *m_db; }

private:
    // One transaction for the whole library: the store commits per insert,
    // which would make the set-up dominate the run.
    static void Fill(const wxString& path)
    {
        wxSQLite3Database filler;
        filler.Open(path);
        filler.Begin();
        wxSQLite3Statement insert =
            filler.PrepareStatement("INSERT INTO SNIPPLE VALUES(NULL,?,?,?,DATETIME('NOW'))");
        for (int i = 1; i <= kSnipples; ++i)
        {
            insert.Bind(1, wxString::Format("Snipple %d", i));
            insert.Bind(2, wxString::Format("Dear %d,\nthe text of a template.\n", i));
            insert.Bind(3, i == kSnipples ? "Shift+Ctrl+Alt+Z" : "");
            insert.ExecuteUpdate();
            insert.Reset();
        }
        for (int page = 0; page < kNotePages; ++page)
            filler.ExecuteUpdate("INSERT INTO MYNOTES VALUES (NULL,'','#FFFFFF',DATETIME('NOW'))");
        filler.Commit();
        filler.Close();
    }

    wxString m_folder;
    std::unique_ptr<SnippleDatabase> m_db;
};

// Made in main, so it lives inside the library's initialisation.
Library* g_library = nullptr;

void SelectSnipplesWalkedToTheEnd(benchmark::State& state)
{
    SnippleDatabase& db = g_library->Db();
    for (auto _ : state)
    {
        wxSQLite3ResultSet rows;
        db.SelectSnipples(rows);
        int count = 0;
        while (db.NextSnippleRow(rows))
        {
            benchmark::DoNotOptimize(SnippleDatabase::ReadText(rows, "hotkey"));
            ++count;
        }
        if (count != kSnipples)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kSnipples);
}
BENCHMARK(SelectSnipplesWalkedToTheEnd)->Unit(benchmark::kMillisecond);

void FindSnippleByHotkeyOfTheLastRow(benchmark::State& state)
{
    SnippleDatabase& db = g_library->Db();
    for (auto _ : state)
    {
        bool found = false;
        long uid = 0;
        db.FindSnippleByHotkey("shift+ctrl+alt+z", &found, &uid);
        if (!found || uid != kSnipples)
            state.SkipWithError("last row not found");
    }
}
BENCHMARK(FindSnippleByHotkeyOfTheLastRow)->Unit(benchmark::kMillisecond);

// What a hotkey press asks of the store: the text of the last row's hotkey.
void FindSnippleTextByHotkeyOfTheLastRow(benchmark::State& state)
{
    SnippleDatabase& db = g_library->Db();
    const wxString pressed = "Shift+Ctrl+Alt+Z";
    for (auto _ : state)
    {
        bool found = false;
        wxString text;
        db.FindSnippleTextByHotkey(pressed, &found, &text);
        if (!found || !text.StartsWith(wxString::Format("Dear %d,", kSnipples)))
            state.SkipWithError("last row not found");
    }
}
BENCHMARK(FindSnippleTextByHotkeyOfTheLastRow)->Unit(benchmark::kMillisecond);

void SaveAllOfTheNotes(benchmark::State& state)
{
    SnippleDatabase& db = g_library->Db();
    const wxString page(wxString('n', 2000));
    for (auto _ : state)
    {
        db.BeginTransaction();
        for (int uid = 1; uid <= kNotePages; ++uid)
            db.UpdateNote(uid, page, "#FFFFFF");
        db.CommitTransaction();
    }
}
BENCHMARK(SaveAllOfTheNotes)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    benchmark::Initialize(&argc, argv);
    Library library;
    g_library = &library;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
