/*
 * Exercises RegistryKey, which stores registry-style keys and values in a readable text file
 * inside a per-test home. The tests cover creating keys and round-tripping DWORD and string
 * values, and check that every read sees the file as it is now. They also check that damaged or
 * undecodable parts are skipped and never written back, and that writes replace the file whole by
 * rename and clean up abandoned temporaries. Symlinked stores are written through to their target,
 * and unreadable stores are left alone. The Run key maps onto desktop entries in the autostart
 * folder, whose Exec lines are quoted for the shell.
 */
#include "support/TestHome.h"
#include "support/WxPrinters.h"

#include "platform/RegistryKey.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <functional>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The trailing separator is deliberate: the first test looks the same key up without it and in
// lower case.
const char kProductKey[] = "HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar\\";
const char kRunKey[] = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Returns an empty string when the file cannot be opened, so a Find on it simply reports
// wxNOT_FOUND.
wxString ReadFile(const wxString& path)
{
    wxString content;
    wxFFile file(path, "rb");
    if (file.IsOpened())
        file.ReadAll(&content, wxConvUTF8);
    return content;
}

// Creates the parent folders first so tests can plant files before the store has been made. The
// bytes are written unchanged, including NULs and invalid UTF-8.
void WriteFile(const wxString& path, const std::string& bytes)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

// TestHome gives each test its own home, so the store file and the config folder start empty every
// time.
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
    // Create on a nested key also makes its parents, as the following check on the two-level key
    // shows.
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
    // Backslashes, quotes, a newline and non-ASCII characters all have to survive the file's
    // escaping and come back identical.
    const wxString tricky = "C:\\path \"quoted\"\nsecond line \u00e9\u2122";
    EXPECT_TRUE(key.SetValue("HideOnClose", 1L));
    // 4294967295 is the largest value eight hex digits can hold.
    EXPECT_TRUE(key.SetValue("Big", 4294967295L));
    EXPECT_TRUE(key.SetValue("VqdFile", tricky));

    long number = 0;
    // A fresh key object and a lower-cased value name still find the value, because reads go to
    // the file and value names ignore case.
    EXPECT_TRUE(RegistryKey(kProductKey).QueryValue("hideonclose", &number));
    EXPECT_EQ(1, number);
    EXPECT_TRUE(key.QueryValue("Big", &number));
    EXPECT_EQ(4294967295L, number);
    wxString text;
    EXPECT_TRUE(key.QueryValue("VqdFile", text));
    EXPECT_EQ(tricky, text);
    EXPECT_FALSE(key.QueryValue("VqdFile", &number)) << "a string is no DWORD";

    const wxString file = ReadFile(RegistryKey::StoreFilePath());
    // The section header is written without the trailing separator that kProductKey carries, and
    // the DWORD as exactly eight hex digits.
    EXPECT_NE(wxNOT_FOUND, file.Find("[HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar]"));
    EXPECT_NE(wxNOT_FOUND, file.Find("\"HideOnClose\"=dword:00000001"));

    EXPECT_TRUE(key.DeleteValue("HideOnClose"));
    EXPECT_FALSE(key.HasValue("HideOnClose"));
    EXPECT_TRUE(key.DeleteValue("HideOnClose")) << "a missing value is no error";
    EXPECT_TRUE(key.HasValue("VqdFile"));
}

// No value is cached per object: a second object's write is what the first object reads back.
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
    // Three damaged files: arbitrary binary bytes (given a length of 16 so the embedded NULs are
    // kept), a product section with a non-hex DWORD and an unterminated string, and a value above
    // any key followed by an unclosed header.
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
        // The sentinels 7 and "kept" show that a failed query leaves its output untouched.
        long number = 7;
        wxString text = "kept";
        EXPECT_FALSE(key.QueryValue("HideOnClose", &number));
        EXPECT_FALSE(key.QueryValue("VqdFile", text));
        EXPECT_EQ(7, number);
        EXPECT_EQ("kept", text);

        // Once damage has been read, Create and SetValue still succeed, and the value written can
        // then be read back.
        EXPECT_TRUE(key.Create());
        EXPECT_TRUE(key.SetValue("HideOnClose", 0L));
        EXPECT_TRUE(key.QueryValue("HideOnClose", &number));
        EXPECT_EQ(0, number);
    }
}

// Joins count copies of part with separator between them; for example, part "a", count 3 and
// separator "\" give a\a\a.
std::string Repeated(const std::string& part, size_t count, const std::string& separator)
{
    std::string out;
    for (size_t i = 0; i < count; ++i)
        out += (i ? separator : "") + part;
    return out;
}

// Key lines the registry could not hold are passed over with their values;
// none of them comes back multiplied when the file is written again.
TEST_F(RegistryKeyTest, ADamagedKeyLineIsPassedOverAndNeverWrittenBack)
{
    const std::string good = "[HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar]\n"
                             "\"HideOnClose\"=dword:00000000\n";
    // The bad keys are 100000 levels deep, 5000 separators forming empty names, an empty component
    // from a doubled separator, a leading separator, and a 256-character component.
    const std::string damagedKeys[] = {
        "HKEY_CURRENT_USER\\" + Repeated("a", 100000, "\\"),
        "HKEY_CURRENT_USER\\" + Repeated("\\", 5000, "") + "x",
        "HKEY_CURRENT_USER\\Software\\\\Korvale",
        "\\HKEY_CURRENT_USER",
        "HKEY_CURRENT_USER\\" + std::string(256, 'k'),
    };
    for (const std::string& damagedKey : damagedKeys)
    {
        SCOPED_TRACE(damagedKey.substr(0, 60));
        const std::string bytes = "[" + damagedKey + "]\n\"VqdFile\"=\"lost.vqd\"\n" + good;
        WriteFile(RegistryKey::StoreFilePath(), bytes);

        // Parse is checked directly. It finds neither the bad key nor "HKEY_CURRENT_USER\a", the
        // first level of the deep key, so no partial parents are created from a rejected line.
        const RegistryStore store = RegistryStore::Parse(bytes);
        EXPECT_EQ(nullptr, store.FindKey(damagedKey));
        EXPECT_EQ(nullptr, store.FindKey("HKEY_CURRENT_USER\\a"));
        long number = 7;
        RegistryKey key(kProductKey);
        EXPECT_TRUE(key.QueryValue("HideOnClose", &number));
        EXPECT_EQ(0, number);
        EXPECT_FALSE(key.HasValue("VqdFile"));

        EXPECT_TRUE(key.SetValue("ShowOnTop", 1L));
        const wxString written = ReadFile(RegistryKey::StoreFilePath());
        EXPECT_EQ(wxNOT_FOUND, written.Find("lost.vqd"));
        // The bound leaves room for the good section plus the new ShowOnTop line; a rewritten
        // 100000-level key would be far longer.
        EXPECT_LT(written.length(), good.size() + 200) << "only the good key is written";
        EXPECT_TRUE(RegistryKey(kProductKey).QueryValue("ShowOnTop", &number));
        EXPECT_EQ(1, number);
    }
}

// Bytes that decode past Unicode are damage as well; the first write after
// them once wrote a file with nothing in it.
TEST_F(RegistryKeyTest, BytesBeyondUnicodeArePassedOverAndAWriteKeepsTheRest)
{
    const std::string beyond = "\xf4\xa4\x93\x9a";
    const std::string product = "[HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar]\n";
    const std::string good = product + "\"HideOnClose\"=dword:00000000\n\"VqdFile\"=\"work.vqd\"\n";
    // The same bytes sit in turn in a key name, a value name and a string value.
    const std::string files[] = {
        "[" + beyond + "]\n\"VqdFile\"=\"lost.vqd\"\n" + good,
        good + "\"Bad" + beyond + "\"=\"x\"\n",
        good + "\"ShowOnTop\"=\"" + beyond + "\"\n",
    };
    for (const std::string& bytes : files)
    {
        WriteFile(RegistryKey::StoreFilePath(), bytes);
        RegistryKey key(kProductKey);
        // A write after the undecodable bytes must keep the good values, as the rereads below
        // check.
        EXPECT_TRUE(key.SetValue("StartMinimized", 1L));

        long number = 7;
        wxString text;
        RegistryKey reread(kProductKey);
        EXPECT_TRUE(reread.QueryValue("HideOnClose", &number));
        EXPECT_EQ(0, number);
        EXPECT_TRUE(reread.QueryValue("VqdFile", text));
        EXPECT_EQ("work.vqd", text);
        EXPECT_TRUE(reread.QueryValue("StartMinimized", &number));
        EXPECT_EQ(1, number);
        EXPECT_EQ(wxNOT_FOUND, ReadFile(RegistryKey::StoreFilePath()).Find("lost.vqd"));
    }
}

TEST_F(RegistryKeyTest, ADwordIsEightHexDigitsAndNothingElse)
{
    struct Case
    {
        const char* data;
        bool readable;
        long value;
    };
    // Only exactly eight hex digits, in either case, are readable: "0000002A" reads as 42. A sign,
    // a space, a 0x prefix, seven or nine digits, or a non-hex digit make the value unreadable.
    const Case cases[] = {
        {"dword:00000000", true, 0},           {"dword:0000002A", true, 42},
        {"dword:ffffffff", true, 4294967295L}, {"dword:-0000001", false, 0},
        {"dword:+0000001", false, 0},          {"dword: 0000001", false, 0},
        {"dword:0x000001", false, 0},          {"dword:0000001", false, 0},
        {"dword:000000001", false, 0},         {"dword:0000000g", false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.data);
        WriteFile(RegistryKey::StoreFilePath(),
                  std::string("[HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar]\n"
                              "\"ShowOnTop\"=") +
                      c.data + "\n");
        long number = 7;
        EXPECT_EQ(c.readable, RegistryKey(kProductKey).QueryValue("ShowOnTop", &number));
        // An unreadable DWORD leaves the sentinel 7 in place.
        EXPECT_EQ(c.readable ? c.value : 7, number);
    }
}

// A writer killed before its rename leaves a temporary file; the next write
// removes it, but not the temporary of a writer still at work.
TEST_F(RegistryKeyTest, TheNextWriteRemovesTemporariesThatKilledWritersLeft)
{
    RegistryKey key(kProductKey);
    ASSERT_TRUE(key.Create());
    const wxString store = RegistryKey::StoreFilePath();
    // The removed names are the store's name plus a dot and six letters or digits. Kept are other
    // suffix lengths (.bak, five and seven characters) and the same pattern on another file's
    // name.
    const wxString abandoned[] = {store + ".a1B2c3", store + ".XXXXXX", store + ".000000"};
    for (const wxString& path : abandoned)
        WriteFile(path, "; half a file");
    const wxString kept[] = {store + ".bak", store + ".a1B2c", store + ".a1B2c3d",
                             RegistryKey::ConfigFolder() + "/velquor/other.txt.a1B2c3"};
    for (const wxString& path : kept)
        WriteFile(path, "not ours");
    const wxString busy = store + ".busy01";
    WriteFile(busy, "; being written");
    // Holding an exclusive flock on this temporary stands for a writer still at work; the write
    // below must leave a locked temporary alone.
    const int busyFd = open(busy.fn_str(), O_RDONLY);
    ASSERT_EQ(0, flock(busyFd, LOCK_EX));

    EXPECT_TRUE(key.SetValue("ShowOnTop", 1L));
    for (const wxString& path : abandoned)
        EXPECT_FALSE(wxFileExists(path)) << path;
    for (const wxString& path : kept)
        EXPECT_TRUE(wxFileExists(path)) << path;
    EXPECT_TRUE(wxFileExists(busy));
    // The lock is released only after the check, so it is held for the whole write.
    close(busyFd);
    long number = 0;
    EXPECT_TRUE(key.QueryValue("ShowOnTop", &number));
    EXPECT_EQ(1, number);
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
    // One file in the folder means no temporary was left behind; the mode bits show the store is
    // readable and writable by its owner only.
    EXPECT_EQ(1u, files.size());
    EXPECT_EQ(0600u, after.st_mode & 0777);
}

std::vector<wxString> FilesIn(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    files.Sort();
    return std::vector<wxString>(files.begin(), files.end());
}

TEST_F(RegistryKeyTest, ALinkedStoreIsWrittenThroughToTheFileItNames)
{
    const wxString store = RegistryKey::StoreFilePath();
    const wxString dotfiles = m_home.Path() + "/dotfiles";
    const wxString real = dotfiles + "/registry.txt";
    struct Link
    {
        const char* name;
        wxString target;  // of the store's link
        wxString between; // a second link it passes, when given
    };
    // The relative target resolves from the store's folder, ConfigFolder/velquor, two levels up to
    // the home, which places ConfigFolder directly in it. The third case chains the store to
    // home/second, which points on to dotfiles/registry.txt relative to the home.
    const Link links[] = {
        {"absolute", real, ""},
        {"relative", "../../dotfiles/registry.txt", ""},
        {"through a second link", m_home.Path() + "/second", "dotfiles/registry.txt"},
    };
    for (const Link& link : links)
    {
        SCOPED_TRACE(link.name);
        WriteFile(real, "[HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar]\n"
                        "\"VqdFile\"=\"old.vqd\"\n");
        ASSERT_TRUE(wxFileName::Mkdir(wxFileName(store).GetPath(), 0700, wxPATH_MKDIR_FULL));
        ASSERT_EQ(0, symlink(link.target.fn_str(), store.fn_str()));
        if (!link.between.empty())
        {
            ASSERT_EQ(0, symlink(link.between.fn_str(), link.target.fn_str()));
        }

        RegistryKey key(kProductKey);
        EXPECT_TRUE(key.SetValue("VqdFile", wxString("new.vqd")));
        EXPECT_TRUE(key.SetValue("ShowOnTop", 0L));

        char target[4096] = {};
        // The store must still be a link with the same target, so the writes went through it
        // rather than replacing it with a file.
        ASSERT_GT(readlink(store.fn_str(), target, sizeof target - 1), 0) << "still a link";
        EXPECT_EQ(link.target, wxString(target));
        const wxString content = ReadFile(real);
        EXPECT_NE(wxNOT_FOUND, content.Find("\"VqdFile\"=\"new.vqd\"")) << content;
        EXPECT_NE(wxNOT_FOUND, content.Find("\"ShowOnTop\"=dword:00000000")) << content;
        // Only the real file is in dotfiles and only the link is in the store's folder, so no
        // temporaries are left on either side.
        EXPECT_EQ(std::vector<wxString>{real}, FilesIn(dotfiles));
        EXPECT_EQ(std::vector<wxString>{store}, FilesIn(wxFileName(store).GetPath()));
        // The links are removed each round because symlink fails when its path already exists.
        unlink(store.fn_str());
        if (!link.between.empty())
            unlink(link.target.fn_str());
    }
}

// Runs check as a user without any privilege, for whom a file of mode 000 is
// unreadable (root reads it all the same); its result is the exit status.
int AsUnprivilegedUser(const std::function<int()>& check)
{
    // When not running as root, the check runs directly. As root, a child drops supplementary
    // groups, then the group, then the user to 65534; the group goes before the user because after
    // setuid it can no longer be changed.
    if (geteuid() != 0)
        return check();
    const pid_t child = fork();
    if (child == 0)
    {
        const bool dropped = setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
        // Status 100 means the privileges could not be dropped, and 101 (below) means the child
        // did not exit normally. Both lie outside the check's 0–31 range.
        _exit(dropped ? check() : 100);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST_F(RegistryKeyTest, AStoreThatCannotBeReadIsNeverWrittenOver)
{
    const wxString store = RegistryKey::StoreFilePath();
    const std::string bytes = "[HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar]\n"
                              "\"VqdFile\"=\"mine.vqd\"\n\"ShowOnTop\"=dword:00000000\n";
    WriteFile(store, bytes);
    // Only the file bars the user: the folders let them in and write.
    const wxString folder = wxFileName(store).GetPath();
    // The home and config folders get mode 0755 so the unprivileged user can pass through them.
    // The store's folder is handed to that user so it could write there, and the file gets mode 0,
    // so only the file itself bars reading.
    for (const wxString& path : {m_home.Path(), RegistryKey::ConfigFolder()})
        ASSERT_EQ(0, chmod(path.fn_str(), 0755));
    ASSERT_EQ(0, chown(folder.fn_str(), 65534, 65534));
    ASSERT_EQ(0, chown(store.fn_str(), 65534, 65534));
    ASSERT_EQ(0, chmod(store.fn_str(), 0));

    const int failures = AsUnprivilegedUser(
        []
        {
            RegistryKey key(kProductKey);
            wxString text;
            // Each set bit marks a wrong outcome: 1 if the store is not reported unreadable, and
            // 2, 4, 8 or 16 if Create, either SetValue, or the query succeeded. A result of 12
            // would mean both SetValues wrote.
            return (RegistryKey::IsStoreUnreadable() ? 0 : 1) | (key.Create() ? 2 : 0) |
                   (key.SetValue("VqdFile", wxString("other.vqd")) ? 4 : 0) |
                   (key.SetValue("ShowOnTop", 1L) ? 8 : 0) |
                   (key.QueryValue("VqdFile", text) ? 16 : 0);
        });
    EXPECT_EQ(0, failures);

    // The mode is restored so the bytes can be compared; they must equal the original exactly,
    // with no other file in the folder.
    ASSERT_EQ(0, chmod(store.fn_str(), 0600));
    EXPECT_TRUE(ReadFile(store) == wxString::FromUTF8(bytes.c_str()));
    EXPECT_EQ(std::vector<wxString>{store}, FilesIn(folder));
}

TEST_F(RegistryKeyTest, AStoreThatIsAFolderIsNeitherReadNorReplaced)
{
    const wxString store = RegistryKey::StoreFilePath();
    ASSERT_TRUE(wxFileName::Mkdir(store, 0700, wxPATH_MKDIR_FULL));
    RegistryKey key(kProductKey);
    EXPECT_TRUE(RegistryKey::IsStoreUnreadable());
    EXPECT_FALSE(key.Create());
    EXPECT_FALSE(key.SetValue("VqdFile", wxString("x")));
    EXPECT_TRUE(wxDirExists(store));
    // Afterwards the store must not be both reported unreadable and a regular file; it is still
    // the folder.
    EXPECT_FALSE(RegistryKey::IsStoreUnreadable() && wxFileExists(store));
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
    // The Run key stands for the autostart folder. Its values are desktop entries there, and other
    // entries in the folder stay untouched.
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
    EXPECT_TRUE(run.SetValue("Velquor", wxString("\"/tmp/a$b`c\\d\"")));
    wxString entry = ReadFile(RegistryKey::AutostartEntryPath("Velquor"));
    EXPECT_NE(wxNOT_FOUND, entry.Find("\nExec=\"/tmp/a\\\\$b\\\\`c\\\\\\\\d\"\n")) << entry;
    // GLib would look for a program named with "%%": the shell starts it.
    EXPECT_TRUE(run.SetValue("Velquor", wxString("\"/tmp/100% sure\"")));
    entry = ReadFile(RegistryKey::AutostartEntryPath("Velquor"));
    // Here the path is passed as the shell's $0 with its % doubled as %%. The script is exec "$0",
    // with its quotes and dollar escaped in the same two layers.
    EXPECT_NE(wxNOT_FOUND,
              entry.Find("\nExec=/bin/sh -c \"exec \\\\\"\\\\$0\\\\\"\" \"/tmp/100%% sure\"\n"))
        << entry;
}
} // namespace
