// Files whose MYNOTES rows are not the 26 rows 1..26 of a new file: each page
// saves to the row it shows, and what is typed reads back after a restart.
#include "support/FrameFixture.h"

#include "support/EventPump.h"
#include "support/WxPrinters.h"

#include "app/VelquorFrm.h"

#include <wx/wxsqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

namespace
{
// uid is an INTEGER PRIMARY KEY, so in SQLite it is the rowid that RowTexts reads back.
const char* const kOwnSchema = "CREATE TABLE MYNOTES(uid INTEGER PRIMARY KEY AUTOINCREMENT,"
                               "mynotestext BLOB,mynotescolour TEXT,lastmodified DATE)";

// One file layout: the SQL run on a new file, and the text each of the 26 pages must show after
// loading.
struct NotesTableCase
{
    const char* name;
    std::vector<wxString> setup;
    // The text each page shows before anything is typed ("" for none).
    std::vector<wxString> shown;
};

wxString Note(int uid)
{
    return wxString::Format("note %d", uid);
}

// Gives the schema plus one INSERT per uid from first to last, leaving out skipped. OwnRows(1, 3)
// yields the schema and rows 1 to 3 with texts "note 1" to "note 3". The default skipped of 0
// leaves nothing out for ranges that start at 1 or above.
std::vector<wxString> OwnRows(int first, int last, int skipped = 0)
{
    std::vector<wxString> sql{kOwnSchema};
    for (int uid = first; uid <= last; ++uid)
        if (uid != skipped)
            sql.push_back(wxString::Format(
                "INSERT INTO MYNOTES VALUES (%d, '%s', '#102030', DATETIME('NOW'))", uid,
                Note(uid)));
    return sql;
}

// Page k shows texts[k]; the pages after them show nothing.
std::vector<wxString> Pages(std::vector<wxString> texts)
{
    // resize pads with empty strings up to 26 entries and cuts longer lists down to 26.
    texts.resize(26);
    return texts;
}

std::vector<wxString> NotesOf(int first, int last, int skipped = 0)
{
    std::vector<wxString> texts;
    // A skipped uid leaves an empty entry in its place. With first 1 and skipped 5, index 4
    // expects nothing and later indexes keep their own note.
    for (int uid = first; uid <= last; ++uid)
        texts.push_back(uid == skipped ? wxString() : Note(uid));
    return Pages(texts);
}

std::vector<NotesTableCase> Cases()
{
    // uid here is a TEXT key, so it is not a rowid alias and the rowids are numbered apart from
    // the keys.
    std::vector<wxString> textUids{"CREATE TABLE MYNOTES(uid TEXT PRIMARY KEY,mynotestext BLOB,"
                                   "mynotescolour TEXT,lastmodified DATE)"};
    std::vector<wxString> textUidNotes;
    for (int k = 0; k < 5; ++k)
    {
        // Inserted out of key order: row order, not key order, places them.
        textUids.push_back(wxString::Format("INSERT INTO MYNOTES VALUES ('key%c', 'text %d', "
                                            "'#FFEEDD', NULL)",
                                            'z' - k, k));
        textUidNotes.push_back(wxString::Format("text %d", k));
    }
    // All 26 rows are inserted and then deleted, so the table starts empty though its
    // AUTOINCREMENT counter has already been used.
    std::vector<wxString> allDeleted = OwnRows(1, 26);
    allDeleted.push_back("DELETE FROM MYNOTES");
    return {
        {"three rows", OwnRows(1, 3), NotesOf(1, 3)},
        {"nine rows", OwnRows(1, 9), NotesOf(1, 9)},
        {"row 5 deleted", OwnRows(1, 26, 5), NotesOf(1, 26, 5)},
        {"all rows deleted", allDeleted, Pages({})},
        {"uids 101 to 126", OwnRows(101, 126), NotesOf(101, 126)},
        {"TEXT uids", textUids, Pages(textUidNotes)},
    };
}

class NotesRowsTest : public FrameFixture
{
protected:
    void PrepareFile(const std::vector<wxString>& setup)
    {
        wxSQLite3Database raw;
        // Opens the frame's active file directly, outside the frame's own connection.
        raw.Open(ActiveFilePath());
        for (const wxString& sql : setup)
            raw.ExecuteUpdate(sql);
        raw.Close();
    }

    // rowid -> text, as the file holds them.
    std::map<long long, wxString> RowTexts()
    {
        wxSQLite3Database raw;
        raw.Open(ActiveFilePath());
        // rowid is selected explicitly so that the TEXT-key table also yields numeric keys.
        wxSQLite3ResultSet rows = raw.ExecuteQuery("SELECT rowid, mynotestext FROM MYNOTES");
        std::map<long long, wxString> texts;
        while (rows.NextRow())
            texts[rows.GetInt64(0).GetValue()] = rows.GetString(1);
        rows.Finalize();
        raw.Close();
        return texts;
    }

    void SaveAll()
    {
        wxCommandEvent click(wxEVT_BUTTON, VelquorFrm::ID_WXBITMAPBUTTONSAVE);
        // The click goes straight to the frame's handler, and the pump lets any queued follow-up
        // work finish.
        m_frame->HandleWindowEvent(click);
        PumpEvents();
    }
};

TEST_F(NotesRowsTest, PagesTypedAndSavedReadBackAfterARestart)
{
    // The first page, a middle one and the last one.
    const int typed[] = {0, 3, 25};
    for (const NotesTableCase& table : Cases())
    {
        SCOPED_TRACE(table.name);
        // Each case removes the file and starts on a new one, so one table layout never carries
        // into the next.
        DestroyFrame();
        wxRemoveFile(ActiveFilePath());
        PrepareFile(table.setup);
        CreateFrame();

        // What another file showed before must not stay on any page.
        for (int page = 0; page < 26; ++page)
            g_notesPages[page]->SetValue("previous file");
        m_frame->LoadNotes();
        for (int page = 0; page < 26; ++page)
        {
            EXPECT_EQ(table.shown[page], g_notesPages[page]->GetValue()) << "page " << page;
            if (table.shown[page].empty())
            {
                // A page with nothing to show also gets a white background.
                EXPECT_EQ(*wxWHITE, g_notesPages[page]->GetBackgroundColour()) << page;
            }
        }

        const std::map<long long, wxString> before = RowTexts();
        for (int page : typed)
            g_notesPages[page]->SetValue(wxString::Format("typed on %c", 'A' + page));
        // Saving twice checks that a second save neither adds rows nor moves notes.
        SaveAll();
        SaveAll();

        // No note moved to another row, and no page got two rows.
        const std::map<long long, wxString> after = RowTexts();
        // After saving there are exactly 26 rows whatever the count before, so the three-row case
        // grows to 26.
        EXPECT_EQ(26u, after.size());
        for (const auto& [rowid, text] : before)
        {
            // Every rowid from before must still exist, and unless it was typed over, its text
            // must not change.
            ASSERT_EQ(1u, after.count(rowid)) << "row " << rowid << " is gone";
            if (!after.at(rowid).StartsWith("typed on"))
            {
                EXPECT_EQ(text, after.at(rowid)) << "row " << rowid;
            }
        }

        // Destroying and recreating the frame reads everything back from the file, as a restart
        // would.
        DestroyFrame();
        CreateFrame();
        for (int page = 0; page < 26; ++page)
        {
            // A typed page must show its new text, and every other page what it showed before
            // typing.
            const bool wasTyped = std::count(std::begin(typed), std::end(typed), page) > 0;
            const wxString expected =
                wasTyped ? wxString::Format("typed on %c", 'A' + page) : table.shown[page];
            EXPECT_EQ(expected, g_notesPages[page]->GetValue()) << "page " << page;
        }
    }
}

TEST_F(NotesRowsTest, AnEmptyTableGetsTheRowsOneToTwentySix)
{
    std::vector<wxString> setup = OwnRows(1, 26);
    setup.push_back("DELETE FROM MYNOTES");
    PrepareFile(setup);
    CreateFrame();
    std::vector<long long> rowids;
    for (const auto& row : RowTexts())
        rowids.push_back(row.first);
    ASSERT_EQ(26u, rowids.size());
    // The map keys are 26 distinct sorted rowids, so first 1 and last 26 means exactly 1 to 26.
    EXPECT_EQ(1, rowids.front());
    EXPECT_EQ(26, rowids.back());
}
} // namespace
