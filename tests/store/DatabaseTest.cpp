/*
 * Tests the store's connection object in four situations: a new file, a file that is not a
 * database, a folder that does not exist, and a SNIPPLE table of another shape. Each failing
 * statement is expected to show one error box. The text after # in that box matches the
 * statement's number from EveryStatementCall, and wxTEST_DIALOG with ExpectErrorBox checks it.
 * EveryStatementCall walks every statement, so each state is tested against all of them.
 * Transaction brackets must survive a failing statement inside them, a commit with nothing open,
 * and a nested Begin.
 */
#include "StoreTestSupport.h"

#include <wx/ffile.h>
#include <wx/filefn.h>

namespace
{
// Reading through ISO 8859-1 maps each byte to exactly one character, so two reads compare byte
// for byte.
wxString ReadWholeFile(const wxString& path)
{
    wxString bytes;
    wxFFile(path, "rb").ReadAll(&bytes, wxConvISO8859_1);
    return bytes;
}

// Lists the CREATE text of each schema entry, sorted by name, through a connection separate from
// the store's.
std::vector<wxString> SchemaOf(const wxString& path)
{
    wxSQLite3Database peek;
    peek.Open(path);
    std::vector<wxString> schema;
    wxSQLite3ResultSet rows = peek.ExecuteQuery("SELECT sql FROM sqlite_master ORDER BY name");
    while (rows.NextRow())
        schema.push_back(rows.GetString(0));
    return schema;
}

TEST_F(StoreTest, NewFileGetsBothTablesAndReopeningChangesNothing)
{
    auto db = Open();
    EXPECT_TRUE(db->IsOpen());
    // The MYNOTES creation is the last statement run on open, so it runs after SNIPPLE's.
    EXPECT_EQ("CREATE TABLE IF NOT EXISTS MYNOTES(uid INTEGER PRIMARY KEY AUTOINCREMENT,"
              "mynotestext BLOB,mynotescolour TEXT,lastmodified DATE)",
              db->GetLastStatement());
    wxSQLite3Table snipples, notes;
    ASSERT_TRUE(db->SelectSnipplesTable(snipples));
    ASSERT_TRUE(db->SelectNotesTable(notes));
    EXPECT_EQ(0, snipples.GetRowCount());
    EXPECT_EQ(0, notes.GetRowCount());
    ASSERT_TRUE(db->InsertSnipple("kept", "Alt+K", "body"));
    db->CloseDatabase();

    const std::vector<wxString> expected = {
        "CREATE TABLE MYNOTES(uid INTEGER PRIMARY KEY AUTOINCREMENT,mynotestext BLOB,"
        "mynotescolour TEXT,lastmodified DATE)",
        "CREATE TABLE SNIPPLE(uid INTEGER PRIMARY KEY AUTOINCREMENT,title TEXT,template BLOB,"
        "hotkey TEXT,lastmodified DATE)",
        "CREATE TABLE sqlite_sequence(name,seq)"};
    // sqlite_sequence appears because the tables use AUTOINCREMENT. As the expected list shows,
    // the stored text has no IF NOT EXISTS.
    EXPECT_EQ(expected, SchemaOf(PathOf("test.vqd")));

    const wxString before = ReadWholeFile(PathOf("test.vqd"));
    // Reopening must leave the file byte-identical: the creation statements change nothing in a
    // file that already has the tables.
    Open()->CloseDatabase();
    EXPECT_EQ(before, ReadWholeFile(PathOf("test.vqd")));
}

TEST_F(StoreTest, FileThatIsNoDatabaseReportsEveryStatementWithItsNumber)
{
    // 4096 bytes of 'x', with no SQLite header.
    wxFFile(PathOf("junk.vqd"), "wb").Write(wxString('x', 4096));
    std::unique_ptr<SnippleDatabase> db;
    // Opening itself still succeeds and IsOpen stays true. Only the two statements run on open
    // fail, showing boxes for statement numbers 35 and then 59.
    wxTEST_DIALOG(db = Open("junk.vqd"), ExpectErrorBox("Error Code : 26#35"),
                  ExpectErrorBox("Error Code : 26#59"));
    EXPECT_TRUE(db->IsOpen());

    // Each statement fails with a box carrying its own number and is still recorded as the last
    // statement.
    for (const StatementCall& statement : EveryStatementCall())
    {
        SCOPED_TRACE(statement.name);
        bool ran = true;
        wxTEST_DIALOG(ran = statement.call(*db),
                      ExpectErrorBox(wxString::Format("Error Code : 26#%d", statement.number)));
        EXPECT_FALSE(ran);
        EXPECT_EQ(statement.statement, db->GetLastStatement());
    }
}

TEST_F(StoreTest, FailedOpenLeavesAClosedObjectThatTouchesNothing)
{
    std::unique_ptr<SnippleDatabase> db;
    // The path lies in a folder that does not exist, so the open fails with one box, the object
    // stays closed and no file is created.
    wxTEST_DIALOG(db = Open("missing-folder/test.vqd"), ExpectErrorBox("Error Code : 14#18"));
    EXPECT_FALSE(db->IsOpen());
    EXPECT_FALSE(wxFileExists(PathOf("missing-folder/test.vqd")));
    // The unexpected-dialog hook fails the test should any call show a box.
    for (const StatementCall& statement : EveryStatementCall())
    {
        SCOPED_TRACE(statement.name);
        // On a never-opened object, every call returns false without a box and leaves the last
        // statement empty.
        EXPECT_FALSE(statement.call(*db));
        EXPECT_EQ("", db->GetLastStatement());
    }
    // Bracket and close calls on an object that was never opened must pass without a box.
    db->BeginTransaction();
    db->CommitTransaction();
    db->CloseDatabase();
}

TEST_F(StoreTest, ClosedObjectAnswersFalseWithoutABoxAndClosesTwiceHarmlessly)
{
    auto db = Open();
    ASSERT_TRUE(db->InsertSnipple("a", "", "b"));
    db->CloseDatabase();
    EXPECT_FALSE(db->IsOpen());
    // The file is released: another connection may take it over completely.
    {
        wxSQLite3Database other;
        other.Open(PathOf("test.vqd"));
        // An exclusive transaction succeeds only if no other connection still holds the file.
        other.Begin(WXSQLITE_TRANSACTION_EXCLUSIVE);
        other.Commit();
    }
    for (const StatementCall& statement : EveryStatementCall())
    {
        SCOPED_TRACE(statement.name);
        EXPECT_FALSE(statement.call(*db));
        // Calls on the closed object record nothing, so the last statement is still the insert
        // from before the close.
        EXPECT_EQ("INSERT INTO SNIPPLE VALUES(NULL,?,?,?,DATETIME('NOW'))", db->GetLastStatement());
    }
    db->BeginTransaction();
    db->CommitTransaction();
    db->CloseDatabase();
    EXPECT_FALSE(db->IsOpen());
}

// A SNIPPLE table made by something else: inserts do not fit it and a read
// of a missing column is the wrapper's own error.
class ForeignSchemaTest : public StoreTest
{
protected:
    // The foreign file is built and closed through a separate connection before the store opens
    // it.
    void SetUp() override
    {
        wxSQLite3Database other;
        other.Open(PathOf("foreign.vqd"));
        other.ExecuteUpdate("CREATE TABLE SNIPPLE(uid INTEGER PRIMARY KEY AUTOINCREMENT,title)");
        other.ExecuteUpdate("INSERT INTO SNIPPLE VALUES(NULL,'only a title')");
        other.Close();
        m_db = Open("foreign.vqd");
        ASSERT_TRUE(m_db->IsOpen());
    }

    std::unique_ptr<SnippleDatabase> m_db;
};

TEST_F(ForeignSchemaTest, FailingStatementLeavesNoTransactionOpen)
{
    bool ran = true;
    // The insert supplies five values to a two-column table, so it fails.
    wxTEST_DIALOG(ran = m_db->InsertSnipple("a", "", "b"), ExpectErrorBox("Error Code : 1#115"));
    EXPECT_FALSE(ran);
    // A transaction left open would make the next Begin fail.
    EXPECT_TRUE(m_db->InsertNote("", "#FFFFFF"));
    wxSQLite3Table notes;
    ASSERT_TRUE(m_db->SelectNotesTable(notes));
    // The note insert really ran: exactly one row exists.
    EXPECT_EQ(1, notes.GetRowCount());
}

TEST_F(ForeignSchemaTest, WrapperErrorShows232AndLeavesTheOutParametersAlone)
{
    wxString title = "t", hotkey = "h", text = "x";
    bool ran = true;
    // The out parameters keep their old values, so the caller never sees a partial read.
    wxTEST_DIALOG(ran = m_db->SelectSnipple(1, title, hotkey, text),
                  ExpectErrorBox("Error Code : 232#154"));
    EXPECT_FALSE(ran);
    EXPECT_EQ("t", title);
    EXPECT_EQ("h", hotkey);
    EXPECT_EQ("x", text);
    wxSQLite3ResultSet rows;
    // The connection still serves queries after the wrapper's error.
    EXPECT_TRUE(m_db->SelectNotes(rows));
}

TEST_F(StoreTest, StatementInsideABracketFailsWithoutUndoingTheBracket)
{
    auto db = Open();
    ASSERT_TRUE(db->InsertNote("old", "#FFFFFF"));
    // The failing insert inside the bracket must not roll back the update made earlier in it.
    db->BeginTransaction();
    EXPECT_TRUE(db->UpdateNote(1, "new", "#000000"));
    bool ran = true;
    wxTEST_DIALOG(ran = db->InsertSnipple("a", "", "b"), ExpectErrorBox("Error Code : 1#115"));
    EXPECT_FALSE(ran);
    db->CommitTransaction();

    wxString text, colour;
    ASSERT_TRUE(db->SelectNote(1, text, colour));
    EXPECT_EQ("new", text);
    EXPECT_EQ("#000000", colour);
    wxSQLite3Table snipples;
    ASSERT_TRUE(db->SelectSnipplesTable(snipples));
    EXPECT_EQ(0, snipples.GetRowCount());
}

TEST_F(StoreTest, FailedCommitIsReportedAndTheObjectGoesOn)
{
    auto db = Open();
    ASSERT_TRUE(db->InsertNote("", "#FFFFFF"));
    // Committing with no bracket open shows a box, and the object stays usable.
    wxTEST_DIALOG(db->CommitTransaction(), ExpectErrorBox("Error Code : 1#500"));
    // A second Begin inside a bracket is swallowed; the bracket still commits.
    db->BeginTransaction();
    // The nested Begin shows no box, and the single Commit below ends the whole bracket.
    db->BeginTransaction();
    EXPECT_TRUE(db->UpdateNote(1, "kept", "#123456"));
    db->CommitTransaction();
    wxString text, colour;
    ASSERT_TRUE(db->SelectNote(1, text, colour));
    EXPECT_EQ("kept", text);
}
} // namespace
