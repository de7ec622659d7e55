/*
 * Tests of the note-page statements of SnippleDatabase on a fresh file in the fixture's folder.
 * SetUp inserts 26 blank white pages before each test. The tests check rows through the store's
 * own select methods. Where commit timing matters, they also use a second connection and the
 * file's change counter, which see only what has reached the file.
 */
#include "StoreTestSupport.h"

namespace
{
class NotesTest : public StoreTest
{
protected:
    void SetUp() override
    {
        m_db = Open();
        wxSQLite3Table table;
        ASSERT_TRUE(m_db->SelectNotesTable(table));
        ASSERT_EQ(0, table.GetRowCount());
        // MYNOTES is asserted empty first, so the 26 inserts receive uids 1 to 26, which the tests
        // below address directly.
        for (int page = 0; page < 26; ++page)
            ASSERT_TRUE(m_db->InsertNote("", "#FFFFFF"));
    }

    wxString CommittedText(int uid)
    {
        // A separate connection sees only committed data, so while m_db holds an open transaction
        // it still reads the text from before it.
        wxSQLite3Database other;
        other.Open(PathOf("test.vqd"));
        return other
            .ExecuteQuery(wxString::Format("SELECT mynotestext FROM MYNOTES WHERE uid=%d", uid))
            .GetString(0);
    }

    std::unique_ptr<SnippleDatabase> m_db;
};

TEST_F(NotesTest, TwentySixInsertsGiveThePagesInOrder)
{
    wxSQLite3Table table;
    ASSERT_TRUE(m_db->SelectNotesTable(table));
    EXPECT_EQ(26, table.GetRowCount());
    wxSQLite3ResultSet rows;
    ASSERT_TRUE(m_db->SelectNotes(rows));
    int expectedUid = 1;
    while (rows.NextRow())
    {
        EXPECT_EQ(wxString::Format("%d", expectedUid++), rows.GetString("uid"));
        EXPECT_EQ("", rows.GetString("mynotestext"));
        EXPECT_EQ("#FFFFFF", rows.GetString("mynotescolour"));
    }
    EXPECT_EQ(27, expectedUid);
}

TEST_F(NotesTest, UpdatesInsideABracketCommitOnce)
{
    const unsigned before = FileChangeCounter(PathOf("test.vqd"));
    m_db->BeginTransaction();
    for (int uid = 1; uid <= 26; ++uid)
        ASSERT_TRUE(
            m_db->UpdateNote(uid, wxString::Format("page '%c' %%s", 'A' + uid - 1), "#A0B0C0"));
    EXPECT_EQ("", CommittedText(26));
    m_db->CommitTransaction();
    EXPECT_EQ(before + 1, FileChangeCounter(PathOf("test.vqd")));
    EXPECT_EQ("page 'Z' %s", CommittedText(26));

    wxString text, colour;
    ASSERT_TRUE(m_db->SelectNote(1, text, colour));
    EXPECT_EQ("page 'A' %s", text);
    EXPECT_EQ("#A0B0C0", colour);
}

TEST_F(NotesTest, UpdateOutsideABracketIsWrittenAtOnce)
{
    const unsigned before = FileChangeCounter(PathOf("test.vqd"));
    ASSERT_TRUE(m_db->UpdateNote(3, "it's \"C\"\n", "#00FF00"));
    EXPECT_EQ(before + 1, FileChangeCounter(PathOf("test.vqd")));
    EXPECT_EQ("it's \"C\"\n", CommittedText(3));
    // A missing uid is not an error: the update reports success and the change counter does not
    // move, so nothing was written.
    EXPECT_TRUE(m_db->UpdateNote(27, "nobody", "#000000"));
    EXPECT_EQ(before + 1, FileChangeCounter(PathOf("test.vqd")));

    wxString text = "x", colour = "c";
    ASSERT_TRUE(m_db->SelectNote(27, text, colour));
    EXPECT_EQ("", text);
    EXPECT_EQ("", colour);
    ASSERT_TRUE(m_db->DeleteNote(3));
    wxSQLite3Table table;
    ASSERT_TRUE(m_db->SelectNotesTable(table));
    EXPECT_EQ(25, table.GetRowCount());
}
} // namespace
