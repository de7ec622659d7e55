// The usual accidents with real files: damaged pages, locked files, files
// that are not databases, full disks, names already taken.
#include "DatabaseFilesFixture.h"

#include "support/ClipboardText.h"
#include "support/DamagedDatabase.h"
#include "support/EventPump.h"
#include "support/HotkeyPress.h"
#include "support/InstalledVelquor.h"
#include "support/SmallDisk.h"
#include "support/TestHome.h"
#include "support/WxPrinters.h"
#include "support/X11TestClient.h"

#include "platform/GlobalHotkeys.h"
#include "platform/RegistryKey.h"
#include "store/SnippleDatabase.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <functional>
#include <map>

#include <sys/stat.h>

namespace
{
// Id of the frame's button that saves all pages; Click takes it like the fixture's other button
// ids.
const int kSaveAll = VelquorFrm::ID_WXBITMAPBUTTONSAVE;

// The whole text of the error box that refuses a file as not a Velquor database. Tests compare it
// exactly, so its wording must match the program's character for character.
wxString NotADatabase(const wxString& path)
{
    return "The database file \"" + path + "\" could not be opened: it is not a Velquor database.";
}

// Opens its own SnippleDatabase on the path, so it reads what is on disk rather than what the
// frame holds. The return of SelectNote is ignored: text starts as "<unread>", so a failed read
// shows in the comparison instead of passing as an empty note.
wxString StoredNote(const wxString& path, int uid)
{
    SnippleDatabase reader(path);
    wxString text = "<unread>", colour;
    reader.SelectNote(uid, text, colour);
    return text;
}

// Sends the key with Ctrl and Alt held, so 'H' matches the "Ctrl+Alt+H" hotkey the tests store.
void PressCtrlAlt(VelquorFrm* frame, int key)
{
    PressSnippleHotkey(frame, wxMOD_CONTROL | wxMOD_ALT, key);
}

// ASSERT_TRUE in a void helper only returns from this helper when the clipboard cannot be opened;
// the test itself goes on. The clipboard takes ownership of the data object.
void SetClipboardText(const wxString& text)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}

using AccidentsTest = DatabaseFilesTest;

// The damaged page is met while the list is read at start and again by the hotkey lookup. Both
// show the same store box, and New still yields an empty database that saves where expected.
TEST_F(AccidentsTest, ADamagedPageAtStartIsReportedAndNewMakesAWorkingDatabase)
{
    wxRemoveFile(ActiveFilePath());
    WriteDamagedDatabase(ActiveFilePath());
    wxTEST_DIALOG(CreateFrame(), ExpectBox::StoreError("11#257"));
    ASSERT_TRUE(m_frame);
    // What was read before the damage stays listed.
    const int listed = m_frame->WxListCtrlVelquor->GetItemCount();
    EXPECT_GT(listed, 0);
    EXPECT_LT(listed, 300);
    EXPECT_EQ("Snipple 1", m_frame->WxListCtrlVelquor->GetItemText(0));
    SetClipboardText("before");
    // The lookup stops at the damage and pastes nothing, so the clipboard still holds "before".
    wxTEST_DIALOG(PressCtrlAlt(m_frame, 'H'), ExpectBox::StoreError("11#257"));
    EXPECT_EQ("before", ClipboardText());

    NewDatabase("fresh", "fresh.vqd");
    EXPECT_EQ(0, m_frame->WxListCtrlVelquor->GetItemCount());
    ExpectSaveLandsIn(DataFolder() + "/fresh.vqd");
}

// Runs the built program as its own process and is skipped when VELQUOR_BINARY does not name it.
// After the error box is closed, the main window must come up and the process must still be
// running.
TEST(RealProgram, StartsOnADamagedPageWithTheBoxAndStaysUp)
{
    InstalledVelquor velquor;
    if (!velquor.IsInstalled())
        GTEST_SKIP() << "VELQUOR_BINARY does not name the program";
    wxRemoveFile(velquor.DatabasePath());
    WriteDamagedDatabase(velquor.DatabasePath());
    X11TestClient x11;
    ASSERT_TRUE(x11.IsOpen());
    ChildProcess& program = velquor.Start();
    // Zero means no window with that title belonged to the process within 30000.
    const unsigned long box = x11.WaitForWindow(program.Pid(), "Velquor Error", 30000);
    ASSERT_NE(0u, box) << "no error box came up";
    x11.RequestClose(box);
    EXPECT_NE(0u, x11.WaitForWindow(program.Pid(), "Velquor", 30000));
    EXPECT_TRUE(program.IsRunning());
}

TEST_F(AccidentsTest, NotesThatCouldNotBeReadAreNeverSavedOver)
{
    wxRemoveFile(ActiveFilePath());
    WriteDamagedDatabase(ActiveFilePath(), DamagedTable::Notes);
    SeedDatabase(DataFolder() + "/other.vqd", "other", "other note");
    // Taken before the frame starts, so any write by start or by the refused save shows up as a
    // difference.
    const std::string stored = ReadBytes(ActiveFilePath());
    // Both store boxes must come up, in this order, while the notes are read.
    wxTEST_DIALOG(CreateFrame(), ExpectBox::StoreError("11#622"), ExpectBox::StoreError("11#555"));

    g_notesPages[0]->SetValue("typed over pages that were not all read");
    wxTEST_DIALOG(Click(kSaveAll),
                  ExpectBox("The notes could not be read from \"test.vqd\" and were not saved.",
                            wxICON_ERROR));
    // Compared as a bool, so a failure does not print both binary files.
    EXPECT_TRUE(stored == ReadBytes(ActiveFilePath()));

    // A database whose notes were read lifts the guard.
    ChooseInList("other.vqd");
    wxTEST_DIALOG(Click(kSelect), ExpectBox(Selected("other.vqd"), wxICON_INFORMATION));
    EXPECT_EQ("other note", g_notesPages[0]->GetValue());
    g_notesPages[0]->SetValue("saved at last");
    Click(kSaveAll);
    EXPECT_EQ("saved at last", StoredNote(DataFolder() + "/other.vqd", 1));
    EXPECT_TRUE(stored == ReadBytes(ActiveFilePath()));
}

TEST_F(AccidentsTest, AFailedNewOrSelectKeepsThePreviousDatabaseInUse)
{
    WriteBytes(DataFolder() + "/junk.vqd", "plain text, not a database");
    CreateFrame();
    ASSERT_TRUE(PublishedDatabase()->InsertSnipple("Paste me", "Ctrl+Alt+H", "pasted text"));
    m_frame->LoadSnippleList();
    // 300 characters, longer than common file systems allow in one name, so the file for New
    // cannot be made.
    const wxString tooLong(300, 'n');
    struct Road
    {
        const char* name;
        std::function<void()> run;
    };
    const Road roads[] = {
        {"New whose file cannot be made",
         [&]
         {
             // The store box may or may not come up before the open failure; only the final box is
             // required.
             wxTEST_DIALOG(Click(kNew), ExpectPrompt(tooLong), ExpectBox::StoreError().Optional(),
                           ExpectBox("The database file \"" + DataFolder() + "/" + tooLong +
                                         ".vqd\" could not be opened.",
                                     wxICON_ERROR));
         }},
        {"Select of a file that is not a database",
         [&]
         {
             ChooseInList("junk.vqd");
             wxTEST_DIALOG(Click(kSelect),
                           ExpectBox(NotADatabase(DataFolder() + "/junk.vqd"), wxICON_ERROR));
         }},
    };
    // Each road is checked the same way. SCOPED_TRACE names the road in any failure, and every
    // pass must find test.vqd still remembered, listed and in use.
    for (const Road& road : roads)
    {
        SCOPED_TRACE(road.name);
        road.run();
        EXPECT_EQ("test.vqd", RememberedFile());
        EXPECT_EQ("test.vqd", m_frame->m_databaseFile);
        EXPECT_EQ("Paste me", m_frame->WxListCtrlVelquor->GetItemText(0));

        g_notesPages[0]->SetValue(road.name);
        Click(kSaveAll);
        // The note text is the road's name, so each pass proves that this save reached test.vqd.
        EXPECT_EQ(road.name, StoredNote(ActiveFilePath(), 1));

        SetClipboardText("before");
        PressCtrlAlt(m_frame, 'H');
        // The paste is not awaited by PressCtrlAlt, so events are pumped until the snipple's text
        // is on the clipboard or 3000 have passed.
        EXPECT_TRUE(PumpUntil([] { return ClipboardText() == "pasted text"; }, 3000))
            << ClipboardText();
    }
    // A refused Select leaves the junk file's bytes as they were.
    EXPECT_EQ("plain text, not a database", ReadBytes(DataFolder() + "/junk.vqd"));
}

// Clearing the remembered name makes start prompt. "a/b" is refused, so no database is published
// and Export has nothing to copy.
TEST_F(AccidentsTest, ExportWithoutADatabaseLeavesTheChosenFileAlone)
{
    RegistryKey(ProductKey()).SetValue("VqdFile", wxString());
    const wxString refused = "\"a/b\" is not a valid database name.\n\n"
                             "Type a file name without a folder.";
    wxTEST_DIALOG(CreateFrame(), ExpectPrompt("a/b"), ExpectBox(refused, wxICON_ERROR));
    ASSERT_EQ(nullptr, PublishedDatabase());

    const wxString outside = MakeScratchFolder("velquor-export");
    const wxString target = outside + "/kept.vqd";
    MakeDatabaseWithSnipple(target, "kept");
    // A mode other than the default lets the check below catch a file that was recreated or whose
    // mode was changed.
    ASSERT_EQ(0, ::chmod(target.fn_str(), 0640));
    const std::string bytes = ReadBytes(target);
    wxTEST_DIALOG(Click(kExport), ExpectFile(target), ExpectBox("Export failed.", wxICON_ERROR));
    EXPECT_EQ(bytes.size(), ReadBytes(target).size());
    EXPECT_TRUE(bytes == ReadBytes(target));
    EXPECT_EQ(0640, ModeOf(target));
    // Only kept.vqd remains, so the failed export left no temporary or partial file beside it.
    EXPECT_EQ(std::vector<wxString>{"kept.vqd"}, FilesIn(outside));
}

TEST_F(AccidentsTest, ACopyThatFailsMidwayLeavesItsTargetWhole)
{
    // A tmpfs of 1m over the data folder; the test is skipped where none can be mounted.
    SmallDisk disk(DataFolder(), "1m");
    if (!disk.IsMounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // A large active file and a small one beside it, then no space left.
    const wxString large(wxUniChar('x'), 300 * 1024);
    MakeDatabaseWithSnipple(ActiveFilePath(), "active");
    ASSERT_TRUE(SnippleDatabase(ActiveFilePath()).InsertSnipple("large", "", large));
    const wxString resident = DataFolder() + "/other.vqd";
    MakeDatabaseWithSnipple(resident, "resident");
    const wxString outside = MakeScratchFolder("velquor-import");
    MakeDatabaseWithSnipple(outside + "/other.vqd", "incoming");
    ASSERT_TRUE(SnippleDatabase(outside + "/other.vqd").InsertSnipple("large", "", large));
    CreateFrame();
    disk.Fill();
    const std::string before = ReadBytes(resident);
    const std::vector<wxString> files = FilesIn(DataFolder());

    wxTEST_DIALOG(Click(kExport), ExpectFile(resident), ExpectReplaceQuestion(resident, wxID_YES),
                  ExpectBox("Export failed.", wxICON_ERROR));
    EXPECT_TRUE(before == ReadBytes(resident));
    wxTEST_DIALOG(Click(kImport), ExpectFile(outside + "/other.vqd"),
                  ExpectReplaceQuestion(resident, wxID_YES),
                  ExpectBox("Import failed.", wxICON_ERROR));
    EXPECT_TRUE(before == ReadBytes(resident));
    // No partial or temporary file was left in the data folder by either failed copy.
    EXPECT_EQ(files, FilesIn(DataFolder()));
    disk.Free();
    // Once space is freed, the active database still saves in place.
    ExpectSaveLandsIn(ActiveFilePath());
}

TEST_F(AccidentsTest, AFileThatIsNotADatabaseNeverReplacesOrBecomesOne)
{
    const wxString outside = MakeScratchFolder("velquor-import");
    WriteBytes(outside + "/junk.vqd", "plain text");
    WriteBytes(outside + "/test.vqd", "plain text named like the active file");
    CreateFrame();
    ASSERT_TRUE(PublishedDatabase()->InsertSnipple("mine", "", "text"));
    const std::string active = ReadBytes(ActiveFilePath());
    // One file is named like the active file, so a refused import must not replace test.vqd
    // either.
    for (const char* name : {"junk.vqd", "test.vqd"})
    {
        SCOPED_TRACE(name);
        wxTEST_DIALOG(Click(kImport), ExpectFile(outside + "/" + name),
                      ExpectBox("Import failed.", wxICON_ERROR));
    }
    EXPECT_FALSE(wxFileExists(DataFolder() + "/junk.vqd"));
    EXPECT_TRUE(active == ReadBytes(ActiveFilePath()));
    ExpectSaveLandsIn(ActiveFilePath());

    WriteBytes(DataFolder() + "/junk.vqd", "plain text");
    // Re-reads the folder so the junk.vqd just written is in the list for ChooseInList.
    m_frame->FillDatabaseList(m_frame->m_databaseFolder);
    ChooseInList("junk.vqd");
    wxTEST_DIALOG(Click(kSelect),
                  ExpectBox(NotADatabase(DataFolder() + "/junk.vqd"), wxICON_ERROR));
    EXPECT_EQ("test.vqd", RememberedFile());
    EXPECT_EQ("test.vqd", m_frame->m_databaseFile);
    EXPECT_EQ("mine", m_frame->WxListCtrlVelquor->GetItemText(0));
    EXPECT_EQ("plain text", ReadBytes(DataFolder() + "/junk.vqd"));
    ExpectSaveLandsIn(ActiveFilePath());
}

TEST_F(AccidentsTest, ARememberedFileThatIsNotADatabaseIsReportedOnceAtStart)
{
    WriteBytes(ActiveFilePath(), "plain text");
    // Exactly one box at start; the file is left as plain text and no database is published.
    wxTEST_DIALOG(CreateFrame(), ExpectBox(NotADatabase(ActiveFilePath()), wxICON_ERROR));
    EXPECT_EQ(nullptr, PublishedDatabase());
    EXPECT_EQ("plain text", ReadBytes(ActiveFilePath()));
    // The page still lists the folder's files, and New goes on from there.
    EXPECT_EQ(std::vector<wxString>{"test.vqd"}, ListedFiles());
    NewDatabase("fresh", "fresh.vqd");
    ExpectSaveLandsIn(DataFolder() + "/fresh.vqd");
}

TEST_F(AccidentsTest, ReplacingAFileAsksFirstAndNoKeepsBothFiles)
{
    const wxString outside = MakeScratchFolder("velquor-files");
    const wxString backup = outside + "/backup.vqd";
    const wxString resident = DataFolder() + "/other.vqd";
    MakeDatabaseWithSnipple(outside + "/other.vqd", "incoming");
    MakeDatabaseWithSnipple(resident, "resident");
    MakeDatabaseWithSnipple(backup, "old backup");
    CreateFrame();
    ASSERT_TRUE(PublishedDatabase()->InsertSnipple("active", "", "text"));
    std::map<wxString, std::string> before;
    // Snapshots every file the two copies could touch, the source included.
    for (const wxString& path : {ActiveFilePath(), resident, backup, outside + "/other.vqd"})
        before[path] = ReadBytes(path);

    // Answering No to either replace question must leave all four files byte for byte.
    wxTEST_DIALOG(Click(kExport), ExpectFile(backup), ExpectReplaceQuestion(backup, wxID_NO));
    wxTEST_DIALOG(Click(kImport), ExpectFile(outside + "/other.vqd"),
                  ExpectReplaceQuestion(resident, wxID_NO));
    for (const auto& [path, bytes] : before)
        EXPECT_TRUE(bytes == ReadBytes(path)) << path;
}

TEST_F(AccidentsTest, TheDataFolderAndEveryDatabaseMadeHereAreTheUsersAlone)
{
    // With the folder gone, start must create it and prompt for a first database name.
    TestHome::RemoveFolder(DataFolder());
    wxTEST_DIALOG(CreateFrame(), ExpectPrompt("first"));
    // The created folder is 0700, and each database made here is 0600.
    EXPECT_EQ(0700, ModeOf(DataFolder()));
    EXPECT_EQ(0600, ModeOf(DataFolder() + "/first.vqd"));

    NewDatabase("second", "second.vqd");
    EXPECT_EQ(0600, ModeOf(DataFolder() + "/second.vqd"));

    const wxString outside = MakeScratchFolder("velquor-import");
    MakeDatabaseWithSnipple(outside + "/shared.vqd", "shared");
    // The source is readable by others, yet the imported copy must still be 0600.
    ASSERT_EQ(0, ::chmod((outside + "/shared.vqd").fn_str(), 0644));
    wxTEST_DIALOG(Click(kImport), ExpectFile(outside + "/shared.vqd"),
                  ExpectBox("Import successful.", wxICON_INFORMATION));
    EXPECT_EQ(0600, ModeOf(DataFolder() + "/shared.vqd"));

    // Export into the data folder also yields a 0600 file.
    wxTEST_DIALOG(Click(kExport), ExpectFile(DataFolder() + "/exported.vqd"),
                  ExpectBox("Export successful.", wxICON_INFORMATION));
    EXPECT_EQ(0600, ModeOf(DataFolder() + "/exported.vqd"));
}
} // namespace
