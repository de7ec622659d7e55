/*
 * Builds main windows over the active database file filled with seed Snipples, and changes that
 * file from a separate connection. The vector overload creates the frame, sets up the list columns
 * if start-up did not, makes sure a SnippleDatabase is published as "SQLDATABASE", inserts each
 * seed through it and reloads the list. The count overload starts from that empty frame and writes
 * its rows in one transaction over its own connection, then reloads.
 */
#include "SnippleListFixture.h"

#include "app/VelquorFrm.h"
#include "shared/wxResourceManager.h"
#include "store/SnippleDatabase.h"

#include <wx/clipbrd.h>
#include <wx/wxsqlite3.h>

VelquorFrm* SnippleListFixture::CreateFrameWith(int count,
                                                const std::function<SeedSnipple(int)>& snipple)
{
    // Going through the vector overload first gives the list its columns and the file its database
    // before any rows exist.
    VelquorFrm* frame = CreateFrameWith({});
    wxSQLite3Database db;
    db.Open(ActiveFilePath());
    // One transaction for all rows; without it every insert would commit on its own.
    db.Begin();
    wxSQLite3Statement insert =
        db.PrepareStatement("INSERT INTO SNIPPLE VALUES (NULL, ?, ?, ?, DATETIME('NOW'))");
    for (int i = 0; i < count; ++i)
    {
        const SeedSnipple seed = snipple(i);
        insert.Bind(1, seed.title);
        insert.Bind(2, seed.text);
        insert.Bind(3, seed.hotkey);
        insert.ExecuteUpdate();
        // Reset lets the same statement run again with the next bindings.
        insert.Reset();
    }
    db.Commit();
    db.Close();
    frame->LoadSnippleList();
    return frame;
}

void SnippleListFixture::ChangeFileAsAnotherProgram(const char* sql, const std::string& blob)
{
    wxSQLite3Database db;
    db.Open(ActiveFilePath());
    wxSQLite3Statement statement = db.PrepareStatement(sql);
    // Binds only when the SQL has a parameter, and binds it as raw bytes, so a hotkey such as
    // "Ctrl+Alt+1" is stored as a BLOB rather than TEXT.
    if (statement.GetParamCount() > 0)
        statement.Bind(1, reinterpret_cast<const unsigned char*>(blob.data()), int(blob.size()));
    statement.ExecuteUpdate();
    db.Close();
}

VelquorFrm* SnippleListFixture::CreateFrameWith(const std::vector<SeedSnipple>& snipples)
{
    // Start-up opens the (new, empty) active file; the rows come after, so
    // that the list has its columns before it is filled.
    VelquorFrm* frame = CreateFrame();
    wxListCtrl* list = frame->WxListCtrlVelquor;
    if (list->GetColumnCount() == 0)
    {
        // The window's picture loader did not set the list up: do as it does.
        frame->m_imageList = new wxImageList(16, 16, true, 1);
        // Three blank 16x16 pictures fill the small image list the list uses.
        for (int i = 0; i < 3; ++i)
            frame->m_imageList->Add(wxBitmap(16, 16));
        list->SetImageList(frame->m_imageList, wxIMAGE_LIST_SMALL);
        list->InsertColumn(0, "Snipple", wxLIST_FORMAT_LEFT, 250);
        list->InsertColumn(1, "Hotkey", wxLIST_FORMAT_LEFT, 100);
    }
    SnippleDatabase* db = PublishedDatabase();
    // Uses the database start-up published if there is one; otherwise opens the active file and
    // publishes it.
    if (!db)
    {
        db = new SnippleDatabase(ActiveFilePath());
        wxResourceManager::Set("SQLDATABASE", db);
    }
    for (const SeedSnipple& snipple : snipples)
        db->InsertSnipple(snipple.title, snipple.hotkey, snipple.text);
    frame->LoadSnippleList();
    return frame;
}
