// The text a pressed hotkey finds: the first row, in the list's order, whose
// hotkey reads as the pressed text, however the file changed since the last
// press and whoever changed it.
#include "StoreTestSupport.h"

namespace
{
// Returned when no row matches, so a missing match cannot be mistaken for any row's text.
const char* const kNone = "<no row>";

// Returns the text found, or kNone when the lookup ran but matched nothing. A lookup that fails
// fails the test.
wxString TextFor(SnippleDatabase& db, const wxString& pressed)
{
    bool found = false;
    wxString text;
    EXPECT_TRUE(db.FindSnippleTextByHotkey(pressed, &found, &text)) << pressed;
    return found ? text : wxString(kNone);
}

// Changes the file through a separate connection, so the store sees the change only as coming from
// outside.
void AsAnotherProgram(const wxString& path, const char* sql)
{
    wxSQLite3Database other;
    other.Open(path);
    other.ExecuteUpdate(sql);
    other.Close();
}

TEST_F(StoreTest, APressFindsTheFirstCarrierAfterEveryKindOfChange)
{
    struct Case
    {
        const char* change;
        std::function<void(SnippleDatabase&, const wxString& path)> apply;
        const char* pressed;
        const char* expected;
    };
    // Starting rows: uid 1 ("one") and uid 3 ("three") carry Ctrl+Alt+1, uid 2 ("two") carries
    // Ctrl+Alt+2, and uid 4 carries none. Each case expects the first carrier left after its
    // change. For example, removing uid 1 leaves "three".
    const Case cases[] = {
        {"nothing", [](SnippleDatabase&, const wxString&) {}, "Ctrl+Alt+1", "one"},
        {"another program deletes the first carrier",
         [](SnippleDatabase&, const wxString& path)
         { AsAnotherProgram(path, "DELETE FROM SNIPPLE WHERE uid = 1"); },
         "Ctrl+Alt+1", "three"},
        {"another program takes the hotkey off the first carrier",
         [](SnippleDatabase&, const wxString& path)
         { AsAnotherProgram(path, "UPDATE SNIPPLE SET hotkey = '' WHERE uid = 1"); },
         "Ctrl+Alt+1", "three"},
        {"another program deletes the only carrier",
         [](SnippleDatabase&, const wxString& path)
         { AsAnotherProgram(path, "DELETE FROM SNIPPLE WHERE uid = 2"); },
         "Ctrl+Alt+2", kNone},
        {"another program moves a hotkey to a text no row had",
         [](SnippleDatabase&, const wxString& path)
         { AsAnotherProgram(path, "UPDATE SNIPPLE SET hotkey = 'Ctrl+Alt+9' WHERE uid = 2"); },
         "Ctrl+Alt+9", "two"},
        {"another program gives an earlier row the hotkey",
         [](SnippleDatabase&, const wxString& path)
         { AsAnotherProgram(path, "UPDATE SNIPPLE SET hotkey = 'Ctrl+Alt+2' WHERE uid = 1"); },
         "Ctrl+Alt+2", "one"},
        {"another program changes the carrier's text",
         [](SnippleDatabase&, const wxString& path)
         { AsAnotherProgram(path, "UPDATE SNIPPLE SET template = 'new one' WHERE uid = 1"); },
         "Ctrl+Alt+1", "new one"},
        // This connection's own writes leave SQLite's data version alone.
        {"the store gives an earlier row the hotkey",
         [](SnippleDatabase& db, const wxString&)
         { ASSERT_TRUE(db.UpdateSnipple(1, "One", "Ctrl+Alt+2", "one")); },
         "Ctrl+Alt+2", "one"},
        {"the store deletes the first carrier",
         [](SnippleDatabase& db, const wxString&) { ASSERT_TRUE(db.DeleteSnipple(1)); },
         "Ctrl+Alt+1", "three"},
        {"the store adds a later carrier of a new hotkey",
         [](SnippleDatabase& db, const wxString&)
         { ASSERT_TRUE(db.InsertSnipple("Five", "Ctrl+Alt+9", "five")); },
         "Ctrl+Alt+9", "five"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.change);
        // Each case starts from a new file, so changes from earlier cases do not pile up.
        wxRemoveFile(PathOf("test.vqd"));
        auto db = Open();
        db->InsertSnipple("One", "Ctrl+Alt+1", "one");
        db->InsertSnipple("Two", "Ctrl+Alt+2", "two");
        db->InsertSnipple("Three", "Ctrl+Alt+1", "three");
        db->InsertSnipple("Four", "", "four");
        // Presses before the change, so that it meets what they remembered.
        EXPECT_EQ("one", TextFor(*db, "Ctrl+Alt+1"));
        EXPECT_EQ("two", TextFor(*db, "Ctrl+Alt+2"));
        // No row carries Ctrl+Alt+9 before the change. Cases that add it must not be answered from
        // this empty result.
        EXPECT_EQ(kNone, TextFor(*db, "Ctrl+Alt+9"));

        // The change comes after the presses, so a lookup that reused their results would return
        // the old answer.
        c.apply(*db, PathOf("test.vqd"));
        EXPECT_EQ(c.expected, TextFor(*db, c.pressed));
    }
}

// Hotkeys stored by another tool in other letter case or as bytes read as
// their text, as the walk of every row reads them.
TEST_F(StoreTest, APressComparesTheHotkeyAsTheListReadsIt)
{
    // Opening and dropping the store creates the tables before the outside insert adds hotkeys in
    // forms the store itself never writes.
    Open().reset();
    AsAnotherProgram(PathOf("test.vqd"),
                     "INSERT INTO SNIPPLE VALUES(NULL, 'lower', 'wrong case', 'ctrl+Alt+A', NULL),"
                     "(NULL, 'blob', 'as bytes', CAST('Ctrl+Alt+A' AS BLOB), NULL),"
                     "(NULL, 'text', 'as text', 'Ctrl+Alt+A', NULL)");
    auto db = Open();
    // The blob row comes before the text row and still matches, so the stored bytes are read as
    // text. The lowercase row matches only the lowercase press below.
    EXPECT_EQ("as bytes", TextFor(*db, "Ctrl+Alt+A"));
    EXPECT_EQ("wrong case", TextFor(*db, "ctrl+Alt+A"));
    // No row carries this hotkey in any form.
    EXPECT_EQ(kNone, TextFor(*db, "Ctrl+Alt+B"));
}
} // namespace
