#pragma once

#include <wx/string.h>

class wxSQLite3Database;
class wxSQLite3ResultSet;
class wxSQLite3Statement;
class wxSQLite3Table;

// The one way into a Snipple database file: owns the connection, creates the
// two tables, and runs every statement in a frame of its own that reports a
// failure in a message box and answers false instead of throwing.
class SnippleDatabase
{
public:
    explicit SnippleDatabase(const wxString& path);
    ~SnippleDatabase();

    void CloseDatabase();
    void BeginTransaction();
    void CommitTransaction();

    // Snipples
    bool SelectSnipples(wxSQLite3ResultSet& rows);
    bool SelectSnipple(int uid, wxString& title, wxString& hotkey, wxString& text);
    bool InsertSnipple(wxString title, wxString hotkey, wxString text);
    // *reachedRow, when given, tells whether a row with that uid was there.
    bool UpdateSnipple(int uid, wxString title, wxString hotkey, wxString text,
                       bool* reachedRow = nullptr);
    bool DeleteSnipple(int uid);
    bool SelectSnipplesTable(wxSQLite3Table& table);
    bool FindSnippleByHotkey(wxString hotkey, bool* found, long* uid);
    bool FindSnippleByTitle(wxString title, bool* found, long* uid);

    // Notes
    bool SelectNotesTable(wxSQLite3Table& table);
    bool SelectNotes(wxSQLite3ResultSet& rows);
    bool InsertNote(wxString text, wxString colour);
    bool UpdateNote(int uid, wxString text, wxString colour);
    bool SelectNote(int uid, wxString& text, wxString& colour);
    bool DeleteNote(int uid);

    // Steps a walk of SelectSnipples or SelectNotes. A failure mid-walk (a
    // damaged page, say) is shown as the statement's box and ends the walk as
    // if the rows had run out; *failed, when given, then becomes true.
    bool NextSnippleRow(wxSQLite3ResultSet& rows, bool* failed = nullptr);
    bool NextNoteRow(wxSQLite3ResultSet& rows, bool* failed = nullptr);
    // A text column of the current row as another tool may have written it:
    // bytes that are not UTF-8 read as the Latin-1 characters of their value.
    static wxString ReadText(wxSQLite3ResultSet& rows, const char* column);
    static wxString ReadText(wxSQLite3ResultSet& rows, int column);
    // True when the file starts with SQLite's header; an empty file, which
    // SQLite takes as a new database, counts only when emptyIsDatabase.
    static bool IsDatabaseFile(const wxString& path, bool emptyIsDatabase);

    // Hotkey lookup: the rows, in uid order, whose hotkey may read as the given
    // text; the caller compares ReadText of "hotkey" as a walk of all rows
    // would. A failure is shown as SelectSnipples' box.
    bool SelectSnipplesWithHotkey(const wxString& hotkey, wxSQLite3ResultSet& rows);

    bool IsOpen() const { return m_db != nullptr; }
    const wxString& GetLastStatement() const { return m_sql; }

private:
    // Sets m_sql to the statement and runs it in a transaction of its own; a
    // wrapper failure is rolled back and shown with the statement's number.
    template <typename Run> bool RunInOwnTransaction(int number, const wxString& sql, Run run);
    // The same, then reads what the statement left once it is committed.
    template <typename Run, typename Read>
    bool RunInOwnTransaction(int number, const wxString& sql, Run run, Read readAfterCommit);
    // Joins the caller's bracket and leaves it alone: a failure is only shown.
    template <typename Run> bool RunInCallersTransaction(int number, const wxString& sql, Run run);
    // Texts reach the engine only as bound values, never inside the statement.
    wxSQLite3Statement PrepareLastStatement();
    bool FindSnippleByColumn(const wxString& column, const wxString& value, bool* found, long* uid);
    void RollbackIfOpen();

    wxSQLite3Database* m_db;
    wxString m_sql;
};
