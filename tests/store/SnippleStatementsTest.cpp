/*
 * Tests of the Snipple statements of SnippleDatabase on a fresh file. Texts must come back
 * unchanged through insert, update, select and find. Uids must not be reused, and missing uids
 * must leave the file alone. Finds must compare case-blind and answer the lowest matching uid.
 */
#include "StoreTestSupport.h"

namespace
{
struct StoredSnipple
{
    long uid;
    wxString title, template_, hotkey;
};

// Reads every row through SelectSnipples in the order it returns them; a uid that does not parse
// as a number stays 0.
std::vector<StoredSnipple> ListSnipples(SnippleDatabase& db)
{
    wxSQLite3ResultSet rows;
    EXPECT_TRUE(db.SelectSnipples(rows));
    std::vector<StoredSnipple> list;
    while (rows.NextRow())
    {
        long uid = 0;
        rows.GetString("uid").ToLong(&uid);
        list.push_back(
            {uid, rows.GetString("title"), rows.GetString("template"), rows.GetString("hotkey")});
    }
    return list;
}

TEST_F(StoreTest, TextsComeBackExactly)
{
    const wxString megabyte = wxString('a', 1024 * 1024) + "'";
    const wxString texts[] = {
        "it's 'quoted'",
        "say \"hi\" and ''",
        "100% of %s and %d%%",
        "first\nsecond\n\nlast\n",
        wxString::FromUTF8("caf\xc3\xa9 \xc3\x9c\xc3\xb1\xc3\xaf \xe2\x84\xa2 \xf0\x9f\x98\x80"),
        "'); DROP TABLE SNIPPLE; --",
        megabyte,
    };
    auto db = Open();
    for (const wxString& text : texts)
    {
        const wxString title = text.Left(80);
        ASSERT_TRUE(db->InsertSnipple(title, "Ctrl+Q", text));
    }
    const std::vector<StoredSnipple> list = ListSnipples(*db);
    ASSERT_EQ(std::size(texts), list.size());
    for (size_t i = 0; i < list.size(); ++i)
    {
        SCOPED_TRACE(texts[i].Left(40).utf8_str());
        EXPECT_EQ(texts[i].Left(80), list[i].title);
        // The texts are compared with == inside EXPECT_TRUE, so a mismatch does not print the
        // megabyte text.
        EXPECT_TRUE(texts[i] == list[i].template_);
        EXPECT_EQ("Ctrl+Q", list[i].hotkey);

        const long uid = list[i].uid;
        // After the four characters of "new ", Left(76) keeps the title at 80 characters at most;
        // the hotkey takes the text's first three characters.
        ASSERT_TRUE(db->UpdateSnipple(uid, "new " + texts[i].Left(76), "Alt+" + texts[i].Left(3),
                                      "changed " + texts[i]));
        wxString title, hotkey, text;
        ASSERT_TRUE(db->SelectSnipple(uid, title, hotkey, text));
        EXPECT_EQ("new " + texts[i].Left(76), title);
        EXPECT_EQ("Alt+" + texts[i].Left(3), hotkey);
        EXPECT_TRUE("changed " + texts[i] == text);

        bool found = false;
        long foundUid = 0;
        ASSERT_TRUE(db->FindSnippleByTitle(title, &found, &foundUid));
        EXPECT_TRUE(found);
        EXPECT_EQ(uid, foundUid);
    }
    wxSQLite3Database peek;
    peek.Open(PathOf("test.vqd"));
    // Through a second connection, every stored title and template must have SQLite type text, and
    // every row must have a lastmodified value.
    EXPECT_EQ(0, peek.ExecuteScalar("SELECT COUNT(*) FROM SNIPPLE WHERE typeof(template) <> "
                                    "'text' OR typeof(title) <> 'text' OR lastmodified IS NULL"));
}

TEST_F(StoreTest, UidsAreNeverGivenTwiceAndMissingUidsChangeNothing)
{
    auto db = Open();
    for (const char* title : {"one", "two", "three"})
        ASSERT_TRUE(db->InsertSnipple(title, "", "text"));
    ASSERT_TRUE(db->DeleteSnipple(3));
    // After uid 3 is deleted, the next insert gets 4, not 3, so a deleted uid is not handed out
    // again.
    ASSERT_TRUE(db->InsertSnipple("four", "", "text"));
    // Deleting or updating a uid that does not exist still reports success and changes no row.
    EXPECT_TRUE(db->DeleteSnipple(99));
    EXPECT_TRUE(db->UpdateSnipple(99, "ghost", "Ctrl+G", "ghost"));

    const std::vector<StoredSnipple> list = ListSnipples(*db);
    ASSERT_EQ(3u, list.size());
    EXPECT_EQ(1, list[0].uid);
    EXPECT_EQ(2, list[1].uid);
    EXPECT_EQ(4, list[2].uid);
    EXPECT_EQ("four", list[2].title);

    wxString title = "t", hotkey = "h", text = "x";
    // Selecting a missing uid succeeds and empties all three outputs.
    EXPECT_TRUE(db->SelectSnipple(3, title, hotkey, text));
    EXPECT_EQ("", title);
    EXPECT_EQ("", hotkey);
    EXPECT_EQ("", text);
}

TEST_F(StoreTest, FindsIgnoreCaseAndTakeTheLowestUid)
{
    auto db = Open();
    bool found = true;
    long uid = -1;
    EXPECT_TRUE(db->FindSnippleByHotkey("", &found, &uid));
    EXPECT_FALSE(found);
    EXPECT_TRUE(db->FindSnippleByTitle("", &found, &uid));
    EXPECT_FALSE(found);
    EXPECT_EQ(-1, uid);

    ASSERT_TRUE(db->InsertSnipple("Greeting", "Shift+Ctrl+G", "hello"));
    ASSERT_TRUE(db->InsertSnipple("GREETING", "", "HELLO"));
    ASSERT_TRUE(db->InsertSnipple("Plain", "", "plain"));
    ASSERT_TRUE(db->InsertSnipple("Sign", "ctrl+s", "sign"));

    // Both Greeting and GREETING match greeting, so the lower uid 1 wins. The empty hotkey is
    // shared by uids 2 and 3 and gives 2. Matching is whole-text and ignores case only, so plai
    // and the reordered Ctrl+Shift+G find nothing.
    struct Case
    {
        bool byTitle;
        const char* value;
        bool found;
        long uid;
    } const cases[] = {
        {true, "greeting", true, 1},        {true, "Plain", true, 3},   {true, "plai", false, -1},
        {false, "shift+ctrl+g", true, 1},   {false, "CTRL+S", true, 4}, {false, "", true, 2},
        {false, "Ctrl+Shift+G", false, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        // found starts as the opposite of the expected answer, so the check proves that the call
        // wrote it.
        found = !c.found;
        uid = -1;
        ASSERT_TRUE(c.byTitle ? db->FindSnippleByTitle(c.value, &found, &uid)
                              : db->FindSnippleByHotkey(c.value, &found, &uid));
        EXPECT_EQ(c.found, found);
        EXPECT_EQ(c.uid, uid);
    }
}
} // namespace
