/*
 * Checks how the frame loads its note pages from the MYNOTES rows of its database and saves them
 * back. The cases are an empty table, tables shorter or longer than 26 rows, colours that do not
 * convert, a full round trip, and no database at all. CreateFrameWithNotes writes the given text
 * and colour rows before the frame starts, and ReadNotes reads the rows back in order. LoadNotes
 * and the Save button drive the frame in between.
 */
#include "NotesFixture.h"

#include "support/EventPump.h"
#include "support/WxPrinters.h"

#include "app/VelquorFrm.h"
#include "shared/wxResourceManager.h"
#include "store/SnippleDatabase.h"

#include <gtest/gtest.h>

namespace
{
using NotesStorageTest = NotesFixture;

wxString PageColour(int i)
{
    // HTML syntax gives the colour as "#RRGGBB".
    return g_notesPages[i]->GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX);
}

// Non-ASCII, format characters, an apostrophe and a line feed.
wxString PageText(int page)
{
    // Each page gets its own letter, so text saved into the wrong row shows up.
    return wxString::FromUTF8("Seite ") + wxUniChar('A' + page) +
           wxString::FromUTF8(": Grüße, 50% €\nit's %s");
}

std::vector<NoteRow> NumberedRows(int count)
{
    std::vector<NoteRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({wxString::Format("row %d", i + 1), "#102030"});
    return rows;
}

TEST_F(NotesStorageTest, EmptyTableGetsTwentySixBlankWhiteRows)
{
    CreateFrameWithNotes({});
    const std::vector<NoteRow> rows = ReadNotes();
    ASSERT_EQ(26u, rows.size());
    for (int i = 0; i < 26; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ("", rows[i].text);
        // Seeded rows hold empty text and white as their colour.
        EXPECT_EQ("#FFFFFF", rows[i].colour);
        EXPECT_TRUE(g_notesPages[i]->IsEmpty());
        EXPECT_EQ("#FFFFFF", PageColour(i));
    }
}

TEST_F(NotesStorageTest, ShortTableIsNotSeededAndPagesWithoutARowShowEmpty)
{
    VelquorFrm* frame = CreateFrameWithNotes(NumberedRows(3));
    // Loading a three-row table does not add the missing rows.
    EXPECT_EQ(3u, ReadNotes().size());
    EXPECT_EQ("row 3", g_notesPages[2]->GetValue());
    EXPECT_EQ("#102030", PageColour(2));
    EXPECT_TRUE(g_notesPages[3]->IsEmpty());

    for (int i = 0; i < 26; ++i)
        g_notesPages[i]->SetValue("typed");
    // Reloading clears the typed text on pages 3 to 25, which have no row.
    frame->LoadNotes();
    EXPECT_EQ(3u, ReadNotes().size());
    EXPECT_EQ("row 1", g_notesPages[0]->GetValue());
    EXPECT_EQ("row 3", g_notesPages[2]->GetValue());
    for (int i = 3; i < 26; ++i)
        EXPECT_TRUE(g_notesPages[i]->IsEmpty()) << i;
}

TEST_F(NotesStorageTest, OnlyTheFirstTwentySixRowsAreShown)
{
    CreateFrameWithNotes(NumberedRows(30));
    EXPECT_EQ("row 1", g_notesPages[0]->GetValue());
    EXPECT_EQ("row 26", g_notesPages[25]->GetValue());
    // Rows past 26 stay in the file even though no page shows them.
    EXPECT_EQ(30u, ReadNotes().size());
}

TEST_F(NotesStorageTest, RowWhoseColourDoesNotConvertTakesTheColourOfTheRowBefore)
{
    // "no colour" and "" do not convert, so both pages keep red from the row before. "blue" and
    // "rgb(0, 128, 0)" convert to their own colours.
    CreateFrameWithNotes({{"red", "#FF0000"},
                          {"bad", "no colour"},
                          {"empty", ""},
                          {"named", "blue"},
                          {"triple", "rgb(0, 128, 0)"}});
    EXPECT_EQ("#FF0000", PageColour(0));
    EXPECT_EQ("#FF0000", PageColour(1));
    EXPECT_EQ("#FF0000", PageColour(2));
    EXPECT_EQ("#0000FF", PageColour(3));
    EXPECT_EQ("#008000", PageColour(4));
}

TEST_F(NotesStorageTest, SaveAllRoundTripsEveryPageInOneCommit)
{
    VelquorFrm* frame = CreateFrameWithNotes({});
    for (int i = 0; i < 26; ++i)
    {
        g_notesPages[i]->SetValue(PageText(i));
        // A different colour per page: page 2, for example, gets (18, 253, 10).
        g_notesPages[i]->SetBackgroundColour(wxColour(i * 9, 255 - i, 0x0A));
    }
    // The file change counter must go up by exactly one, so all 26 pages are written in a single
    // commit.
    const unsigned long before = FileChangeCounter();
    Click(VelquorFrm::ID_WXBITMAPBUTTONSAVE);
    EXPECT_EQ(before + 1, FileChangeCounter());

    const std::vector<NoteRow> rows = ReadNotes();
    ASSERT_EQ(26u, rows.size());
    for (int i = 0; i < 26; ++i)
    {
        const wxString colour = wxColour(i * 9, 255 - i, 0x0A).GetAsString(wxC2S_HTML_SYNTAX);
        EXPECT_EQ(colour, rows[i].colour) << i;
        g_notesPages[i]->Clear();
        // The pages are cleared and blackened, so the reload must restore both text and colour.
        g_notesPages[i]->SetBackgroundColour(*wxBLACK);
    }

    frame->LoadNotes();
    for (int i = 0; i < 26; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(PageText(i), g_notesPages[i]->GetValue());
        EXPECT_EQ(wxColour(i * 9, 255 - i, 0x0A), g_notesPages[i]->GetBackgroundColour());
    }
}

TEST_F(NotesStorageTest, WithoutADatabaseLoadAndSaveDoNothing)
{
    VelquorFrm* frame = CreateFrame();
    // Deletes the database and unpublishes it, so load and save find none and the page keeps its
    // text.
    delete PublishedDatabase();
    wxResourceManager::Set("SQLDATABASE", nullptr);
    g_notesPages[0]->SetValue("kept");
    frame->LoadNotes();
    Click(VelquorFrm::ID_WXBITMAPBUTTONSAVE);
    EXPECT_EQ("kept", g_notesPages[0]->GetValue());
}
} // namespace
