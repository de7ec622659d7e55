/*
 * Helpers that prepare and read the MYNOTES table through a connection of their own, and drive the
 * frame's notes page. CreateFrameWithNotes writes the rows before the frame exists, so start-up
 * must load them itself; ReadNotes returns the rows in uid order; FileChangeCounter reads SQLite's
 * header; ShowNotesPage and Click act on m_frame and pump events afterwards.
 */
#include "NotesFixture.h"

#include "support/EventPump.h"

#include "app/VelquorFrm.h"
#include "store/SnippleDatabase.h"

#include <wx/ffile.h>
#include <wx/wxsqlite3.h>

VelquorFrm* NotesFixture::CreateFrameWithNotes(const std::vector<NoteRow>& rows)
{
    {
        wxSQLite3Database raw;
        raw.Open(ActiveFilePath());
        // IF NOT EXISTS creates the table in a fresh file so the inserts work, and leaves an
        // existing table as it is.
        raw.ExecuteUpdate("CREATE TABLE IF NOT EXISTS MYNOTES(uid INTEGER PRIMARY KEY "
                          "AUTOINCREMENT,mynotestext BLOB,mynotescolour TEXT,lastmodified DATE)");
        for (const NoteRow& row : rows)
        {
            wxSQLite3Statement insert =
                raw.PrepareStatement("INSERT INTO MYNOTES VALUES (NULL, ?, ?, DATETIME('NOW'))");
            insert.Bind(1, row.text);
            insert.Bind(2, row.colour);
            insert.ExecuteUpdate();
        }
        raw.Close();
    }
    VelquorFrm* frame = CreateFrame();
    // The notes must come from start-up itself, not from the fixture.
    EXPECT_NE(nullptr, PublishedDatabase()) << "start-up opened no database";
    return frame;
}

std::vector<NoteRow> NotesFixture::ReadNotes() const
{
    wxSQLite3Database raw;
    raw.Open(ActiveFilePath());
    wxSQLite3ResultSet result =
        raw.ExecuteQuery("SELECT mynotestext, mynotescolour FROM MYNOTES ORDER BY uid");
    std::vector<NoteRow> rows;
    while (result.NextRow())
        rows.push_back({result.GetString(0), result.GetString(1)});
    // The result set is finalized before the connection closes, so no statement is still open.
    result.Finalize();
    raw.Close();
    return rows;
}

unsigned long NotesFixture::FileChangeCounter() const
{
    // Bytes 24 to 27 hold the counter big-endian: 00 00 01 02 gives 258. The array starts zeroed,
    // so unread bytes count as 0.
    unsigned char header[28] = {};
    wxFFile file(ActiveFilePath(), "rb");
    file.Read(header, sizeof header);
    return (unsigned long)header[24] << 24 | header[25] << 16 | header[26] << 8 | header[27];
}

void NotesFixture::ShowNotesPage(int index)
{
    m_frame->WxAuiNotebookNotes->SetSelection(index);
    PumpEvents();
}

void NotesFixture::Click(int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(m_frame->FindWindow(id));
    m_frame->HandleWindowEvent(click);
    PumpEvents();
}
