// Export and Import copies: rows still in a database's log, and the copies and
// entries that a run killed halfway left behind.
#include "DatabaseFilesFixture.h"

#include "platform/RegistryKey.h"
#include "store/SnippleDatabase.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
std::vector<wxString> TitlesIn(const wxString& path)
{
    SnippleDatabase reader(path);
    return SnippleTitles(&reader);
}

// A database in WAL mode whose connection stays open, so that its last row
// exists only in the "-wal" beside it.
class LoggedDatabase
{
public:
    explicit LoggedDatabase(const wxString& path)
    {
        MakeDatabaseWithSnipple(path, "in the file");
        m_db.Open(path);
        m_db.ExecuteQuery("PRAGMA journal_mode=WAL");
        m_db.ExecuteUpdate("PRAGMA wal_autocheckpoint=0");
        m_db.ExecuteUpdate("INSERT INTO SNIPPLE VALUES (NULL,'in the log','text','',0)");
    }

private:
    wxSQLite3Database m_db;
};

using CopiesTest = DatabaseFilesTest;

TEST_F(CopiesTest, ExportAndImportHoldTheRowsOfADatabaseLog)
{
    const wxString outside = MakeScratchFolder("velquor-wal");
    const wxString incoming = outside + "/logged.vqd";
    LoggedDatabase source(incoming);
    ASSERT_GT(wxFileName::GetSize(incoming + "-wal"), 0);
    const std::string sourceBytes = ReadBytes(incoming);

    CreateFrame();
    wxTEST_DIALOG(Click(kImport), ExpectFile(incoming),
                  ExpectBox("Import successful.", wxICON_INFORMATION));
    EXPECT_EQ((std::vector<wxString>{"in the file", "in the log"}),
              TitlesIn(DataFolder() + "/logged.vqd"));
    EXPECT_TRUE(sourceBytes == ReadBytes(incoming));

    // The active file itself in WAL mode, with a row only in its log.
    ChooseInList("logged.vqd");
    wxTEST_DIALOG(Click(kSelect), ExpectBox(Selected("logged.vqd"), wxICON_INFORMATION));
    ASSERT_TRUE(PublishedDatabase()->InsertSnipple("typed here", "", "text"));
    ASSERT_GT(wxFileName::GetSize(DataFolder() + "/logged.vqd-wal"), 0);
    const wxString exported = outside + "/exported.vqd";
    wxTEST_DIALOG(Click(kExport), ExpectFile(exported),
                  ExpectBox("Export successful.", wxICON_INFORMATION));
    EXPECT_EQ((std::vector<wxString>{"in the file", "in the log", "typed here"}),
              TitlesIn(exported));
    ExpectSaveLandsIn(DataFolder() + "/logged.vqd");
}

// A leftover that a live writer still holds, as a copy in progress does.
class HeldFile
{
public:
    explicit HeldFile(const wxString& path)
    {
        WriteBytes(path, "being written");
        m_fd = ::open(path.fn_str(), O_RDONLY | O_CLOEXEC);
        ::flock(m_fd, LOCK_EX);
    }
    ~HeldFile() { ::close(m_fd); }

private:
    int m_fd = -1;
};

TEST_F(CopiesTest, LeftoversOfAKilledRunGoAtTheNextStartOrCopy)
{
    const wxString autostart = RegistryKey::ConfigFolder() + "/autostart";
    ASSERT_TRUE(wxFileName::Mkdir(autostart, 0700, wxPATH_MKDIR_FULL));
    WriteBytes(autostart + "/velquor.desktop.tmp", "[Desktop Entry]\nType=Appl");
    WriteBytes(autostart + "/other.desktop.tmp", "someone else's");
    WriteBytes(DataFolder() + "/.vqd-Ab12Cd", "half a copy");
    WriteBytes(DataFolder() + "/.vqd-Ef34Gh-journal", "its journal");
    WriteBytes(DataFolder() + "/.vqd-notours", "other name");
    HeldFile inProgress(DataFolder() + "/.vqd-Ij56Kl");

    CreateFrame();
    EXPECT_EQ((std::vector<wxString>{".vqd-Ij56Kl", ".vqd-notours", "test.vqd"}),
              FilesIn(DataFolder()));
    EXPECT_EQ(std::vector<wxString>{"other.desktop.tmp"}, FilesIn(autostart));

    // An export folder is tidied at the next copy into it.
    const wxString outside = MakeScratchFolder("velquor-export");
    WriteBytes(outside + "/.vqd-Mn78Op", "half an export");
    wxTEST_DIALOG(Click(kExport), ExpectFile(outside + "/copy.vqd"),
                  ExpectBox("Export successful.", wxICON_INFORMATION));
    EXPECT_EQ(std::vector<wxString>{"copy.vqd"}, FilesIn(outside));
}
} // namespace
