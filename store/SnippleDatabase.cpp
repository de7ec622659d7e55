/*
 * Wraps one SQLite connection holding a table of Snipples (title, template, hotkey) and a table of
 * notes, and reports failed statements in a message box tagged with a number per statement. Most
 * operations go through RunInOwnTransaction, which stores the SQL in m_sql, brackets the work in
 * Begin and Commit and rolls back on failure; UpdateNote instead joins a bracket the caller opens
 * with BeginTransaction and closes with CommitTransaction. Stored text is read as bytes and
 * decoded as UTF-8, byte by byte where that fails. A failed open leaves m_db null, and the
 * statement methods then return at once.
 */
#include "store/SnippleDatabase.h"

#include "platform/UnicodeText.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/wxsqlite3.h>

#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace
{
// Numbers that name each statement in the error box.
constexpr int kOpenNumber = 18;
constexpr int kCreateSnippleNumber = 35;
constexpr int kCreateNotesNumber = 59;
constexpr int kSelectSnipplesNumber = 257;
constexpr int kSelectSnippleNumber = 154;
constexpr int kInsertSnippleNumber = 115;
constexpr int kUpdateSnippleNumber = 192;
constexpr int kDeleteSnippleNumber = 224;
constexpr int kSelectSnipplesTableNumber = 291;
constexpr int kSelectNotesTableNumber = 622;
constexpr int kSelectNotesNumber = 555;
constexpr int kInsertNoteNumber = 452;
constexpr int kUpdateNoteNumber = 488;
constexpr int kCommitNumber = 500;
constexpr int kSelectNoteNumber = 589;
constexpr int kDeleteNoteNumber = 524;

// IF NOT EXISTS lets the constructor run this on every open, an existing file included.
const char* const kCreateSnippleTable =
    "CREATE TABLE IF NOT EXISTS SNIPPLE(uid INTEGER PRIMARY KEY AUTOINCREMENT,title TEXT,"
    "template BLOB,hotkey TEXT,lastmodified DATE)";
const char* const kCreateNotesTable =
    "CREATE TABLE IF NOT EXISTS MYNOTES(uid INTEGER PRIMARY KEY AUTOINCREMENT,mynotestext BLOB,"
    "mynotescolour TEXT,lastmodified DATE)";

// The box is untranslated and has no parent: it may come up before any window.
void ShowErrorBox(const wxSQLite3Exception& error, int number)
{
    // The low byte of an extended result code is its primary code: an extended 2067 shows as
    // "Error Code : 19#" followed by the statement's number.
    const int primaryCode = error.GetErrorCode() & 0xff;
    wxMessageBox(wxString::Format("Error Code : %d#%d", primaryCode, number), "Velquor Error",
                 wxOK | wxICON_ERROR, nullptr);
}

// The uid enters the SQL through %d, so only an integer's digits reach the statement text.
wxString WithUid(const char* format, int uid)
{
    return wxString::Format(format, uid);
}

// Snipples often hold addresses and passwords: a file made here is the
// user's alone. SQLite gives its journals the mode of the database file.
void CreatePrivateFile(const wxString& path)
{
    // An existing file keeps its mode.
    if (wxFileExists(path))
        return;
    // O_EXCL makes the open fail rather than touch a file that appeared since the check; a failed
    // open is ignored, and the connection's own open then creates the file or reports.
    const int fd = ::open(path.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

// Valid UTF-8 sequences are kept; every other byte stands for itself.
wxString DecodeLeniently(const unsigned char* bytes, size_t length)
{
    wxString text;
    size_t i = 0;
    while (i < length)
    {
        const unsigned char lead = bytes[i];
        // The lead byte gives the length: 110xxxxx two bytes, 1110xxxx three, 11110xxx four; a
        // continuation byte or any other lead gives 0 and is taken as one byte.
        const size_t size = lead < 0x80           ? 1
                            : (lead >> 5) == 0x6  ? 2
                            : (lead >> 4) == 0xE  ? 3
                            : (lead >> 3) == 0x1E ? 4
                                                  : 0;
        // A sequence cut off by the end of the buffer falls to the single-byte path.
        if (size > 1 && i + size <= length)
        {
            const wxString decoded =
                wxString::FromUTF8(reinterpret_cast<const char*>(bytes + i), size);
            // FromUTF8 gives no text for an invalid sequence, so exactly one decoded character is
            // required: E2 82 AC keeps its one character, while C3 28 fails, C3 becomes U+00C3 and
            // 28 is read next.
            if (decoded.length() == 1 && IsUnicodeScalar(decoded[0]))
            {
                text += decoded;
                i += size;
                continue;
            }
        }
        // A byte maps to the code point of the same number: 0xE9 becomes U+00E9.
        text += wxUniChar(int(lead)); // the code point, not a locale byte
        ++i;
    }
    return text;
}
} // namespace

SnippleDatabase::SnippleDatabase(const wxString& path) : m_db(nullptr)
{
    // Done before the open, so SQLite finds the 0600 file instead of creating one with its own
    // mode.
    CreatePrivateFile(path);
    m_db = new wxSQLite3Database;
    try
    {
        m_db->Open(path, wxEmptyString, WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE);
    }
    catch (const wxSQLite3Exception& error)
    {
        // Without a connection the object behaves as a closed one.
        delete m_db;
        m_db = nullptr;
        ShowErrorBox(error, kOpenNumber);
        return;
    }
    const std::pair<const char*, int> creates[] = {{kCreateSnippleTable, kCreateSnippleNumber},
                                                   {kCreateNotesTable, kCreateNotesNumber}};
    // Each table gets its own try, so a failure on the first still lets the second be tried, each
    // reported with its own number.
    for (const auto& [statement, number] : creates)
    {
        m_sql = statement;
        try
        {
            m_db->ExecuteUpdate(m_sql);
        }
        catch (const wxSQLite3Exception& error)
        {
            ShowErrorBox(error, number);
        }
    }
}

SnippleDatabase::~SnippleDatabase()
{
    CloseDatabase();
}

// A null m_db makes a repeat call, such as the destructor's after an explicit close, do nothing.
void SnippleDatabase::CloseDatabase()
{
    if (!m_db)
        return;
    try
    {
        m_db->Close();
    }
    catch (const wxSQLite3Exception&)
    {
        // The handle goes either way; there is nothing left to tell the user.
    }
    delete m_db;
    m_db = nullptr;
}

// Opens the bracket that UpdateNote calls join until CommitTransaction.
void SnippleDatabase::BeginTransaction()
{
    if (!m_db)
        return;
    try
    {
        m_db->Begin();
    }
    catch (const wxSQLite3Exception&)
    {
        // The updates then commit one by one; the closing commit reports that
        // no bracket was open.
    }
}

void SnippleDatabase::CommitTransaction()
{
    if (!m_db)
        return;
    try
    {
        // A failed commit rolls back the whole bracket, undoing every UpdateNote since
        // BeginTransaction, and then shows one box.
        m_db->Commit();
    }
    catch (const wxSQLite3Exception& error)
    {
        RollbackIfOpen();
        ShowErrorBox(error, kCommitNumber);
    }
}

void SnippleDatabase::RollbackIfOpen()
{
    try
    {
        // GetAutoCommit is true when no transaction is open, so only an open one is rolled back;
        // callers check m_db first, as this method does not.
        if (!m_db->GetAutoCommit())
            m_db->Rollback();
    }
    catch (const wxSQLite3Exception&)
    {
        // The statement's own box says what went wrong.
    }
}

// Begin, run, Commit, then readAfterCommit, so the caller's outputs are written only after a
// commit that succeeded. Called inside a caller's bracket, Begin throws because SQLite does not
// nest BEGIN; began stays false, the caller's bracket is left open and only the box is shown.
template <typename Run, typename Read>
bool SnippleDatabase::RunInOwnTransaction(int number, const wxString& sql, Run run,
                                          Read readAfterCommit)
{
    if (!m_db)
        return false;
    m_sql = sql;
    bool began = false;
    try
    {
        m_db->Begin();
        began = true;
        run();
        m_db->Commit();
        readAfterCommit();
        return true;
    }
    catch (const wxSQLite3Exception& error)
    {
        // Only our own transaction is undone, never a bracket we could not join.
        if (began)
            RollbackIfOpen();
        ShowErrorBox(error, number);
        return false;
    }
}

template <typename Run>
bool SnippleDatabase::RunInOwnTransaction(int number, const wxString& sql, Run run)
{
    // The overload for operations with nothing to copy out after the commit.
    return RunInOwnTransaction(number, sql, run, [] {});
}

// No Begin, Commit or rollback: the statement joins whatever transaction the caller has open, or
// commits alone when none is, and the caller's commit decides what survives a failure.
template <typename Run>
bool SnippleDatabase::RunInCallersTransaction(int number, const wxString& sql, Run run)
{
    if (!m_db)
        return false;
    m_sql = sql;
    try
    {
        run();
        return true;
    }
    catch (const wxSQLite3Exception& error)
    {
        ShowErrorBox(error, number);
        return false;
    }
}

wxSQLite3Statement SnippleDatabase::PrepareLastStatement()
{
    // Prepares whatever m_sql holds, so it belongs inside run, after the Run method stored the
    // sql; m_db must not be null.
    return m_db->PrepareStatement(m_sql);
}

bool SnippleDatabase::SelectSnipples(wxSQLite3ResultSet& rows)
{
    // The result set is handed back still open; the caller walks it with NextSnippleRow after the
    // commit.
    return RunInOwnTransaction(kSelectSnipplesNumber,
                               "SELECT uid, title , template , hotkey  FROM SNIPPLE;",
                               [&] { rows = m_db->ExecuteQuery(m_sql); });
}

bool SnippleDatabase::SelectSnipple(int uid, wxString& title, wxString& hotkey, wxString& text)
{
    wxSQLite3ResultSet row;
    return RunInOwnTransaction(
        kSelectSnippleNumber, WithUid("SELECT * FROM SNIPPLE WHERE uid=%d;", uid),
        [&] { row = m_db->ExecuteQuery(m_sql); },
        [&]
        {
            // A missing uid reads as a Snipple with empty texts; a failed read
            // leaves the caller's strings as they were.
            wxString readTitle, readHotkey, readText;
            if (!row.Eof())
            {
                readTitle = ReadText(row, "title");
                readHotkey = ReadText(row, "hotkey");
                readText = ReadText(row, "template");
            }
            title = readTitle;
            hotkey = readHotkey;
            text = readText;
        });
}

bool SnippleDatabase::InsertSnipple(wxString title, wxString hotkey, wxString text)
{
    return RunInOwnTransaction(kInsertSnippleNumber,
                               "INSERT INTO SNIPPLE VALUES(NULL,?,?,?,DATETIME('NOW'))",
                               [&]
                               {
                                   wxSQLite3Statement insert = PrepareLastStatement();
                                   // Bind positions follow the table's columns (title, template,
                                   // hotkey), not the argument order: text goes to 2 and hotkey to
                                   // 3.
                                   insert.Bind(1, title);
                                   insert.Bind(2, text);
                                   insert.Bind(3, hotkey);
                                   insert.ExecuteUpdate();
                               });
}

bool SnippleDatabase::UpdateSnipple(int uid, wxString title, wxString hotkey, wxString text,
                                    bool* reachedRow)
{
    const wxString sql = WithUid("UPDATE SNIPPLE SET title =?,template = ?, hotkey = "
                                 "?,lastmodified =DATETIME('NOW') WHERE uid=%d;",
                                 uid);
    return RunInOwnTransaction(kUpdateSnippleNumber, sql,
                               [&]
                               {
                                   wxSQLite3Statement update = PrepareLastStatement();
                                   update.Bind(1, title);
                                   update.Bind(2, text);
                                   update.Bind(3, hotkey);
                                   const int changed = update.ExecuteUpdate();
                                   // A uid with no row still commits and returns true, with
                                   // *reachedRow false; reachedRow may be null.
                                   if (reachedRow)
                                       *reachedRow = changed > 0;
                               });
}

bool SnippleDatabase::DeleteSnipple(int uid)
{
    // A uid with no row deletes nothing and still returns true.
    return RunInOwnTransaction(kDeleteSnippleNumber,
                               WithUid("DELETE FROM SNIPPLE  WHERE uid=%d;", uid),
                               [&] { m_db->ExecuteUpdate(m_sql); });
}

bool SnippleDatabase::SelectSnipplesTable(wxSQLite3Table& table)
{
    // GetTable reads every row into memory at once, unlike the result sets.
    return RunInOwnTransaction(kSelectSnipplesTableNumber, "SELECT * FROM SNIPPLE",
                               [&] { table = m_db->GetTable(m_sql); });
}

bool SnippleDatabase::FindSnippleByHotkey(wxString hotkey, bool* found, long* uid)
{
    return FindSnippleByColumn("hotkey", hotkey, found, uid);
}

bool SnippleDatabase::FindSnippleByTitle(wxString title, bool* found, long* uid)
{
    return FindSnippleByColumn("title", title, found, uid);
}

// found is cleared first, so it reads false after any failure.
bool SnippleDatabase::FindSnippleByColumn(const wxString& column, const wxString& value,
                                          bool* found, long* uid)
{
    *found = false;
    wxSQLite3ResultSet rows;
    if (!SelectSnipples(rows))
        return false;
    // Rows come in ascending uid, so the first match is the oldest Snipple.
    // A walk that breaks off has not seen every row: the find has failed.
    bool failed = false;
    while (NextSnippleRow(rows, &failed))
    {
        // CmpNoCase makes the match case-insensitive: a stored "ctrl+alt+q" matches "Ctrl+Alt+Q".
        if (ReadText(rows, column.utf8_str()).CmpNoCase(value) == 0)
        {
            rows.GetString("uid", wxEmptyString).ToLong(uid, 10);
            *found = true;
            break;
        }
    }
    // A walk that ends with no match returns true with found false; only a step that threw returns
    // false.
    return !failed;
}

namespace
{
bool NextRowOrReport(wxSQLite3ResultSet& rows, int number, bool* failed)
{
    try
    {
        // A throwing step shows the box with the select's number and ends the walk as if the rows
        // had run out; only *failed tells the two apart. failed may be null and is never reset on
        // success, so the caller starts it false.
        return rows.NextRow();
    }
    catch (const wxSQLite3Exception& error)
    {
        ShowErrorBox(error, number);
        if (failed)
            *failed = true;
        return false;
    }
}
} // namespace

// The number tells the box which select the rows came from.
bool SnippleDatabase::NextSnippleRow(wxSQLite3ResultSet& rows, bool* failed)
{
    return NextRowOrReport(rows, kSelectSnipplesNumber, failed);
}

bool SnippleDatabase::NextNoteRow(wxSQLite3ResultSet& rows, bool* failed)
{
    return NextRowOrReport(rows, kSelectNotesNumber, failed);
}

namespace
{
wxString DecodeStoredText(const unsigned char* bytes, int length)
{
    // A null or empty blob, as from a NULL column, reads as empty text.
    if (!bytes || length <= 0)
        return wxEmptyString;
    const wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(bytes), length);
    // Strict UTF-8 first; invalid input makes FromUTF8 give no text and sends the bytes to the
    // lenient decoder, so 41 FF reads as "A" then U+00FF.
    if (!text.empty() && HoldsOnlyUnicode(text))
        return text;
    return DecodeLeniently(bytes, size_t(length));
}
} // namespace

wxString SnippleDatabase::ReadText(wxSQLite3ResultSet& rows, const char* column)
{
    int length = 0;
    // GetBlob also returns the bytes of a value stored as text, so TEXT and BLOB columns decode
    // the same way.
    const unsigned char* bytes = rows.GetBlob(column, length);
    return DecodeStoredText(bytes, length);
}

wxString SnippleDatabase::ReadText(wxSQLite3ResultSet& rows, int column)
{
    int length = 0;
    const unsigned char* bytes = rows.GetBlob(column, length);
    return DecodeStoredText(bytes, length);
}

bool SnippleDatabase::IsDatabaseFile(const wxString& path, bool emptyIsDatabase)
{
    static const char kHeader[] = "SQLite format 3"; // and its terminating zero
    wxLogNull muted;                                 // a missing file is an answer, not an error
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    // The caller chooses, since SQLite treats a zero-length file as a new, empty database.
    if (file.Length() == 0)
        return emptyIsDatabase;
    // Zero-filled; a file shorter than the header reads fewer bytes and answers false.
    char header[sizeof kHeader] = {};
    return file.Read(header, sizeof header) == sizeof header &&
           std::memcmp(header, kHeader, sizeof header) == 0;
}

bool SnippleDatabase::SelectNotesTable(wxSQLite3Table& table)
{
    return RunInOwnTransaction(kSelectNotesTableNumber, "SELECT * FROM MYNOTES",
                               [&] { table = m_db->GetTable(m_sql); });
}

bool SnippleDatabase::SelectNotes(wxSQLite3ResultSet& rows)
{
    return RunInOwnTransaction(kSelectNotesNumber,
                               "SELECT uid, mynotestext,mynotescolour FROM MYNOTES;",
                               [&] { rows = m_db->ExecuteQuery(m_sql); });
}

bool SnippleDatabase::InsertNote(wxString text, wxString colour)
{
    return RunInOwnTransaction(kInsertNoteNumber,
                               "INSERT INTO MYNOTES VALUES (NULL,?,?,DATETIME('NOW'))",
                               [&]
                               {
                                   wxSQLite3Statement insert = PrepareLastStatement();
                                   insert.Bind(1, text);
                                   insert.Bind(2, colour);
                                   insert.ExecuteUpdate();
                               });
}

bool SnippleDatabase::UpdateNote(int uid, wxString text, wxString colour)
{
    // Joins the caller's bracket, so a Save All commits once.
    const wxString sql = WithUid("UPDATE MYNOTES SET mynotestext =?,mynotescolour "
                                 "=?,lastmodified =DATETIME('NOW') WHERE uid=%d;",
                                 uid);
    // A failed update shows its box but leaves the bracket open, and CommitTransaction later
    // commits the other updates.
    return RunInCallersTransaction(kUpdateNoteNumber, sql,
                                   [&]
                                   {
                                       wxSQLite3Statement update = PrepareLastStatement();
                                       update.Bind(1, text);
                                       update.Bind(2, colour);
                                       update.ExecuteUpdate();
                                   });
}

bool SnippleDatabase::SelectNote(int uid, wxString& text, wxString& colour)
{
    wxSQLite3ResultSet row;
    return RunInOwnTransaction(
        kSelectNoteNumber, WithUid("SELECT * FROM MYNOTES WHERE uid=%d;", uid),
        [&] { row = m_db->ExecuteQuery(m_sql); },
        [&]
        {
            wxString readText, readColour;
            if (!row.Eof())
            {
                readText = ReadText(row, "mynotestext");
                readColour = ReadText(row, "mynotescolour");
            }
            text = readText;
            colour = readColour;
        });
}

bool SnippleDatabase::DeleteNote(int uid)
{
    return RunInOwnTransaction(kDeleteNoteNumber,
                               WithUid("DELETE FROM MYNOTES  WHERE uid=%d;", uid),
                               [&] { m_db->ExecuteUpdate(m_sql); });
}

// Exact text matches, plus every row whose bytes are not plain printable
// ASCII: a lenient read of those (another tool's bytes, a NUL) may still give
// the pressed text, so they are left to the caller's comparison. A row with
// no hotkey reads as empty text, which no press is.
bool SnippleDatabase::SelectSnipplesWithHotkey(const wxString& hotkey, wxSQLite3ResultSet& rows)
{
    // ?1 is bound once for the equality, and CAST lets a hotkey stored as a blob compare as text.
    // For "Ctrl+Q", a row holding "Ctrl+Q" matches on equality, a row holding any non-ASCII
    // character comes back for the caller to compare, and "Alt+Z" is left out; ORDER BY uid puts
    // the oldest first.
    return RunInOwnTransaction(kSelectSnipplesNumber,
                               "SELECT uid, template, hotkey FROM SNIPPLE "
                               "WHERE hotkey <> '' AND (CAST(hotkey AS TEXT) = ?1 "
                               "OR hotkey GLOB '*[^ -~]*' OR instr(hotkey, char(0)) > 0) "
                               "ORDER BY uid;",
                               [&]
                               {
                                   // Each press reads every row: a cache that holds a
                                   // large library (16 MiB) keeps them off the file.
                                   m_db->ExecuteUpdate("PRAGMA cache_size = -16384");
                                   wxSQLite3Statement select = PrepareLastStatement();
                                   select.Bind(1, hotkey);
                                   rows = select.ExecuteQuery();
                               });
}
