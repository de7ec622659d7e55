// Files made by other tools whose schema would run code on our statements.
#include "DatabaseFilesFixture.h"

#include "platform/RegistryKey.h"
#include "store/SnippleDatabase.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

namespace
{
wxString NotADatabase(const wxString& path)
{
    return "The database file \"" + path + "\" could not be opened: it is not a Velquor database.";
}

struct ForeignSchema
{
    const char* name;
    // Run on a file that already holds a Snipple and 26 note rows.
    const char* addition;
};

const ForeignSchema kForeignSchemas[] = {
    {"a trigger that empties the Snipples on Save All",
     "CREATE TRIGGER wipe AFTER UPDATE ON MYNOTES BEGIN DELETE FROM SNIPPLE; END"},
    {"a trigger on another table",
     "CREATE TABLE other(x); "
     "CREATE TRIGGER quiet AFTER INSERT ON other BEGIN SELECT 1; END"},
    {"a view named like the Snipple table",
     "ALTER TABLE SNIPPLE RENAME TO kept; CREATE VIEW snipple AS SELECT * FROM kept"},
};

void MakeForeignFile(const wxString& path, const ForeignSchema& schema)
{
    SeedDatabase(path, "theirs", "their note");
    wxSQLite3Database db;
    db.Open(path);
    db.ExecuteUpdate(schema.addition);
    db.Close();
}

using ForeignSchemaTest = DatabaseFilesTest;

TEST_F(ForeignSchemaTest, IsRefusedAtStartSelectAndImportWithItsRowsUntouched)
{
    const wxString outside = MakeScratchFolder("velquor-foreign");
    for (const ForeignSchema& schema : kForeignSchemas)
    {
        SCOPED_TRACE(schema.name);
        // Each pass builds both files afresh and records their bytes, so the end of the pass can
        // check that neither the select, the import nor the start-up attempt wrote to them.
        const wxString listed = DataFolder() + "/foreign.vqd";
        const wxString incoming = outside + "/incoming.vqd";
        MakeForeignFile(listed, schema);
        MakeForeignFile(incoming, schema);
        const std::string listedBytes = ReadBytes(listed);
        const std::string incomingBytes = ReadBytes(incoming);

        CreateFrame();
        m_frame->FillDatabaseList(m_frame->m_databaseFolder);
        ChooseInList("foreign.vqd");
        // Selecting the foreign file is refused with the full-path message, and the frame keeps
        // test.vqd as both its active and its remembered file.
        wxTEST_DIALOG(Click(kSelect), ExpectBox(NotADatabase(listed), wxICON_ERROR));
        EXPECT_EQ("test.vqd", m_frame->m_databaseFile);
        EXPECT_EQ("test.vqd", RememberedFile());
        ExpectSaveLandsIn(ActiveFilePath());

        // The import is refused too, and no copy of the incoming file lands in the data folder.
        wxTEST_DIALOG(Click(kImport), ExpectFile(incoming),
                      ExpectBox("Import failed.", wxICON_ERROR));
        EXPECT_FALSE(wxFileExists(DataFolder() + "/incoming.vqd"));
        DestroyFrame();

        // With foreign.vqd remembered, the refusal comes while the frame is being built, so
        // CreateFrame itself runs inside wxTEST_DIALOG.
        RegistryKey(ProductKey()).SetValue("VqdFile", wxString("foreign.vqd"));
        wxTEST_DIALOG(CreateFrame(), ExpectBox(NotADatabase(listed), wxICON_ERROR));
        EXPECT_EQ(nullptr, PublishedDatabase());
        DestroyFrame();

        // Equal bytes show that none of the added triggers fired and nothing was written to either
        // file.
        EXPECT_TRUE(listedBytes == ReadBytes(listed));
        EXPECT_TRUE(incomingBytes == ReadBytes(incoming));
        // The remembered file and both files are put back so that the next schema starts from the
        // same state.
        RegistryKey(ProductKey()).SetValue("VqdFile", wxString("test.vqd"));
        wxRemoveFile(listed);
        wxRemoveFile(incoming);
    }
}

TEST_F(ForeignSchemaTest, ViewsAndIndexesOfOtherNamesStillOpen)
{
    const wxString path = DataFolder() + "/annotated.vqd";
    SeedDatabase(path, "kept", "note");
    {
        wxSQLite3Database db;
        db.Open(path);
        // A view and an index whose names differ from the Snipple table's are not refused, unlike
        // the renamed table behind a view named snipple.
        db.ExecuteUpdate("CREATE VIEW titles AS SELECT title FROM SNIPPLE; "
                         "CREATE INDEX by_title ON SNIPPLE(title)");
    }
    CreateFrame();
    m_frame->FillDatabaseList(m_frame->m_databaseFolder);
    ChooseInList("annotated.vqd");
    wxTEST_DIALOG(Click(kSelect), ExpectBox(Selected("annotated.vqd"), wxICON_INFORMATION));
    EXPECT_EQ("kept", m_frame->WxListCtrlVelquor->GetItemText(0));
    ExpectSaveLandsIn(path);
}
} // namespace
