/*
 * Tests of the settings page's database group, driven through the real frame and its buttons. They
 * cover building the group, the first run that makes the data folder, key and login-named file,
 * the New and Select naming rules and refusals, failures that leave the active file untouched,
 * Export and Import with their replace questions, reloading the list and notes after each reopen,
 * the GTK file filters, and a settings store that is a folder. Each test builds the frame with
 * CreateFrame, answers every dialog in order through wxTEST_DIALOG expectations, and then checks
 * the remembered file, the frame's fields, the combo box and the file a save lands in.
 */
#include "DatabaseFilesFixture.h"

#include "support/EventPump.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/WxPrinters.h"

#include "platform/RegistryKey.h"
#include "store/SnippleDatabase.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{
// The prompt comes from inside the window's constructor.
VelquorFrm* MainWindowBeingBuilt()
{
    // Returns the first VelquorFrm among the top-level windows, or null when there is none.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<VelquorFrm*>(window))
            return frame;
    return nullptr;
}

TEST_F(DatabaseFilesTest, BuildsTheDatabaseGroupOnTheSettingsPage)
{
    VelquorFrm* frame = CreateFrame();
    wxPanel* panel = frame->WxPanelSettings;
    EXPECT_EQ(515, panel->GetId());
    EXPECT_EQ(frame->m_settingsPageSizer, panel->GetSizer());
    EXPECT_EQ("Velquor Database", frame->m_databaseGroupSizer->GetStaticBox()->GetLabel());

    struct Row
    {
        wxWindow* control;
        int id;
        const char* name;
        const char* label;
        const char* tip;
    };
    // Each row is checked for its id, name, label, parent panel and tooltip; the texts must match
    // exactly, spacing included.
    const Row rows[] = {
        {frame->WxStaticTextVelquorDatabase, 521, "WxStaticTextVelquorDatabase", "Database :", ""},
        {frame->WxButtonNewDatabase, 530, "WxButtonNewDatabase", "New",
         "Create new Velquor database"},
        {frame->WxButtonSelectDatabase, 529, "WxButtonSelectDatabase", "Select",
         "Activate selected  Velquor database"},
        {frame->WxButtonImportDatabase, 531, "WxButtonImportDatabase", "Import",
         "Import Velquor database file"},
        {frame->WxButtonExportDatabase, 532, "WxButtonExportDatabase", "Export",
         "Export active Velquor database file"},
    };
    for (const Row& row : rows)
    {
        // ASSERT stops the test before a missing control would be dereferenced.
        ASSERT_TRUE(row.control) << row.name;
        EXPECT_EQ(row.id, row.control->GetId());
        EXPECT_EQ(row.name, row.control->GetName());
        EXPECT_EQ(row.label, row.control->GetLabel());
        EXPECT_EQ(panel, row.control->GetParent());
        EXPECT_EQ(row.tip, row.control->GetToolTipText());
    }
    wxComboBox* combo = frame->WxComboBoxVelquorDatabase;
    EXPECT_EQ(527, combo->GetId());
    EXPECT_TRUE(combo->HasFlag(wxCB_READONLY));
    EXPECT_TRUE(combo->HasFlag(wxCB_SORT));
    EXPECT_EQ(533, frame->WxStaticLineDatabase->GetId());
    EXPECT_TRUE(frame->WxStaticLineDatabase->IsVertical());
    // The group comes first on the page, its two rows inside it.
    EXPECT_EQ(frame->m_databaseGroupSizer,
              frame->m_settingsPageSizer->GetItem(size_t(0))->GetSizer());
    // The group holds two items and its second row five.
    EXPECT_EQ(2u, frame->m_databaseGroupSizer->GetItemCount());
    EXPECT_EQ(5u, frame->m_databaseRow2Sizer->GetItemCount());
}

TEST_F(DatabaseFilesTest, FirstRunMakesFolderKeyAndTheLoginNamedFile)
{
    const wxString loginFile = wxGetUserId() + ".vqd";
    // The first run happens twice, once answered with OK and once with Cancel; both must end with
    // the login-named file active.
    for (const int answer : {wxID_OK, wxID_CANCEL})
    {
        SCOPED_TRACE(answer == wxID_OK ? "OK" : "Cancel");
        // Frame, settings store and data folder are removed on each pass, so each pass is a real
        // first start; the ASSERT confirms that no key is left.
        DestroyFrame();
        wxRemoveFile(RegistryKey::StoreFilePath());
        TestHome::RemoveFolder(DataFolder());
        ASSERT_FALSE(RegistryKey(ProductKey()).Exists());

        // Runs while the prompt is up: the data folder already exists, no file is remembered yet,
        // the login name is proposed and the window is still hidden.
        auto whileBuilding = [&](wxTextEntryDialog* dlg)
        {
            EXPECT_TRUE(wxFileName::DirExists(DataFolder()));
            EXPECT_EQ("", RememberedFile());
            EXPECT_EQ(loginFile, dlg->GetValue());
            EXPECT_FALSE(MainWindowBeingBuilt()->IsShown());
        };
        // A cancelled prompt answers nothing, whatever was typed.
        const wxString typed = answer == wxID_OK ? loginFile : wxString("typed");
        // The prompt is shown while CreateFrame runs, so the whole construction sits inside
        // wxTEST_DIALOG.
        wxTEST_DIALOG(CreateFrame(), ExpectPrompt(typed, answer, whileBuilding));

        EXPECT_TRUE(wxFileExists(DataFolder() + "/" + loginFile));
        EXPECT_EQ(loginFile, RememberedFile());
        EXPECT_EQ(loginFile, m_frame->m_databaseFile);
        EXPECT_EQ(DataFolder(), m_frame->m_databaseFolder);
        EXPECT_EQ(loginFile, m_frame->WxComboBoxVelquorDatabase->GetValue());
        ASSERT_TRUE(PublishedDatabase());
        EXPECT_TRUE(PublishedDatabase()->IsOpen());
    }
}

TEST_F(DatabaseFilesTest, NewTakesTheTypedNameWithTheExtensionRule)
{
    CreateFrame();
    struct Case
    {
        const char* answer;
        const char* file;
    };
    // The extension is added unless the name already ends in ".vqd" in any letter case: "name"
    // gives "name.vqd", "Name.VQD" is kept, "vqd" has no dot and gives "vqd.vqd", ".vqd" is kept
    // as it is, and the spaces of " pad " stay.
    const Case cases[] = {
        {"name", "name.vqd"}, {"Name.VQD", "Name.VQD"}, {"vqd", "vqd.vqd"},
        {".vqd", ".vqd"},     {" pad ", " pad .vqd"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        // The New prompt proposes only the extension, unlike the first-run prompt, which proposes
        // the login name.
        auto offersExtensionOnly = [](wxTextEntryDialog* dlg)
        { EXPECT_EQ(".vqd", dlg->GetValue()); };
        wxTEST_DIALOG(Click(kNew), ExpectPrompt(c.answer, wxID_OK, offersExtensionOnly),
                      ExpectBox(Created(c.file), wxICON_INFORMATION));
        EXPECT_TRUE(wxFileExists(DataFolder() + "/" + c.file));
        EXPECT_EQ(c.file, m_frame->m_databaseFile);
        EXPECT_EQ(c.file, RememberedFile());
        EXPECT_EQ(c.file, m_frame->WxComboBoxVelquorDatabase->GetValue());
        EXPECT_TRUE(PublishedDatabase()->IsOpen());
    }
}

// A database file whose name the file system holds as Latin-1 bytes.
wxString MakeLatin1NamedDatabase(const wxString& folder)
{
    MakeDatabaseWithSnipple(folder + "/latin1.vqd", "theirs");
    // The path is built as a std::string of raw bytes, so rename gets the byte itself and no text
    // conversion takes place.
    const std::string raw = std::string(folder.fn_str()) + "/caf\xE9.vqd";
    EXPECT_EQ(0, ::rename((folder + "/latin1.vqd").fn_str(), raw.c_str()));
    // The name is read back through wxConvFile and cut after the last slash, giving it as the list
    // would show it.
    return wxString(raw.c_str(), wxConvFile).AfterLast('/');
}

TEST_F(DatabaseFilesTest, ANewOrSelectThatOpensNothingChangesNothing)
{
    const wxString latin1 = MakeLatin1NamedDatabase(DataFolder());
    CreateFrame();
    // A row "mine" is saved and the list reloaded, so every road can check the list still shows it
    // afterwards.
    ASSERT_TRUE(PublishedDatabase()->InsertSnipple("mine", "", "text"));
    m_frame->LoadSnippleList();
    const std::vector<wxString> files = FilesIn(DataFolder());
    // 251 characters plus the four of ".vqd" make 255.
    const wxString longest(251, 'n'); // with ".vqd" the most a name may hold
    struct Road
    {
        const char* name;
        bool isNew;
        std::function<void()> run;
    };
    // isNew marks the roads through New, the only ones where the text typed on note page 3 must
    // still be there afterwards.
    const Road roads[] = {
        {"New cancelled", true,
         [&] { wxTEST_DIALOG(Click(kNew), ExpectPrompt("typed", wxID_CANCEL)); }},
        {"New with an empty name", true, [&] { wxTEST_DIALOG(Click(kNew), ExpectPrompt("")); }},
        {"New whose journal cannot be named", true,
         [&]
         {
             wxTEST_DIALOG(Click(kNew), ExpectPrompt(longest),
                           ExpectBox("The database file \"" + DataFolder() + "/" + longest +
                                         ".vqd\" could not be opened.",
                                     wxICON_ERROR));
         }},
        {"Select of a Latin-1 name", false,
         [&]
         {
             ChooseInList(latin1);
             wxTEST_DIALOG(Click(kSelect),
                           ExpectBox("The database file \"" + DataFolder() + "/" + latin1 +
                                         "\" could not be opened: its name is not valid text. "
                                         "Rename the file and select it again.",
                                     wxICON_ERROR));
         }},
    };
    for (const Road& road : roads)
    {
        SCOPED_TRACE(road.name);
        // Unsaved text is typed before each road, so a road that reloaded the notes would be
        // caught.
        g_notesPages[3]->SetValue("typed, not saved");
        road.run();
        if (road.isNew)
        {
            EXPECT_EQ("typed, not saved", g_notesPages[3]->GetValue());
        }
        // Whatever the road, the remembered file, the active file and the combo value all stay
        // "test.vqd".
        EXPECT_EQ("test.vqd", RememberedFile());
        EXPECT_EQ("test.vqd", m_frame->m_databaseFile);
        EXPECT_EQ("test.vqd", m_frame->WxComboBoxVelquorDatabase->GetValue());
        EXPECT_EQ("mine", m_frame->WxListCtrlVelquor->GetItemText(0));
        // The folder holds the same files as before, so no failed road left a file behind.
        EXPECT_EQ(files, FilesIn(DataFolder()));
        // The published connection still writes to the active file.
        ExpectSaveLandsIn(ActiveFilePath());
    }
}

TEST_F(DatabaseFilesTest, RefusesNamesThatLeaveTheDataFolder)
{
    CreateFrame();
    const wxString outside = MakeScratchFolder("velquor-outside");
    // A separator, a parent step, ".", "..", and an absolute path outside the data folder are each
    // refused with the same message.
    for (const wxString& answer : {wxString("a/b"), wxString("../up"), wxString("."),
                                   wxString(".."), wxString("/") + outside + "/abs"})
    {
        SCOPED_TRACE(answer.utf8_str());
        const wxString refused = "\"" + answer +
                                 "\" is not a valid database name.\n\n"
                                 "Type a file name without a folder.";
        wxTEST_DIALOG(Click(kNew), ExpectPrompt(answer), ExpectBox(refused, wxICON_ERROR));
        EXPECT_EQ("test.vqd", RememberedFile());
        EXPECT_EQ("test.vqd", m_frame->m_databaseFile);
        ExpectSaveLandsIn(ActiveFilePath());
    }
    // Nothing was made where these names would have pointed: beside the executable, in the outside
    // folder, or as a folder "a".
    EXPECT_FALSE(wxFileExists(m_exeFolder + "/up.vqd"));
    EXPECT_FALSE(wxFileExists(outside + "/abs.vqd"));
    EXPECT_FALSE(wxDirExists(DataFolder() + "/a"));
}

TEST_F(DatabaseFilesTest, AFileThatCannotBeOpenedPublishesNothingAndSaysWhich)
{
    CreateFrame();
    // 300 characters, well past the 251 that still fit with the extension.
    const wxString tooLong(300, 'n');
    const wxString path = DataFolder() + "/" + tooLong + ".vqd";
    // A store error box may or may not come first; the error naming the full path must come.
    wxTEST_DIALOG(
        Click(kNew), ExpectPrompt(tooLong), ExpectBox::StoreError().Optional(),
        ExpectBox("The database file \"" + path + "\" could not be opened.", wxICON_ERROR));
    EXPECT_EQ("test.vqd", RememberedFile());
    EXPECT_EQ("test.vqd", m_frame->m_databaseFile);
    EXPECT_EQ("test.vqd", m_frame->WxComboBoxVelquorDatabase->GetValue());
    ExpectSaveLandsIn(ActiveFilePath());
}

TEST_F(DatabaseFilesTest, NewWithAnExistingNameOpensItsContents)
{
    MakeDatabaseWithSnipple(DataFolder() + "/other.vqd", "kept");
    CreateFrame();
    NewDatabase("other", "other.vqd");
    EXPECT_EQ(std::vector<wxString>{"kept"}, SnippleTitles(PublishedDatabase()));
}

TEST_F(DatabaseFilesTest, SelectReopensTheChosenOrRememberedFile)
{
    MakeDatabaseWithSnipple(DataFolder() + "/other.vqd", "other's");
    CreateFrame();
    struct Case
    {
        const char* chosen; // empty: no entry chosen
        const char* opened;
    };
    // In the third case nothing is chosen, so Select reopens the remembered "test.vqd".
    for (const Case c :
         {Case{"other.vqd", "other.vqd"}, Case{"test.vqd", "test.vqd"}, Case{"", "test.vqd"}})
    {
        SCOPED_TRACE(c.chosen);
        // The list is filled again from the folder before each case, so each case starts from a
        // fresh list.
        m_frame->FillDatabaseList(m_frame->m_databaseFolder);
        if (*c.chosen)
            ChooseInList(c.chosen);
        wxTEST_DIALOG(Click(kSelect), ExpectBox(Selected(c.opened), wxICON_INFORMATION));
        ExpectSaveLandsIn(DataFolder() + "/" + c.opened);
        EXPECT_EQ(c.opened, m_frame->m_databaseFile);
        EXPECT_EQ(c.opened, RememberedFile());
        EXPECT_EQ(c.opened, m_frame->WxComboBoxVelquorDatabase->GetValue());
    }
}

TEST_F(DatabaseFilesTest, SelectOfADeletedFileAsksForAName)
{
    // An empty file is listed, chosen and then removed, so Select finds its choice gone.
    WriteBytes(DataFolder() + "/gone.vqd", "");
    CreateFrame();
    ChooseInList("gone.vqd");
    wxRemoveFile(DataFolder() + "/gone.vqd");
    auto offersLoginName = [](wxTextEntryDialog* dlg)
    { EXPECT_EQ(wxGetUserId() + ".vqd", dlg->GetValue()); };
    // Select then asks for a name, proposing the login-named file; the answer "fresh" gets the
    // extension and is selected.
    wxTEST_DIALOG(Click(kSelect), ExpectPrompt("fresh", wxID_OK, offersLoginName),
                  ExpectBox(Selected("fresh.vqd"), wxICON_INFORMATION));
    EXPECT_TRUE(wxFileExists(DataFolder() + "/fresh.vqd"));
    EXPECT_EQ("fresh.vqd", RememberedFile());
}

TEST_F(DatabaseFilesTest, ListsOnlyDatabaseFilesSorted)
{
    // Only regular files ending in ".vqd" in any letter case are listed, hidden ones included;
    // "notes.txt", a bare "vqd" and the folder "folder.vqd" are not.
    for (const char* file : {"b.vqd", "a.vqd", ".hidden.vqd", "upper.VQD", "notes.txt", "vqd"})
        WriteBytes(DataFolder() + "/" + file, "");
    wxFileName::Mkdir(DataFolder() + "/folder.vqd");
    CreateFrame();

    std::vector<wxString> listed = ListedFiles();
    std::vector<wxString> expected = {".hidden.vqd", "a.vqd", "b.vqd", "test.vqd", "upper.VQD"};
    // A sorted copy checks which names are listed; the positions in the unsorted list then check
    // the combo box's own order.
    std::vector<wxString> sortedListed = listed;
    std::sort(sortedListed.begin(), sortedListed.end());
    EXPECT_EQ(expected, sortedListed);
    // The index of a name, or the list's size when the name is missing.
    const auto at = [&](const char* name)
    { return std::find(listed.begin(), listed.end(), name) - listed.begin(); };
    EXPECT_LT(at("a.vqd"), at("b.vqd"));
    EXPECT_LT(at("b.vqd"), at("test.vqd"));
    EXPECT_EQ("test.vqd", m_frame->WxComboBoxVelquorDatabase->GetValue());
}

TEST_F(DatabaseFilesTest, ExportCopiesTheActiveFileOverATarget)
{
    CreateFrame();
    ASSERT_TRUE(PublishedDatabase()->InsertSnipple("exported", "", "text"));
    const wxString outside = MakeScratchFolder("velquor-export");
    const wxString target = outside + "/copy.vqd";
    WriteBytes(target, "old");

    // Receives the file name the save dialog proposes, which must be the active file's name.
    wxString proposed;
    wxTEST_DIALOG(Click(kExport), ExpectFile(target, wxID_OK, &proposed),
                  ExpectReplaceQuestion(target, wxID_YES),
                  ExpectBox("Export successful.", wxICON_INFORMATION));
    EXPECT_EQ("test.vqd", proposed);
    // The target now holds the active file's exact bytes.
    EXPECT_TRUE(ReadBytes(ActiveFilePath()) == ReadBytes(target));

    // A cancelled dialog copies nothing, though it still holds that path.
    WriteBytes(target, "old");
    // An empty path leaves the dialog as it is and Cancel is returned, so the old bytes must stay.
    wxTEST_DIALOG(Click(kExport), ExpectFile("", wxID_CANCEL));
    EXPECT_EQ("old", ReadBytes(target));

    // A folder in the target's place cannot be replaced.
    wxFileName::Mkdir(outside + "/folder.vqd");
    // Choosing a folder's path ends in the failure box, with no replace question first.
    wxTEST_DIALOG(Click(kExport), ExpectFile(outside + "/folder.vqd"),
                  ExpectBox("Export failed.", wxICON_ERROR));
}

TEST_F(DatabaseFilesTest, ExportOntoTheActiveFileKeepsItsConnection)
{
    CreateFrame();
    // Exporting onto the active file's own path must not break the open connection: a later insert
    // must reach the file, as a new reader shows.
    wxTEST_DIALOG(Click(kExport), ExpectFile(ActiveFilePath()),
                  ExpectBox("Export successful.", wxICON_INFORMATION));
    ASSERT_TRUE(PublishedDatabase()->InsertSnipple("after", "", "text"));
    SnippleDatabase reader(ActiveFilePath());
    EXPECT_EQ(std::vector<wxString>{"after"}, SnippleTitles(&reader));
}

TEST_F(DatabaseFilesTest, ImportReplacesAnInactiveFileAndChoosesNothing)
{
    const wxString outside = MakeScratchFolder("velquor-import");
    MakeDatabaseWithSnipple(outside + "/other.vqd", "imported");
    // Made before the dialog first looks at the folder: it does not watch it.
    MakeDatabaseWithSnipple(outside + "/folder.vqd", "new");
    // A file of the same name already in the data folder makes Import ask before replacing it.
    WriteBytes(DataFolder() + "/other.vqd", "old");
    CreateFrame();
    SnippleDatabase* active = PublishedDatabase();

    wxTEST_DIALOG(Click(kImport), ExpectFile(outside + "/other.vqd"),
                  ExpectReplaceQuestion(DataFolder() + "/other.vqd", wxID_YES),
                  ExpectBox("Import successful.", wxICON_INFORMATION));
    EXPECT_TRUE(ReadBytes(outside + "/other.vqd") == ReadBytes(DataFolder() + "/other.vqd"));
    EXPECT_EQ((std::vector<wxString>{"other.vqd", "test.vqd"}), ListedFiles());
    // After an Import nothing is chosen in the list, while the same published database stays open
    // on "test.vqd".
    EXPECT_EQ(wxNOT_FOUND, m_frame->WxComboBoxVelquorDatabase->GetSelection());
    EXPECT_EQ("", m_frame->WxComboBoxVelquorDatabase->GetValue());
    EXPECT_EQ(active, PublishedDatabase());
    EXPECT_TRUE(active->IsOpen());
    EXPECT_EQ("test.vqd", m_frame->m_databaseFile);

    WriteBytes(DataFolder() + "/other.vqd", "old");
    // A cancelled Import leaves the inactive file's "old" bytes.
    wxTEST_DIALOG(Click(kImport), ExpectFile("", wxID_CANCEL));
    EXPECT_EQ("old", ReadBytes(DataFolder() + "/other.vqd"));

    // A folder of the data folder in the target's place cannot be replaced.
    wxFileName::Mkdir(DataFolder() + "/folder.vqd");
    wxTEST_DIALOG(Click(kImport), ExpectFile(outside + "/folder.vqd"),
                  ExpectBox("Import failed.", wxICON_ERROR));
    // The refused Import leaves the folder in place.
    EXPECT_TRUE(wxDirExists(DataFolder() + "/folder.vqd"));
}

TEST_F(DatabaseFilesTest, ImportOntoTheActiveNameReopensTheNewFile)
{
    const wxString outside = MakeScratchFolder("velquor-import");
    MakeDatabaseWithSnipple(outside + "/test.vqd", "imported");
    CreateFrame();
    ASSERT_TRUE(PublishedDatabase()->InsertSnipple("replaced", "", "text"));

    // The replace question names the active file's full path.
    wxTEST_DIALOG(Click(kImport), ExpectFile(outside + "/test.vqd"),
                  ExpectReplaceQuestion(ActiveFilePath(), wxID_YES),
                  ExpectBox("Import successful.", wxICON_INFORMATION));
    SnippleDatabase* after = PublishedDatabase();
    ASSERT_TRUE(after && after->IsOpen());
    // Only the imported row is left, so "replaced", written before the import, is gone with the
    // old file.
    EXPECT_EQ(std::vector<wxString>{"imported"}, SnippleTitles(after));
    // What the reopened connection writes lands in the file itself.
    ASSERT_TRUE(after->InsertSnipple("written", "", "text"));
    SnippleDatabase reader(ActiveFilePath());
    // A separate reader sees both rows, so the reopened connection writes into the file in the
    // data folder.
    EXPECT_EQ((std::vector<wxString>{"imported", "written"}), SnippleTitles(&reader));
}

TEST_F(DatabaseFilesTest, ADataFolderThatCannotBeMadeLeavesAnEmptyList)
{
    // A plain file where the folder belongs: no one can make the folder.
    TestHome::RemoveFolder(DataFolder());
    // A plain file stands at the data folder's path.
    WriteBytes(DataFolder(), "in the way");
    {
        // Errors logged while the frame is built are collected and must include the failure to
        // make the folder.
        LogCapture log;
        CreateFrame();
        const std::vector<wxString> errors = log.Errors();
        EXPECT_NE(errors.end(),
                  std::find(errors.begin(), errors.end(), "Failed to create User directory."));
    }
    // With no folder, no database is published, the remembered name stays, the folder field is
    // empty and the list has no entries.
    EXPECT_EQ(nullptr, PublishedDatabase());
    EXPECT_EQ("test.vqd", RememberedFile());
    EXPECT_EQ("", m_frame->m_databaseFolder);
    EXPECT_TRUE(ListedFiles().empty());
    EXPECT_EQ("", m_frame->WxComboBoxVelquorDatabase->GetValue());

    // Logs stay captured while Export and Import fail for lack of a database and a data folder.
    LogCapture quiet;
    wxTEST_DIALOG(Click(kExport), ExpectFile(m_exeFolder + "/copy.vqd"),
                  ExpectBox("Export failed.", wxICON_ERROR));
    WriteBytes(m_exeFolder + "/in.vqd", "");
    wxTEST_DIALOG(Click(kImport), ExpectFile(m_exeFolder + "/in.vqd"),
                  ExpectBox("Import failed.", wxICON_ERROR));
    // The blocking file is removed at the end of the test.
    wxRemoveFile(DataFolder());
}
TEST_F(DatabaseFilesTest, EveryReopenReloadsTheListAndTheNotes)
{
    const wxString outside = MakeScratchFolder("velquor-import");
    // Three files are seeded, each with its own title and first note, the active one in place of
    // the file that was there.
    wxRemoveFile(ActiveFilePath());
    SeedDatabase(ActiveFilePath(), "active", "active note");
    SeedDatabase(DataFolder() + "/other.vqd", "other", "other note");
    SeedDatabase(outside + "/test.vqd", "imported", "imported note");
    CreateFrame();
    struct Road
    {
        const char* name;
        std::function<void()> run;
        const char* title;
        const char* note;
    };
    const Road roads[] = {
        {"Select of the active file",
         [&]
         {
             ChooseInList("test.vqd");
             wxTEST_DIALOG(Click(kSelect), ExpectBox(Selected("test.vqd"), wxICON_INFORMATION));
         },
         "active", "active note"},
        {"New onto an existing name", [&] { NewDatabase("other", "other.vqd"); }, "other",
         "other note"},
        {"Select back",
         [&]
         {
             ChooseInList("test.vqd");
             wxTEST_DIALOG(Click(kSelect), ExpectBox(Selected("test.vqd"), wxICON_INFORMATION));
         },
         "active", "active note"},
        {"Import onto the active name",
         [&]
         {
             wxTEST_DIALOG(Click(kImport), ExpectFile(outside + "/test.vqd"),
                           ExpectReplaceQuestion(ActiveFilePath(), wxID_YES),
                           ExpectBox("Import successful.", wxICON_INFORMATION));
         },
         "imported", "imported note"},
    };
    for (const Road& road : roads)
    {
        SCOPED_TRACE(road.name);
        // Unsaved text on note page 0 must be replaced by the reopened file's first note.
        g_notesPages[0]->SetValue("unsaved");
        road.run();
        // ASSERT makes sure row 0 exists before its text is read.
        ASSERT_EQ(1, m_frame->WxListCtrlVelquor->GetItemCount());
        EXPECT_EQ(road.title, m_frame->WxListCtrlVelquor->GetItemText(0));
        EXPECT_EQ(road.note, g_notesPages[0]->GetValue());
    }
}
} // namespace

namespace
{
// Asks GTK itself whether the dialog's chosen filter shows a file name.
bool DialogShows(wxFileDialog* dialog, const char* name)
{
    // The filter the dialog has chosen at present; with no filter every name shows.
    GtkFileFilter* filter = gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(dialog->GetHandle()));
    if (!filter)
        return true;
    // The info is zeroed and given only the display name, the one field the filter is asked about
    // here.
    GtkFileFilterInfo info = {};
    info.contains = GTK_FILE_FILTER_DISPLAY_NAME;
    info.display_name = name;
    return gtk_file_filter_filter(filter, &info);
}

TEST_F(DatabaseFilesTest, FileDialogsShowDatabaseFilesInAnyLetterCase)
{
    CreateFrame();
    for (wxFileDialog* dialog :
         {m_frame->WxOpenFileDialog1.Get(), m_frame->WxSaveFileDialog1.Get()})
    {
        // Names ending in ".vqd" in any letter case show; others stay hidden, including
        // "work.vqd.bak", where ".vqd" is not the end.
        for (const char* name : {"work.vqd", "Work.VQD", "mixed.VqD"})
            EXPECT_TRUE(DialogShows(dialog, name)) << name;
        for (const char* name : {"notes.txt", "vqd", "work.vqd.bak"})
            EXPECT_FALSE(DialogShows(dialog, name)) << name;
    }
}
} // namespace

TEST_F(DatabaseFilesTest, ASettingsFileThatIsAFolderIsSaidOnceAtEachStartWithoutAPrompt)
{
    const wxString store = RegistryKey::StoreFilePath();
    // The settings file is replaced by an empty folder of the same name.
    ASSERT_TRUE(wxRemoveFile(store));
    ASSERT_TRUE(wxFileName::Mkdir(store, 0700));
    const wxString loginFile = wxGetUserId() + ".vqd";
    const wxString unreadable = "The settings file \"" + store +
                                "\" cannot be read. Velquor's settings can neither be read "
                                "nor stored until it can.";
    // Each start shows only the error box, with no prompt, and falls back to the login-named file
    // and the default settings.
    for (const char* start : {"first start", "second start"})
    {
        SCOPED_TRACE(start);
        wxTEST_DIALOG(CreateFrame(), ExpectBox(unreadable, wxICON_ERROR));
        EXPECT_EQ(loginFile, m_frame->m_databaseFile);
        EXPECT_EQ(loginFile, m_frame->WxComboBoxVelquorDatabase->GetValue());
        EXPECT_TRUE(m_frame->WxCheckBoxStayOnTop->GetValue()) << "the defaults";
        ExpectSaveLandsIn(DataFolder() + "/" + loginFile);
        // Unchecking stay on top would store a setting, yet after the frame is destroyed the store
        // is still an empty folder.
        wxCommandEvent click(wxEVT_CHECKBOX, VelquorFrm::ID_WXCHECKBOXSTAYONTOP);
        click.SetInt(0);
        m_frame->GetEventHandler()->ProcessEvent(click);
        DestroyFrame();
        EXPECT_TRUE(wxDirExists(store));
        EXPECT_EQ(std::vector<wxString>{}, FilesIn(store));
    }
}
