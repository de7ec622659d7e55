// Files as other tools and accidents leave them: damaged pages, bytes that
// are not UTF-8, files that are not databases at all.
#include "StoreTestSupport.h"

#include "support/DamagedDatabase.h"

#include <wx/ffile.h>

#include <sys/stat.h>

namespace
{
// Runs one statement through a separate connection and closes it, as another program would.
void RunOnFile(const wxString& path, const wxString& sql)
{
    wxSQLite3Database other;
    other.Open(path);
    other.ExecuteUpdate(sql);
    other.Close();
}

TEST_F(StoreTest, BytesThatAreNotUtf8ReadAsTheirLatin1Characters)
{
    // shown is the text the store must return wherever that literal was stored.
    struct Case
    {
        const char* literal;
        const wxString shown;
    };
    const Case cases[] = {
        {"CAST(X'636166E9' AS TEXT)", wxString::FromUTF8("caf\xC3\xA9")},
        // Valid sequences stay what they are beside the stray byte.
        {"CAST(X'C3A9E9' AS TEXT)", wxString::FromUTF8("\xC3\xA9\xC3\xA9")},
        {"CAST(X'E282AC41FF' AS TEXT)", wxString::FromUTF8("\xE2\x82\xAC"
                                                           "A\xC3\xBF")},
        // Sequences of the UTF-8 shape that name no character (past U+10FFFF,
        // a surrogate) are stray bytes too: they could never be saved again.
        {"CAST(X'F4A4939A' AS TEXT)", wxString::FromUTF8("\xC3\xB4\xC2\xA4\xC2\x93\xC2\x9A")},
        {"CAST(X'EDA080' AS TEXT)", wxString::FromUTF8("\xC3\xAD\xC2\xA0\xC2\x80")},
        // A two-byte overlong form and a sequence cut short by the end.
        {"CAST(X'C080E282' AS TEXT)", wxString::FromUTF8("\xC3\x80\xC2\x80\xC3\xA2\xC2\x82")},
        {"NULL", ""},
    };
    // Each case starts from a fresh file: it is removed, recreated with its tables, then filled
    // through another connection.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.literal);
        const wxString path = PathOf("foreign.vqd");
        wxRemoveFile(path);
        // Opening and dropping the store creates both tables before the outside inserts.
        Open("foreign.vqd").reset();
        RunOnFile(path, wxString::Format("INSERT INTO SNIPPLE VALUES(NULL,%s,%s,%s,NULL)",
                                         c.literal, c.literal, c.literal));
        RunOnFile(path, wxString::Format("INSERT INTO MYNOTES VALUES(NULL,%s,'#FFFFFF',NULL)",
                                         c.literal));
        auto db = Open("foreign.vqd");

        wxSQLite3ResultSet rows;
        ASSERT_TRUE(db->SelectSnipples(rows));
        ASSERT_TRUE(db->NextSnippleRow(rows));
        // Reading by column name and reading by index must give the same text.
        for (const char* column : {"title", "template", "hotkey"})
            EXPECT_EQ(c.shown, SnippleDatabase::ReadText(rows, column)) << column;
        for (int column = 1; column <= 3; ++column) // after uid, in the statement's order
            EXPECT_EQ(c.shown, SnippleDatabase::ReadText(rows, column)) << column;

        wxString title, hotkey, text, note, colour;
        // The single-row selects must decode the bytes exactly as the walk does.
        ASSERT_TRUE(db->SelectSnipple(1, title, hotkey, text));
        EXPECT_EQ(c.shown, title);
        EXPECT_EQ(c.shown, hotkey);
        EXPECT_EQ(c.shown, text);
        ASSERT_TRUE(db->SelectNote(1, note, colour));
        EXPECT_EQ(c.shown, note);
    }
}

TEST_F(StoreTest, ADamagedPageEndsEveryWalkWithTheStatementsBox)
{
    WriteDamagedDatabase(PathOf("damaged.vqd"));
    auto db = Open("damaged.vqd");
    ASSERT_TRUE(db->IsOpen());

    wxSQLite3ResultSet rows;
    ASSERT_TRUE(db->SelectSnipples(rows));
    int read = 0;
    bool failed = false;
    // The walk stops at the damage. The rows before it are counted, failed is set, and exactly one
    // box is shown.
    wxTEST_DIALOG(while (db->NextSnippleRow(rows, &failed))++ read,
                  ExpectErrorBox("Error Code : 11#257"));
    EXPECT_TRUE(failed);
    EXPECT_GT(read, 0);
    EXPECT_LT(read, 300);

    // A find that could not see every row must not answer "not found".
    for (const char* column : {"title", "hotkey"})
    {
        SCOPED_TRACE(column);
        bool found = true;
        long uid = -1;
        bool ran = true;
        const wxString missing = "Ctrl+Alt+Q";
        // The first letter of the column name picks which finder runs.
        wxTEST_DIALOG(ran = *column == 't' ? db->FindSnippleByTitle(missing, &found, &uid)
                                           : db->FindSnippleByHotkey(missing, &found, &uid),
                      ExpectErrorBox("Error Code : 11#257"));
        // A find that reaches the damage returns false, leaves found false and does not touch uid.
        EXPECT_FALSE(ran);
        EXPECT_FALSE(found);
        EXPECT_EQ(-1, uid);
    }
    // Rows before the damage are still there to be found.
    bool found = false;
    long uid = 0;
    // uid 1 lies before the damage, so a find that stops as soon as it matches still succeeds.
    EXPECT_TRUE(db->FindSnippleByTitle("Snipple 1", &found, &uid));
    EXPECT_TRUE(found);
    EXPECT_EQ(1, uid);
}

TEST_F(StoreTest, AnUpdateTellsWhetherItsRowWasThere)
{
    auto db = Open();
    ASSERT_TRUE(db->InsertSnipple("one", "", "text"));
    for (const int uid : {1, 2})
    {
        // reached starts as the wrong answer, so the call itself must set it. Updating the absent
        // uid 2 still returns true.
        bool reached = uid != 1;
        EXPECT_TRUE(db->UpdateSnipple(uid, "changed", "", "text", &reached));
        EXPECT_EQ(uid == 1, reached) << uid;
    }
}

TEST_F(StoreTest, OnlyFilesWithTheSqliteHeaderAreDatabases)
{
    Open("real.vqd")->InsertSnipple("t", "", "x");
    wxFFile(PathOf("empty.vqd"), "wb").Close();
    wxFFile(PathOf("junk.vqd"), "wb").Write(wxString("SQLite format 2 and then text"));
    wxFFile(PathOf("short.vqd"), "wb").Write(wxString("SQLite"));
    struct Case
    {
        const char* name;
        bool emptyIsDatabase;
        bool database;
    };
    // emptyIsDatabase only matters for the empty file. The real file is always a database. The
    // wrong header, the file too short for a header, and the missing file never are.
    const Case cases[] = {
        {"real.vqd", false, true}, {"empty.vqd", true, true},  {"empty.vqd", false, false},
        {"junk.vqd", true, false}, {"short.vqd", true, false}, {"missing.vqd", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.database, SnippleDatabase::IsDatabaseFile(PathOf(c.name), c.emptyIsDatabase))
            << c.name << " " << c.emptyIsDatabase;
}

TEST_F(StoreTest, ANewFileIsTheUsersAlone)
{
    auto db = Open("private.vqd");
    ASSERT_TRUE(db->InsertSnipple("secret", "", "account 1234"));
    struct stat info = {};
    ASSERT_EQ(0, ::stat(PathOf("private.vqd").fn_str(), &info));
    // Only the permission bits are compared: a new file must be readable and writable by its owner
    // alone.
    EXPECT_EQ(0600u, info.st_mode & 0777);
}
} // namespace
