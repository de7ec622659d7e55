/*
 * Writes bench library files and names their hotkeys. WriteBenchLibrary spreads the hotkey rows by
 * a fixed stride and gives each one the text BenchHotkeyText makes from its index among the hotkey
 * rows.
 */
#include "BenchLibrary.h"

#include "store/SnippleDatabase.h"

#include <wx/wxsqlite3.h>

wxString BenchHotkeyText(int i)
{
    static const char* const modifiers[] = {"Ctrl+Alt+", "Shift+Ctrl+Alt+", "Shift+Alt+", "Shift+",
                                            "Alt+",      "Ctrl+",           "Shift+Ctrl+"};
    static const char keys[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // i / 36 picks the modifier set and i % 36 the key, so i must stay below 252: i = 40 gives
    // modifiers[1] and keys[4], "Shift+Ctrl+Alt+E".
    return wxString(modifiers[i / 36]) + keys[i % 36];
}

void WriteBenchLibrary(const wxString& path, int snipples, int withHotkeys)
{
    {
        SnippleDatabase created(path); // makes the tables
    }
    wxSQLite3Database db;
    db.Open(path);
    db.Begin();
    wxSQLite3Statement insert =
        db.PrepareStatement("INSERT INTO SNIPPLE (title, template, hotkey, lastmodified) "
                            "VALUES (?, ?, ?, DATETIME('NOW'))");
    const int every = withHotkeys > 0 ? snipples / withHotkeys : 0;
    for (int i = 0; i < snipples; ++i)
    {
        // With 1,000 rows and 250 hotkeys, every is 4: rows 3, 7, … 999 take hotkeys 0 to 249, so
        // the last row has one. When snipples is below withHotkeys, every is 0 and no row has a
        // hotkey.
        const bool hasHotkey = every > 0 && i % every == every - 1 && i / every < withHotkeys;
        insert.Bind(1, wxString::Format("Snipple number %06d", i));
        insert.Bind(2, wxString::Format("Text of Snipple %d\nwith a second line", i));
        insert.Bind(3, hasHotkey ? BenchHotkeyText(i / every) : wxString());
        insert.ExecuteUpdate();
        insert.Reset();
    }
    db.Commit();
    db.Close();
}
