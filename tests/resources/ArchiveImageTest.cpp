/*
 * Checks pictures read from zip archives registered with wxWidgets' in-memory file system.
 * LoadArchiveImage takes an archive name and an entry path, and ArchiveLocation joins the two into
 * one memory:...#zip: location. The fixture registers the built-in archive and the image handlers
 * once for the whole suite. The tests walk the picture table and expect invalid images for a
 * missing archive, a missing entry or an entry that is not a picture. They also build a second
 * archive in memory to compare stored and deflated entries, and read the built-in archive's raw
 * bytes to check its layout and compression methods.
 */
#include "support/LogCapture.h"
#include "support/WxPrinters.h"

#include "ResZipData.h"
#include "shared/ArchiveImage.h"

#include <gtest/gtest.h>
#include <wx/fs_mem.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <map>
#include <memory>

namespace
{
class ArchiveImageTest : public testing::Test
{
protected:
    // Runs once before the first test. Without the image handlers wxImage cannot decode PNG data,
    // so every load would come back invalid.
    static void SetUpTestSuite()
    {
        RegisterResourceArchive();
        wxInitAllImageHandlers();
    }
};

// One expected picture: its entry path in the archive, its side length in pixels (each picture is
// square) and whether the decoded image has an alpha channel.
struct PictureRow
{
    const char* entry;
    int size;
    bool alpha;
};

// The seventeen pictures of the built-in archive. With four folder entries and the support file
// they make the 22 entries counted in the last test.
const PictureRow kPictures[] = {
    {"ResZip/Icon/About.png", 22, true},    {"ResZip/Icon/Add.png", 24, true},
    {"ResZip/Icon/Blank.png", 16, true},    {"ResZip/Icon/Clear.png", 22, true},
    {"ResZip/Icon/Colour.png", 22, true},   {"ResZip/Icon/Copy.png", 20, true},
    {"ResZip/Icon/Velquor.png", 22, true},  {"ResZip/Icon/Delete.png", 24, true},
    {"ResZip/Icon/Hotkey.png", 16, true},   {"ResZip/Icon/Lookup.png", 16, false},
    {"ResZip/Icon/Modify.png", 22, true},   {"ResZip/Icon/MyNotes.png", 22, true},
    {"ResZip/Icon/Print.png", 24, true},    {"ResZip/Icon/Save.png", 24, true},
    {"ResZip/Icon/Settings.png", 22, true}, {"ResZip/Icon/Snipple.png", 16, true},
    {"ResZip/Logo/Velquor.png", 128, true},
};

TEST_F(ArchiveImageTest, LocationNamesArchiveThenEntry)
{
    EXPECT_EQ("memory:ResZip.zip#zip:ResZip/Support/Velquor.sir",
              ArchiveLocation("ResZip.zip", "ResZip/Support/Velquor.sir"));
}

TEST_F(ArchiveImageTest, EveryPictureLoadsAtItsSize)
{
    for (const PictureRow& row : kPictures)
    {
        // Tags any failure with the entry name. The ASSERT stops at the first picture that fails
        // to load, because its size and alpha would mean nothing.
        SCOPED_TRACE(row.entry);
        const wxImage image = LoadArchiveImage("ResZip.zip", row.entry);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(wxSize(row.size, row.size), image.GetSize());
        EXPECT_EQ(row.alpha, image.HasAlpha());
    }
}

TEST_F(ArchiveImageTest, MissingEntryOrArchiveGivesAnInvalidPicture)
{
    // Collects the log messages that the two failing loads produce. The third load shows that a
    // failed lookup leaves the built-in archive registered.
    LogCapture log;
    EXPECT_FALSE(LoadArchiveImage("ResZip.zip", "ResZip/Icon/Missing.png").IsOk());
    EXPECT_FALSE(LoadArchiveImage("Other.zip", "ResZip/Icon/Add.png").IsOk());
    // The archive is still there afterwards.
    EXPECT_TRUE(LoadArchiveImage("ResZip.zip", "ResZip/Icon/Add.png").IsOk());
}

TEST_F(ArchiveImageTest, EntryThatIsNoPictureGivesAnInvalidPicture)
{
    LogCapture log;
    // The support file exists in the archive but is not image data, so this fails at decoding
    // rather than at lookup.
    EXPECT_FALSE(LoadArchiveImage("ResZip.zip", "ResZip/Support/Velquor.sir").IsOk());
}

// The same picture, once stored and once deflated, in an archive of its own.
TEST_F(ArchiveImageTest, StoredAndDeflatedEntriesLoadAlike)
{
    wxMemoryOutputStream zipBytes;
    {
        // An uncompressed PNG, so deflating pays and the writer keeps it.
        wxImage source = LoadArchiveImage("ResZip.zip", "ResZip/Icon/Save.png");
        source.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 0);
        wxMemoryOutputStream png;
        ASSERT_TRUE(source.SaveFile(png, wxBITMAP_TYPE_PNG));
        const size_t length = png.GetLength();
        // The PNG bytes are copied out once and written into both entries, so the two entries hold
        // identical data.
        std::unique_ptr<char[]> bytes(new char[length]);
        png.CopyTo(bytes.get(), length);

        wxZipOutputStream zip(zipBytes);
        // Each entry is a fresh wxZipEntry handed to PutNextEntry. The method set on it decides
        // how the following Write is encoded.
        for (const auto& [name, method] : {std::pair{"Stored.png", wxZIP_METHOD_STORE},
                                           std::pair{"Deflated.png", wxZIP_METHOD_DEFLATE}})
        {
            auto* entry = new wxZipEntry(name);
            entry->SetMethod(method);
            ASSERT_TRUE(zip.PutNextEntry(entry));
            zip.Write(bytes.get(), length);
        }
        // Close finishes the archive; the reads below depend on a complete archive in zipBytes.
        ASSERT_TRUE(zip.Close());
    }
    const size_t size = zipBytes.GetLength();
    std::unique_ptr<char[]> data(new char[size]);
    zipBytes.CopyTo(data.get(), size);
    // Registers the new archive under the name that LoadArchiveImage is given below. It is removed
    // once both pictures are loaded.
    wxMemoryFSHandler::AddFileWithMimeType("Methods.zip", data.get(), size, "application/zip");

    // Reads the archive back to prove that each entry kept the method it was given, so the
    // comparison really covers both a stored and a deflated read.
    std::map<wxString, int> methods;
    {
        wxMemoryInputStream in(data.get(), size);
        wxZipInputStream zip(in);
        for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry;
             entry.reset(zip.GetNextEntry()))
            methods[entry->GetName(wxPATH_UNIX)] = entry->GetMethod();
    }
    EXPECT_EQ(wxZIP_METHOD_STORE, methods["Stored.png"]);
    EXPECT_EQ(wxZIP_METHOD_DEFLATE, methods["Deflated.png"]);

    const wxImage stored = LoadArchiveImage("Methods.zip", "Stored.png");
    const wxImage deflated = LoadArchiveImage("Methods.zip", "Deflated.png");
    // Removed before the ASSERTs, because a failing ASSERT returns from the test and would
    // otherwise leave the archive registered.
    wxMemoryFSHandler::RemoveFile("Methods.zip");
    ASSERT_TRUE(stored.IsOk());
    ASSERT_TRUE(deflated.IsOk());
    EXPECT_EQ(wxSize(24, 24), deflated.GetSize());
    // Save.png is 24 by 24 in the table, so 24*24*3 = 1728 RGB bytes and 24*24 = 576 alpha bytes
    // must match exactly.
    EXPECT_EQ(0, memcmp(stored.GetData(), deflated.GetData(), 24 * 24 * 3));
    EXPECT_EQ(0, memcmp(stored.GetAlpha(), deflated.GetAlpha(), 24 * 24));
}

// The built-in archive has a directory entry per folder and holds both kinds
// of entry: pictures stored, the support file deflated.
TEST(ResourceArchive, HoldsItsFoldersAndBothKindsOfEntry)
{
    // Parses the embedded bytes directly rather than through the file system, so the layout is
    // checked apart from LoadArchiveImage.
    wxMemoryInputStream in(g_resZipData, g_resZipDataSize);
    wxZipInputStream zip(in);
    std::map<wxString, std::unique_ptr<wxZipEntry>> entries;
    // The map owns each entry that GetNextEntry returns. A duplicate name would replace the
    // earlier entry and leave the size check short.
    for (wxZipEntry* entry = zip.GetNextEntry(); entry; entry = zip.GetNextEntry())
        entries[entry->GetName(wxPATH_UNIX)].reset(entry);

    for (const char* folder : {"ResZip/", "ResZip/Icon/", "ResZip/Logo/", "ResZip/Support/"})
    {
        SCOPED_TRACE(folder);
        ASSERT_EQ(1u, entries.count(folder));
        EXPECT_TRUE(entries[folder]->IsDir());
    }
    for (const PictureRow& row : kPictures)
        EXPECT_EQ(1u, entries.count(row.entry)) << row.entry;
    // 17 pictures + 4 folders + 1 support file = 22.
    EXPECT_EQ(22u, entries.size());
    EXPECT_EQ(wxZIP_METHOD_STORE, entries["ResZip/Icon/Add.png"]->GetMethod());
    ASSERT_EQ(1u, entries.count("ResZip/Support/Velquor.sir"));
    EXPECT_EQ(wxZIP_METHOD_DEFLATE, entries["ResZip/Support/Velquor.sir"]->GetMethod());
}
} // namespace
