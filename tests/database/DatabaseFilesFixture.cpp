/*
 * Helpers shared by the database tests build the expected message texts, read and write raw file
 * bytes, seed databases, list a folder's files and read permission bits. The DatabaseFilesTest
 * methods drive the real frame: Click sends a button event straight to the frame's handler,
 * RememberedFile reads the "VqdFile" value under the product key, ListedFiles and ChooseInList
 * work on the database combo box, and ExpectSaveLandsIn proves, through a second connection, which
 * file the published database writes to. NewDatabase combines a click on New with the prompt and
 * the success box it expects.
 */
#include "DatabaseFilesFixture.h"

#include "support/EventPump.h"

#include "platform/RegistryKey.h"
#include "store/SnippleDatabase.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/wxsqlite3.h>

#include <algorithm>

#include <sys/stat.h>

wxString Created(const wxString& name)
{
    return name + " database has been created.";
}

wxString Selected(const wxString& name)
{
    return name + " database has been selected.";
}

std::string ReadBytes(const wxString& path)
{
    // Binary mode, so the bytes compare exactly with what another helper wrote or copied.
    wxFFile file(path, "rb");
    std::string bytes;
    // A missing or unreadable file gives an empty string, which a caller cannot tell apart from an
    // empty file.
    if (!file.IsOpened())
        return bytes;
    bytes.resize(file.Length());
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

void WriteBytes(const wxString& path, const std::string& bytes)
{
    // Mode "wb" truncates an existing file, so writing "old" over a previous copy leaves exactly
    // those three bytes.
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

void MakeDatabaseWithSnipple(const wxString& path, const wxString& title)
{
    SnippleDatabase db(path);
    // A failed insert returns from this helper only, as a gtest fatal failure does; the calling
    // test goes on.
    ASSERT_TRUE(db.InsertSnipple(title, "", "text"));
}

std::vector<wxString> SnippleTitles(SnippleDatabase* db)
{
    std::vector<wxString> titles;
    wxSQLite3Table table;
    // A null database or a failed select gives an empty list, so a caller's comparison reports a
    // mismatch instead of crashing.
    if (!db || !db->SelectSnipplesTable(table))
        return titles;
    for (int row = 0; row < table.GetRowCount(); ++row)
    {
        table.SetRow(row);
        titles.push_back(table.GetString("title"));
    }
    return titles;
}

void SeedDatabase(const wxString& path, const wxString& title, const wxString& firstNote)
{
    SnippleDatabase db(path);
    ASSERT_TRUE(db.InsertSnipple(title, "", "text"));
    // Each call adds 26 note pages; only page 0 gets firstNote and the rest are left empty.
    for (int page = 0; page < 26; ++page)
        ASSERT_TRUE(db.InsertNote(page == 0 ? firstNote : wxString(), "#FFFFFF"));
}

std::vector<wxString> FilesIn(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    // wxDIR_HIDDEN counts leftovers whose names start with a dot, such as ".vqd-Ab12Cd";
    // wxDIR_FILES leaves folders out.
    for (bool found = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); found;
         found = dir.GetNext(&name))
        names.push_back(name);
    // Sorted, so comparisons do not depend on the order the file system returns.
    std::sort(names.begin(), names.end());
    return names;
}

int ModeOf(const wxString& path)
{
    struct stat info = {};
    if (::stat(path.fn_str(), &info) != 0)
        return -1;
    // Only the permission bits are kept: a file made with mode 0600 gives 384.
    return int(info.st_mode & 0777);
}

void DatabaseFilesTest::Click(int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    // The button found by id is set as the event object before the event goes to the frame's own
    // handler.
    event.SetEventObject(m_frame->FindWindow(id));
    m_frame->GetEventHandler()->ProcessEvent(event);
    PumpEvents();
}

wxString DatabaseFilesTest::RememberedFile()
{
    // Starts as "<missing>", so a test expecting "" or a name fails visibly if the query leaves it
    // unchanged.
    wxString file = "<missing>";
    RegistryKey(ProductKey()).QueryValue("VqdFile", file);
    return file;
}

std::vector<wxString> DatabaseFilesTest::ListedFiles() const
{
    std::vector<wxString> names;
    for (const wxString& name : m_frame->WxComboBoxVelquorDatabase->GetStrings())
        names.push_back(name);
    return names;
}

void DatabaseFilesTest::ChooseInList(const wxString& name)
{
    wxComboBox* combo = m_frame->WxComboBoxVelquorDatabase;
    // FindString is case sensitive here; a name not in the list does not become the value, and the
    // ASSERT stops the test.
    combo->SetSelection(combo->FindString(name, true));
    ASSERT_EQ(name, combo->GetValue());
}

void DatabaseFilesTest::ExpectSaveLandsIn(const wxString& path)
{
    SnippleDatabase* db = PublishedDatabase();
    ASSERT_TRUE(db && db->IsOpen());
    // The counter gives each call in one test a fresh title, "saved 1", then "saved 2", so an
    // earlier row cannot satisfy a later check.
    const wxString title = wxString::Format("saved %d", ++m_saves);
    ASSERT_TRUE(db->InsertSnipple(title, "", "text"));
    // A separate connection on path sees the row only if the published database wrote it into that
    // very file.
    SnippleDatabase reader(path);
    const std::vector<wxString> titles = SnippleTitles(&reader);
    EXPECT_NE(titles.end(), std::find(titles.begin(), titles.end(), title)) << path;
}

void DatabaseFilesTest::NewDatabase(const wxString& answer, const wxString& expected)
{
    wxTEST_DIALOG(Click(kNew), ExpectPrompt(answer),
                  ExpectBox(Created(expected), wxICON_INFORMATION));
    // Beyond the success box, the typed name must have become the frame's active file.
    EXPECT_EQ(expected, m_frame->m_databaseFile);
}
