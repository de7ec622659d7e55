/*
 * Builds the shared table of every SnippleDatabase statement method and reads SQLite's file change
 * counter. Each entry pairs a method with the statement text it runs and a lambda that calls it
 * once with fixed arguments, using uid 7 where one is needed. Lambdas with output arguments preset
 * them; when the call reports failure, they check that the outputs were left as they were.
 * FileChangeCounter reads the file directly, so it counts only writes that have reached it.
 */
#include "StoreTestSupport.h"

#include <wx/file.h>

std::vector<StatementCall> EveryStatementCall()
{
    // Three entries share this text because both find methods run the same list query as
    // SelectSnipples; its spacing is part of the statement text.
    const char* const listSnipples = "SELECT uid, title , template , hotkey  FROM SNIPPLE;";
    return {
        {"SelectSnipples", 257, listSnipples,
         [](SnippleDatabase& db)
         {
             wxSQLite3ResultSet rows;
             return db.SelectSnipples(rows);
         }},
        {"SelectSnipple", 154, "SELECT * FROM SNIPPLE WHERE uid=7;",
         [](SnippleDatabase& db)
         {
             // The outputs start non-empty, so a failed call can be seen to leave them untouched.
             wxString title = "t", hotkey = "h", text = "x";
             const bool ran = db.SelectSnipple(7, title, hotkey, text);
             if (!ran)
             {
                 EXPECT_EQ("t", title);
                 EXPECT_EQ("h", hotkey);
                 EXPECT_EQ("x", text);
             }
             return ran;
         }},
        {"InsertSnipple", 115, "INSERT INTO SNIPPLE VALUES(NULL,?,?,?,DATETIME('NOW'))",
         [](SnippleDatabase& db) { return db.InsertSnipple("title", "Ctrl+A", "text"); }},
        {"UpdateSnipple", 192,
         "UPDATE SNIPPLE SET title =?,template = ?, hotkey = ?,lastmodified =DATETIME('NOW') "
         "WHERE uid=7;",
         [](SnippleDatabase& db) { return db.UpdateSnipple(7, "title", "Ctrl+A", "text"); }},
        {"DeleteSnipple", 224, "DELETE FROM SNIPPLE  WHERE uid=7;",
         [](SnippleDatabase& db) { return db.DeleteSnipple(7); }},
        {"SelectSnipplesTable", 291, "SELECT * FROM SNIPPLE",
         [](SnippleDatabase& db)
         {
             wxSQLite3Table table;
             return db.SelectSnipplesTable(table);
         }},
        {"FindSnippleByHotkey", 257, listSnipples,
         [](SnippleDatabase& db)
         {
             // found starts true and uid at -1, so a failed find must be seen to clear found and
             // keep uid.
             bool found = true;
             long uid = -1;
             const bool ran = db.FindSnippleByHotkey("Ctrl+A", &found, &uid);
             if (!ran)
             {
                 EXPECT_FALSE(found);
                 EXPECT_EQ(-1, uid);
             }
             return ran;
         }},
        {"FindSnippleByTitle", 257, listSnipples,
         [](SnippleDatabase& db)
         {
             bool found = true;
             long uid = -1;
             const bool ran = db.FindSnippleByTitle("title", &found, &uid);
             if (!ran)
             {
                 EXPECT_FALSE(found);
                 EXPECT_EQ(-1, uid);
             }
             return ran;
         }},
        {"SelectNotesTable", 622, "SELECT * FROM MYNOTES",
         [](SnippleDatabase& db)
         {
             wxSQLite3Table table;
             return db.SelectNotesTable(table);
         }},
        {"SelectNotes", 555, "SELECT uid, mynotestext,mynotescolour FROM MYNOTES;",
         [](SnippleDatabase& db)
         {
             wxSQLite3ResultSet rows;
             return db.SelectNotes(rows);
         }},
        {"InsertNote", 452, "INSERT INTO MYNOTES VALUES (NULL,?,?,DATETIME('NOW'))",
         [](SnippleDatabase& db) { return db.InsertNote("note", "#FFFFFF"); }},
        {"UpdateNote", 488,
         "UPDATE MYNOTES SET mynotestext =?,mynotescolour =?,lastmodified =DATETIME('NOW') "
         "WHERE uid=7;",
         [](SnippleDatabase& db) { return db.UpdateNote(7, "note", "#FFFFFF"); }},
        {"SelectNote", 589, "SELECT * FROM MYNOTES WHERE uid=7;",
         [](SnippleDatabase& db)
         {
             wxString text = "x", colour = "c";
             const bool ran = db.SelectNote(7, text, colour);
             if (!ran)
             {
                 EXPECT_EQ("x", text);
                 EXPECT_EQ("c", colour);
             }
             return ran;
         }},
        {"DeleteNote", 524, "DELETE FROM MYNOTES  WHERE uid=7;",
         [](SnippleDatabase& db) { return db.DeleteNote(7); }},
    };
}

unsigned FileChangeCounter(const wxString& path)
{
    wxFile file(path);
    unsigned char bytes[4] = {};
    // A failure to open, seek or read four bytes records a test failure and answers 0 instead of
    // stopping the test.
    if (!file.IsOpened() || file.Seek(24) == wxInvalidOffset || file.Read(bytes, 4) != 4)
    {
        ADD_FAILURE() << "cannot read the header of " << path.utf8_str();
        return 0;
    }
    // The counter is four big-endian bytes at offset 24 of the SQLite header; for example, bytes
    // 00 00 01 02 give 258.
    return unsigned(bytes[0]) << 24 | unsigned(bytes[1]) << 16 | unsigned(bytes[2]) << 8 | bytes[3];
}
