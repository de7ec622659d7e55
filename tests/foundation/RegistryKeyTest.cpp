#include "support/TestHome.h"
#include "support/WxPrinters.h"

#include "platform/RegistryKey.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <sys/stat.h>

namespace
{
const char kProductKey[] = "HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar\\";
const char kRunKey[] = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

wxString ReadFile(const wxString& path)
{
    wxString content;
    wxFFile file(path, "rb");
    if (file.IsOpened())
        file.ReadAll(&content, wxConvUTF8);
    return content;
}

void WriteFile(const wxString& path, const std::string& bytes)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

class RegistryKeyTest : public testing::Test
{
protected:
    TestHome m_home;
};

TEST_F(RegistryKeyTest, AKeyExistsOnceCreatedWithItsParents)
{
    RegistryKey key(kProductKey);
    EXPECT_FALSE(key.Exists());
    EXPECT_TRUE(key.Create());
    EXPECT_TRUE(key.Exists());
    EXPECT_TRUE(key.Create()) << "an existing key is no error";
    EXPECT_TRUE(RegistryKey("HKEY_CURRENT_USER\\Software\\Korvale").Exists());
    // Key names ignore case and a trailing separator, as the registry does.
    EXPECT_TRUE(RegistryKey("hkey_current_user\\software\\korvale\\velquor\\tenvar").Exists());
    EXPECT_FALSE(key.HasValue("VqdFile"));
}

TEST_F(RegistryKeyTest, ValuesRoundTripThroughAReadableFile)
{
    RegistryKey key(kProductKey);
    key.Create();
    const wxString tricky = "C:\\path \"quoted\"\nsecond line \u00e9\u2122";
    EXPECT_TRUE(key.SetValue("HideOnClose", 1L));
    EXPECT_TRUE(key.SetValue("Big", 4294967295L));
    EXPECT_TRUE(key.SetValue("VqdFile", tricky));

    long number = 0;
    EXPECT_TRUE(RegistryKey(kProductKey).QueryValue("hideonclose", &number));
    EXPECT_EQ(1, number);
    EXPECT_TRUE(key.QueryValue("Big", &number));
    EXPECT_EQ(4294967295L, number);
    wxString text;
    EXPECT_TRUE(key.QueryValue("VqdFile", text));
    EXPECT_EQ(tricky, text);
    EXPECT_FALSE(key.QueryValue("VqdFile", &number)) << "a string is no DWORD";

    const wxString file = ReadFile(RegistryKey::StoreFilePath());
    EXPECT_NE(wxNOT_FOUND, file.Find("[HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar]"));
    EXPECT_NE(wxNOT_FOUND, file.Find("\"HideOnClose\"=dword:00000001"));

    EXPECT_TRUE(key.DeleteValue("HideOnClose"));
    EXPECT_FALSE(key.HasValue("HideOnClose"));
    EXPECT_TRUE(key.DeleteValue("HideOnClose")) << "a missing value is no error";
    EXPECT_TRUE(key.HasValue("VqdFile"));
}

TEST_F(RegistryKeyTest, EveryReadSeesTheFileAsItIsNow)
{
    RegistryKey key(kProductKey);
    key.Create();
    key.SetValue("ShowOnTop", 1L);
    // Another process rewrites the file between two reads.
    RegistryKey other(kProductKey);
    other.SetValue("ShowOnTop", 0L);
    long value = -1;
    EXPECT_TRUE(key.QueryValue("ShowOnTop", &value));
    EXPECT_EQ(0, value);
}

TEST_F(RegistryKeyTest, ADamagedFileReadsAsMissingAndIsReplacedOnWrite)
{
    const std::string damaged[] = {
        std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16),
        "[HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar]\n\"HideOnClose\"=dword:zz\n"
        "\"VqdFile\"=\"unterminated\n\"Half",
        "\"VqdFile\"=\"no key above\"\n[unclosed\n",
    };
    for (const std::string& bytes : damaged)
    {
        WriteFile(RegistryKey::StoreFilePath(), bytes);
        RegistryKey key(kProductKey);
        long number = 7;
        wxString text = "kept";
        EXPECT_FALSE(key.QueryValue("HideOnClose", &number));
        EXPECT_FALSE(key.QueryValue("VqdFile", text));
        EXPECT_EQ(7, number);
        EXPECT_EQ("kept", text);

        EXPECT_TRUE(key.Create());
        EXPECT_TRUE(key.SetValue("HideOnClose", 0L));
        EXPECT_TRUE(key.QueryValue("HideOnClose", &number));
        EXPECT_EQ(0, number);
    }
}

TEST_F(RegistryKeyTest, AWriteReplacesTheFileWholeAndLeavesNoTemporaryFile)
{
    RegistryKey key(kProductKey);
    key.Create();
    key.SetValue("VqdFile", wxString("first.vqd"));
    const wxString path = RegistryKey::StoreFilePath();
    struct stat before = {};
    ASSERT_EQ(0, stat(path.fn_str(), &before));
    // A reader that holds the old file keeps a whole old file.
    wxFFile oldFile(path, "rb");
    key.SetValue("VqdFile", wxString("second.vqd"));
    struct stat after = {};
    ASSERT_EQ(0, stat(path.fn_str(), &after));
    EXPECT_NE(before.st_ino, after.st_ino) << "replaced by rename, not rewritten in place";
    wxString oldContent;
    oldFile.ReadAll(&oldContent, wxConvUTF8);
    EXPECT_NE(wxNOT_FOUND, oldContent.Find("first.vqd"));

    wxArrayString files;
    wxDir::GetAllFiles(wxFileName(path).GetPath(), &files);
    EXPECT_EQ(1u, files.size());
    EXPECT_EQ(0600u, after.st_mode & 0777);
}

TEST_F(RegistryKeyTest, AnUnreadableFolderStaysSilent)
{
    // The store's folder is a file: nothing can be written, nothing crashes.
    WriteFile(RegistryKey::ConfigFolder() + "/velquor", "not a folder");
    RegistryKey key(kProductKey);
    EXPECT_FALSE(key.Create());
    EXPECT_FALSE(key.Exists());
    EXPECT_FALSE(key.SetValue("VqdFile", wxString("x")));
}

TEST_F(RegistryKeyTest, TheRunKeyIsTheAutostartFolder)
{
    RegistryKey run(kRunKey);
    EXPECT_TRUE(run.Exists());
    const wxString other = RegistryKey::ConfigFolder() + "/autostart/other.desktop";
    WriteFile(other, "[Desktop Entry]\nName=Other\n");

    const wxString program = "/opt/my apps/velquor";
    EXPECT_TRUE(run.SetValue("Velquor", "\"" + program + "\""));
    const wxString entry = ReadFile(RegistryKey::AutostartEntryPath("Velquor"));
    EXPECT_TRUE(entry.StartsWith("[Desktop Entry]\n"));
    EXPECT_NE(wxNOT_FOUND, entry.Find("\nType=Application\n"));
    EXPECT_NE(wxNOT_FOUND, entry.Find("\nExec=\"/opt/my apps/velquor\"\n"));
    EXPECT_TRUE(run.HasValue("Velquor"));

    EXPECT_TRUE(run.DeleteValue("Velquor"));
    EXPECT_FALSE(run.HasValue("Velquor"));
    EXPECT_TRUE(wxFileExists(other));

    // Without a configuration folder the key does not exist and nothing is made.
    TestHome::RemoveFolder(RegistryKey::ConfigFolder());
    EXPECT_FALSE(run.Exists());
    EXPECT_FALSE(run.SetValue("Velquor", "\"" + program + "\""));
    EXPECT_FALSE(wxDirExists(RegistryKey::ConfigFolder()));
}

TEST_F(RegistryKeyTest, ExecQuotesCharactersTheShellWouldRead)
{
    RegistryKey run(kRunKey);
    EXPECT_TRUE(run.SetValue("Velquor", wxString("\"/tmp/a$b`c\\d%e\"")));
    const wxString entry = ReadFile(RegistryKey::AutostartEntryPath("Velquor"));
    EXPECT_NE(wxNOT_FOUND, entry.Find("\nExec=\"/tmp/a\\\\$b\\\\`c\\\\\\\\d%%e\"\n")) << entry;
}
} // namespace
