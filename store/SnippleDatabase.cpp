#include "store/SnippleDatabase.h"

#include "platform/UnicodeText.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/wxsqlite3.h>

#include <sqlite3.h>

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

const char* const kCreateSnippleTable =
    "CREATE TABLE IF NOT EXISTS SNIPPLE(uid INTEGER PRIMARY KEY AUTOINCREMENT,title TEXT,"
    "template BLOB,hotkey TEXT,lastmodified DATE)";
const char* const kCreateNotesTable =
    "CREATE TABLE IF NOT EXISTS MYNOTES(uid INTEGER PRIMARY KEY AUTOINCREMENT,mynotestext BLOB,"
    "mynotescolour TEXT,lastmodified DATE)";

// The box is untranslated and has no parent: it may come up before any window.
void ShowErrorBox(const wxSQLite3Exception& error, int number)
{
    const int primaryCode = error.GetErrorCode() & 0xff;
    wxMessageBox(wxString::Format("Error Code : %d#%d", primaryCode, number), "Velquor Error",
                 wxOK | wxICON_ERROR, nullptr);
}

wxString WithUid(const char* format, int uid)
{
    return wxString::Format(format, uid);
}

// Snipples often hold addresses and passwords: a file made here is the
// user's alone. SQLite gives its journals the mode of the database file.
void CreatePrivateFile(const wxString& path)
{
    if (wxFileExists(path))
        return;
    const int fd = ::open(path.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

// A file may come from another tool: its schema must not be able to run
// anything on our statements, nor to reach for functions with side effects.
// The wrapper keeps its engine handle to itself, and the settings have no
// statement of their own.
class DefensiveConnection : public wxSQLite3Database
{
public:
    void ApplyDefensiveSettings()
    {
        auto* handle = static_cast<sqlite3*>(GetDatabaseHandle());
        sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    }
};

// Velquor makes neither triggers nor views: a trigger would run on our
// statements, and a view named like a table would stand in for it.
bool SchemaHoldsForeignCode(const wxString& path)
{
    sqlite3* db = nullptr;
    bool found = false;
    if (sqlite3_open_v2(path.fn_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* query = nullptr;
        const char* sql = "SELECT 1 FROM sqlite_master WHERE type = 'trigger' OR "
                          "(type = 'view' AND lower(name) IN ('snipple', 'mynotes'))";
        // A schema that cannot be read is the statements' to report.
        if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK)
            found = sqlite3_step(query) == SQLITE_ROW;
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return found;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence at bytes that names one Unicode scalar
// value, 0 when there is none. Overlong three- and four-byte forms count, as
// they always have here; surrogates and code points past U+10FFFF do not.
size_t SequenceLength(const unsigned char* bytes, size_t available, wxUint32* code)
{
    const unsigned char lead = bytes[0];
    const size_t length = lead < 0x80                    ? 1
                          : lead >= 0xC2 && lead <= 0xDF ? 2
                          : (lead >> 4) == 0xE           ? 3
                          : (lead >> 3) == 0x1E          ? 4
                                                         : 0;
    if (length == 0 || available < length)
        return 0;
    wxUint32 value = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i)
    {
        if (!IsContinuation(bytes[i]))
            return 0;
        value = (value << 6) | (bytes[i] & 0x3F);
    }
    if (!IsUnicodeScalar(wxUniChar(value)))
        return 0;
    *code = value;
    return length;
}

// Valid UTF-8 sequences are kept; every other byte stands for itself, as the
// Latin-1 character of its value. One pass, straight into the text's buffer.
wxString DecodeLeniently(const unsigned char* bytes, size_t length)
{
    wxString text;
    {
        wxStringBufferLength buffer(text, length);
        wxChar* out = buffer;
        size_t written = 0;
        for (size_t i = 0; i < length;)
        {
            wxUint32 code = bytes[i];
            const size_t used = SequenceLength(bytes + i, length - i, &code);
            out[written++] = wxChar(code);
            i += used ? used : 1;
        }
        buffer.SetLength(written);
    }
    return text;
}

// The column by name or by index.
template <typename Column> wxString ReadColumnText(wxSQLite3ResultSet& rows, Column column)
{
    int length = 0;
    const unsigned char* bytes = rows.GetBlob(column, length);
    return bytes && length > 0 ? DecodeLeniently(bytes, size_t(length)) : wxString();
}
} // namespace

SnippleDatabase::SnippleDatabase(const wxString& path) : m_db(nullptr)
{
    CreatePrivateFile(path);
    auto* connection = new DefensiveConnection;
    m_db = connection;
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
    connection->ApplyDefensiveSettings();
    const std::pair<const char*, int> creates[] = {{kCreateSnippleTable, kCreateSnippleNumber},
                                                   {kCreateNotesTable, kCreateNotesNumber}};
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
    KeepLibraryInCache();
}

// A hotkey press may read every row: a cache that holds a large library
// (16 MiB) keeps those reads off the file.
void SnippleDatabase::KeepLibraryInCache()
{
    try
    {
        m_db->ExecuteUpdate("PRAGMA cache_size = -16384");
    }
    catch (const wxSQLite3Exception&)
    {
        // A file that is no database has said so in the boxes above.
    }
}

SnippleDatabase::~SnippleDatabase()
{
    CloseDatabase();
}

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
        if (!m_db->GetAutoCommit())
            m_db->Rollback();
    }
    catch (const wxSQLite3Exception&)
    {
        // The statement's own box says what went wrong.
    }
}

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
    return RunInOwnTransaction(number, sql, run, [] {});
}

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
    return m_db->PrepareStatement(m_sql);
}

bool SnippleDatabase::SelectSnipples(wxSQLite3ResultSet& rows)
{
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
                                   if (reachedRow)
                                       *reachedRow = changed > 0;
                               });
}

bool SnippleDatabase::DeleteSnipple(int uid)
{
    return RunInOwnTransaction(kDeleteSnippleNumber,
                               WithUid("DELETE FROM SNIPPLE  WHERE uid=%d;", uid),
                               [&] { m_db->ExecuteUpdate(m_sql); });
}

bool SnippleDatabase::SelectSnipplesTable(wxSQLite3Table& table)
{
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
        if (ReadText(rows, column.utf8_str()).CmpNoCase(value) == 0)
        {
            rows.GetString("uid", wxEmptyString).ToLong(uid, 10);
            *found = true;
            break;
        }
    }
    return !failed;
}

namespace
{
bool NextRowOrReport(wxSQLite3ResultSet& rows, int number, bool* failed)
{
    try
    {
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

bool SnippleDatabase::NextSnippleRow(wxSQLite3ResultSet& rows, bool* failed)
{
    return NextRowOrReport(rows, kSelectSnipplesNumber, failed);
}

bool SnippleDatabase::NextNoteRow(wxSQLite3ResultSet& rows, bool* failed)
{
    return NextRowOrReport(rows, kSelectNotesNumber, failed);
}

wxString SnippleDatabase::ReadText(wxSQLite3ResultSet& rows, const char* column)
{
    return ReadColumnText(rows, wxString(column));
}

wxString SnippleDatabase::ReadText(wxSQLite3ResultSet& rows, int column)
{
    return ReadColumnText(rows, column);
}

bool SnippleDatabase::IsDatabaseFile(const wxString& path, bool emptyIsDatabase)
{
    static const char kHeader[] = "SQLite format 3"; // and its terminating zero
    wxLogNull muted;                                 // a missing file is an answer, not an error
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    if (file.Length() == 0)
        return emptyIsDatabase;
    char header[sizeof kHeader] = {};
    const bool hasHeader = file.Read(header, sizeof header) == sizeof header &&
                           std::memcmp(header, kHeader, sizeof header) == 0;
    file.Close();
    return hasHeader && !SchemaHoldsForeignCode(path);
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

bool SnippleDatabase::SelectNoteRows(wxSQLite3ResultSet& rows)
{
    return RunInOwnTransaction(
        kSelectNotesNumber,
        "SELECT rowid AS noterow, CASE WHEN typeof(uid) = 'integer' AND uid BETWEEN 1 AND 26 "
        "THEN uid ELSE 0 END AS letteruid, mynotestext, mynotescolour FROM MYNOTES;",
        [&] { rows = m_db->ExecuteQuery(m_sql); });
}

bool SnippleDatabase::InsertNoteInBracket(int uid, wxString text, wxString colour)
{
    return RunInCallersTransaction(kInsertNoteNumber,
                                   "INSERT INTO MYNOTES (uid, mynotestext, mynotescolour, "
                                   "lastmodified) VALUES (?,?,?,DATETIME('NOW'))",
                                   [&]
                                   {
                                       wxSQLite3Statement insert = PrepareLastStatement();
                                       if (uid > 0)
                                           insert.Bind(1, uid);
                                       else
                                           insert.BindNull(1);
                                       insert.Bind(2, text);
                                       insert.Bind(3, colour);
                                       insert.ExecuteUpdate();
                                   });
}

bool SnippleDatabase::UpdateNoteRow(long long rowid, wxString text, wxString colour)
{
    return RunInCallersTransaction(kUpdateNoteNumber,
                                   "UPDATE MYNOTES SET mynotestext =?,mynotescolour "
                                   "=?,lastmodified =DATETIME('NOW') WHERE rowid=?;",
                                   [&]
                                   {
                                       wxSQLite3Statement update = PrepareLastStatement();
                                       update.Bind(1, text);
                                       update.Bind(2, colour);
                                       update.Bind(3, wxLongLong(rowid));
                                       update.ExecuteUpdate();
                                   });
}

// Exact text matches, plus every row whose bytes are not plain printable
// ASCII: a lenient read of those (another tool's bytes, a NUL) may still give
// the pressed text, so they are left to the caller's comparison. A row with
// no hotkey reads as empty text, which no press is.
bool SnippleDatabase::SelectSnipplesWithHotkey(const wxString& hotkey, wxSQLite3ResultSet& rows)
{
    return RunInOwnTransaction(kSelectSnipplesNumber,
                               "SELECT uid, template, hotkey FROM SNIPPLE "
                               "WHERE hotkey <> '' AND (CAST(hotkey AS TEXT) = ?1 "
                               "OR hotkey GLOB '*[^ -~]*' OR instr(hotkey, char(0)) > 0);",
                               [&]
                               {
                                   wxSQLite3Statement select = PrepareLastStatement();
                                   select.Bind(1, hotkey);
                                   rows = select.ExecuteQuery();
                               });
}

bool SnippleDatabase::FindSnippleTextByHotkey(const wxString& hotkey, bool* found, wxString* text)
{
    *found = false;
    if (!m_db)
        return false;
    return FindThroughHotkeyIndex(hotkey, found, text) || ScanForHotkeyText(hotkey, found, text);
}

bool SnippleDatabase::ScanForHotkeyText(const wxString& hotkey, bool* found, wxString* text)
{
    wxSQLite3ResultSet rows;
    if (!SelectSnipplesWithHotkey(hotkey, rows))
        return false;
    bool failed = false;
    while (NextSnippleRow(rows, &failed))
    {
        if (ReadText(rows, "hotkey") == hotkey)
        {
            *text = ReadText(rows, "template");
            *found = true;
            break;
        }
    }
    return !failed;
}

// The check of the stamp and the read of the row see one snapshot of the file.
bool SnippleDatabase::FindThroughHotkeyIndex(const wxString& hotkey, bool* found, wxString* text)
{
    bool began = false;
    try
    {
        m_db->Begin();
        began = true;
        const bool answered = ReadIndexedRow(hotkey, found, text);
        m_db->Commit();
        if (!answered)
            m_hotkeyRows.Forget();
        return answered;
    }
    catch (const wxSQLite3Exception&)
    {
        // The scan answers instead, and reports if it fails too.
        if (began)
            RollbackIfOpen();
        m_hotkeyRows.Forget();
        *found = false;
        return false;
    }
}

bool SnippleDatabase::ReadIndexedRow(const wxString& hotkey, bool* found, wxString* text)
{
    const FileStamp stamp = CurrentStamp();
    if (!m_hotkeyRows.IsCurrent(stamp))
        IndexHotkeyRows(stamp);
    wxLongLong rowid;
    if (!m_hotkeyRows.Find(hotkey, &rowid))
        return true; // no row carries the text
    wxSQLite3Statement select =
        m_db->PrepareStatement("SELECT template, hotkey FROM SNIPPLE WHERE rowid = ?;");
    select.Bind(1, rowid);
    wxSQLite3ResultSet row = select.ExecuteQuery();
    if (row.Eof() || ReadText(row, 1) != hotkey)
        return false;
    *text = ReadText(row, 0);
    *found = true;
    return true;
}

// NOT INDEXED: the rows come in the table's own order, the list's, even where
// another tool gave the file an index that covers the hotkey.
void SnippleDatabase::IndexHotkeyRows(const FileStamp& stamp)
{
    m_hotkeyRows.Forget();
    HotkeyRowIndex index(stamp);
    wxSQLite3ResultSet rows =
        m_db->ExecuteQuery("SELECT rowid, hotkey FROM SNIPPLE NOT INDEXED WHERE hotkey <> '';");
    while (rows.NextRow())
        index.Add(ReadText(rows, 1), rows.GetInt64(0));
    m_hotkeyRows = std::move(index);
}

FileStamp SnippleDatabase::CurrentStamp()
{
    wxSQLite3ResultSet row =
        m_db->ExecuteQuery("SELECT data_version, total_changes() FROM pragma_data_version;");
    return {row.GetInt(0), row.GetInt(1)};
}
