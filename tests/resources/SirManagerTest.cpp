/*
 * Tests wxSirManager, which loads an XML document whose root must be the lower-case element sir
 * and answers lookups by child element name as text, long or date. The fixture writes each
 * document into a fresh temporary folder after a UTF-8 declaration and loads it through
 * LoadFromFile. String also expects the key to be found. The cases cover exact key matching, empty
 * values, line breaks, number and date parsing, failed loads that keep the earlier records, and
 * the built-in support file read from the resource archive.
 */
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/WxPrinters.h"

#include "shared/ArchiveImage.h"
#include "shared/wxSirManager.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/fs_mem.h>

namespace
{
const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

class SirManagerTest : public testing::Test
{
protected:
    // Each test gets its own folder, removed afterwards, so the files written by Load never leak
    // between tests.
    void SetUp() override { m_folder = TestHome::MakeTempFolder("velquor-sir"); }
    void TearDown() override { TestHome::RemoveFolder(m_folder); }

    // Writes a document with the given root and body and loads it.
    bool Load(const wxString& root, const wxString& body)
    {
        const wxString path = m_folder + "/doc.sir";
        wxFFile file(path, "wb");
        // The body is inserted unescaped, so tests can pass raw child elements and deliberately
        // malformed markup.
        file.Write(wxString(kDeclaration) + "<" + root + ">" + body + "</" + root + ">\n",
                   wxConvUTF8);
        file.Close();
        // Every call rewrites the same doc.sir and reloads it into the one reader. Later tests use
        // this to check what a failed load keeps.
        return m_reader.LoadFromFile(path);
    }

    wxString String(const wxString& key)
    {
        // Preset, so that a lookup which succeeds without setting the value shows up as
        // "untouched".
        wxString value = "untouched";
        EXPECT_TRUE(m_reader.GetSirString(key, value)) << key;
        return value;
    }

    wxString m_folder;
    wxSirManager m_reader;
};

TEST_F(SirManagerTest, ReadsTextByKeyCaseSensitivelyFirstMatchWins)
{
    Load("sir", wxString::FromUTF8("\n  <SIR0001>Velquor\u2122 Personal</SIR0001>\n"
                                   "  <SIR0001>second</SIR0001>\n"
                                   "  <SIR0002>  spaced  </SIR0002>\n"));
    EXPECT_EQ(wxString::FromUTF8("Velquor\u2122 Personal"), String("SIR0001"));
    EXPECT_EQ("  spaced  ", String("SIR0002"));

    wxString value = "untouched";
    // Keys match exactly: another case or a trailing space misses, and a miss leaves the output
    // value alone.
    EXPECT_FALSE(m_reader.GetSirString("sir0001", value));
    EXPECT_FALSE(m_reader.GetSirString("SIR0001 ", value));
    EXPECT_FALSE(m_reader.GetSirString("SIR9999", value));
    EXPECT_EQ("untouched", value);
}

TEST_F(SirManagerTest, EmptyAndWhitespaceOnlyElementsGiveEmptyValues)
{
    // An empty element, a self-closing one and one holding only whitespace all read as an empty
    // string, and none of them parses as a number.
    Load("sir", "<SIR0001></SIR0001><SIR0002/><SIR0003>  \n\t </SIR0003>");
    for (const char* key : {"SIR0001", "SIR0002", "SIR0003"})
    {
        SCOPED_TRACE(key);
        EXPECT_EQ("", String(key));
        long number = 42;
        EXPECT_FALSE(m_reader.GetSirLong(key, &number));
        EXPECT_EQ(42, number);
    }
}

TEST_F(SirManagerTest, LicenceTextKeepsItsLineBreaks)
{
    Load("sir", "<SIR0009>MIT License\n\nPermission is granted\r\nto all.\n\n</SIR0009>");
    // The \r\n becomes \n under XML end-of-line handling, while the other breaks and the trailing
    // blank lines stay.
    EXPECT_EQ("MIT License\n\nPermission is granted\nto all.\n\n", String("SIR0009"));
}

struct NumberCase
{
    const char* text;
    bool result;
    long number;
};

TEST_F(SirManagerTest, NumbersReadLikeWcstolAfterTrimmingTheRight)
{
    // Rows follow wcstol after right-trimming. Leading whitespace and a sign are accepted, and
    // leftover text fails the call yet still stores the parsed prefix, as 1 for "1.5" and 12 for
    // "12abc". When no digits come first, or the value overflows, the number stays at 99.
    const NumberCase cases[] = {
        {"7", true, 7},
        {"  7 ", true, 7},
        {"7\n", true, 7},
        {"-12", true, -12},
        {"+3", true, 3},
        {"1.5", false, 1},
        {"12abc", false, 12},
        {"abc", false, 99},
        {"", false, 99},
        {"x1", false, 99},
        {"99999999999999999999", false, 99},
    };
    for (const NumberCase& row : cases)
    {
        SCOPED_TRACE(row.text);
        ASSERT_TRUE(Load("sir", wxString("<SIR0002>") + row.text + "</SIR0002>"));
        long number = 99;
        EXPECT_EQ(row.result, m_reader.GetSirLong("SIR0002", &number));
        EXPECT_EQ(row.number, number);
    }
}

TEST_F(SirManagerTest, ForeignRootOrBrokenDocumentKeepsEarlierRecords)
{
    ASSERT_TRUE(Load("sir", "<SIR0001>kept</SIR0001>"));
    // A root spelled SIR in upper case is refused, and the earlier value is still read.
    EXPECT_FALSE(Load("SIR", "<SIR0001>other</SIR0001>"));
    EXPECT_EQ("kept", String("SIR0001"));
    {
        LogCapture log;
        // Mismatched tags make parsing fail and log an error, which the capture must have
        // collected.
        EXPECT_FALSE(Load("sir", "<SIR0001>unclosed</SIR0002>"));
        EXPECT_FALSE(log.Errors().empty());
    }
    EXPECT_EQ("kept", String("SIR0001"));
    // An empty path, and later a location inside an unregistered archive, both fail without
    // clearing the records.
    EXPECT_FALSE(m_reader.LoadFromFile(""));
    {
        LogCapture log;
        EXPECT_FALSE(m_reader.LoadFromUrl("memory:Nothing.zip#zip:none.sir"));
    }
    EXPECT_EQ("kept", String("SIR0001"));
}

TEST_F(SirManagerTest, EmptyRootEmptiesAnEarlierLoad)
{
    ASSERT_TRUE(Load("sir", "<SIR0001>gone</SIR0001>"));
    // A well-formed document with no children succeeds and replaces the earlier records, unlike
    // the failed loads in the test above.
    ASSERT_TRUE(Load("sir", "\n"));
    wxString value = "untouched";
    EXPECT_FALSE(m_reader.GetSirString("SIR0001", value));
    EXPECT_EQ("untouched", value);
}

TEST_F(SirManagerTest, DatesParseAfterTrimmingTheRight)
{
    Load("sir", "<SIR0004>2026-12-16  </SIR0004><SIR0005>no date</SIR0005>");
    wxDateTime date;
    EXPECT_TRUE(m_reader.GetSirDate("SIR0004", date));
    // Trailing spaces are trimmed before the date is parsed. The result equals midnight of 16
    // December 2026.
    EXPECT_EQ(wxDateTime(16, wxDateTime::Dec, 2026), date);
    EXPECT_FALSE(m_reader.GetSirDate("SIR0005", date));
    // A missing key fails as a date, just as unparsable text does.
    EXPECT_FALSE(m_reader.GetSirDate("SIR0006", date));
}

TEST(BuiltInSupportFile, LoadsFromTheArchiveWithEveryKeyTheProgramReads)
{
    // This test has no fixture, so it registers the built-in archive itself before its memory:
    // location can resolve.
    RegisterResourceArchive();
    wxSirManager reader;
    ASSERT_TRUE(reader.LoadFromUrl("memory:ResZip.zip#zip:ResZip/Support/Velquor.sir"));
    wxString text;
    for (const char* key : {"SIR0001", "SIR0006", "SIR0007", "SIR0008", "SIR0009"})
    {
        EXPECT_TRUE(reader.GetSirString(key, text)) << key;
        EXPECT_FALSE(text.empty()) << key;
    }
    long numbers[3] = {-1, -1, -1};
    EXPECT_TRUE(reader.GetSirLong("SIR0002", &numbers[0]));
    EXPECT_TRUE(reader.GetSirLong("SIR0003", &numbers[1]));
    EXPECT_TRUE(reader.GetSirLong("SIR0005", &numbers[2]));
    EXPECT_EQ(1, numbers[0]);
    EXPECT_EQ(0, numbers[1]);
    EXPECT_EQ(0, numbers[2]);
    // Return values are ignored here because the loop above already required both keys.
    reader.GetSirString("SIR0008", text);
    EXPECT_FALSE(text.StartsWith("mailto:"));
    reader.GetSirString("SIR0009", text);
    EXPECT_TRUE(text.StartsWith("MIT License\n"));
}
} // namespace
