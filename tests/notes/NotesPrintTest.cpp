/*
 * Tests notes printing at two levels: the static text builders of NotesPrintout, and the Print
 * button's whole path to paper. NotesPrintTest swaps the printer seam for a lambda that records
 * the parent window and whether the frame was shown. The lambda also works out the page range from
 * the printout and the dialog data, then renders those pages to a PostScript file in a temporary
 * folder. PrintCurrentPage clicks Print and runs the external ps2pdf and pdftotext tools
 * synchronously, so the tests check the text a reader would see on paper. TearDown resets the seam
 * and removes the folder.
 */
#include "NotesFixture.h"

#include "support/TestHome.h"
#include "support/WxPrinters.h"

#include "app/NotesPrinting.h"
#include "app/NotesPrintout.h"
#include "app/VelquorFrm.h"

#include <wx/cmndata.h>
#include <wx/ffile.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

namespace
{
TEST(NotesPrintoutTest, PageTextPrintsAsTyped)
{
    // The name ends in U+2122, the trademark sign, and the header adds a rule after it.
    EXPECT_EQ(wxString("Velquor") + wxUniChar(0x2122), NotesPrintout::Name());
    EXPECT_EQ(NotesPrintout::Name() + "<hr>", NotesPrintout::Header());
    // @PAGENUM@ and @PAGESCNT@ are the wxHtmlPrintout placeholders for page number and page count;
    // printed, they become text such as "Page:- 1/1".
    EXPECT_EQ("<hr>Page:- @PAGENUM@/@PAGESCNT@", NotesPrintout::Footer());
    struct Case
    {
        const char* text;
        const char* html;
    };
    // An empty page gives the bare skeleton and line feeds become <br>. <, & and > are escaped,
    // and text that already looks like markup or an entity is escaped again, so &amp; turns into
    // &amp;amp;. "%s" passes through without being treated as a format.
    const Case cases[] = {
        {"", "<HTML><BODY></BODY></HTML>"},
        {"one\ntwo\n", "<HTML><BODY>one<br>two<br></BODY></HTML>"},
        {"a < b & c > d", "<HTML><BODY>a &lt; b &amp; c &gt; d</BODY></HTML>"},
        {"<b>bold</b> &amp; 100%s",
         "<HTML><BODY>&lt;b&gt;bold&lt;/b&gt; &amp;amp; 100%s</BODY></HTML>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wxString::FromUTF8(c.html), NotesPrintout::PageHtml(wxString::FromUTF8(c.text)));
}

// The Print button's whole road up to the printer: the printer seam gets the
// printout the button made and the print dialog's data, and prints the pages
// that data chooses into a PostScript file.
class NotesPrintTest : public NotesFixture
{
protected:
    void SetUp() override
    {
        NotesFixture::SetUp();
        m_folder = TestHome::MakeTempFolder("velquor-print");
        SetNotesPrinter(
            [this](wxWindow* parent, wxHtmlPrintout* printout, wxPrintDialogData& data)
            {
                m_parent = parent;
                // Records visibility at the moment printing runs; the test expects the frame
                // hidden then.
                m_shownWhilePrinting = m_frame->IsShown();
                // The dialog shows the range the printout offers before its
                // pages are counted; the whole document means all pages.
                int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
                printout->GetPageInfo(&minPage, &maxPage, &fromPage, &toPage);
                // All pages counts only if the dialog data says so and the printout's from/to
                // range equals its min/max range.
                m_allPages = data.GetAllPages() && fromPage == minPage && toPage == maxPage;
                // RenderToPostScript gets pages 1 to 9999 when all pages are chosen, and otherwise
                // the from and to pages of the dialog data.
                const int first = m_allPages ? 1 : data.GetFromPage();
                const int last = m_allPages ? 9999 : data.GetToPage();
                return NotesPrintout::RenderToPostScript(*printout, first, last,
                                                         m_folder + "/page.ps");
            });
    }
    void TearDown() override
    {
        SetNotesPrinter(NotesPrinterFunction());
        TestHome::RemoveFolder(m_folder);
        NotesFixture::TearDown();
    }
    // Clicks Print and answers the text on the paper, as a reader sees it.
    wxString PrintCurrentPage()
    {
        Click(VelquorFrm::ID_WXBITMAPBUTTONNOTESPRINT);
        const wxString txt = m_folder + "/page.txt";
        wxArrayString output, errors;
        // wxEXEC_SYNC waits for the tool to finish and returns its exit code, and errors holds its
        // stderr lines for the failure message.
        const long rc =
            wxExecute("ps2pdf \"" + m_folder + "/page.ps\" \"" + m_folder + "/page.pdf\"", output,
                      errors, wxEXEC_SYNC);
        EXPECT_EQ(0, rc) << wxJoin(errors, '\n');
        EXPECT_EQ(
            0, wxExecute("pdftotext -raw -enc UTF-8 \"" + m_folder + "/page.pdf\" \"" + txt + "\"",
                         output, errors, wxEXEC_SYNC))
            << wxJoin(errors, '\n');
        wxString text;
        // Read as UTF-8 to match the -enc UTF-8 option given to pdftotext.
        wxFFile(txt).ReadAll(&text, wxConvUTF8);
        // Replaces U+2212, the minus sign, with a hyphen, so the "Page:- " footer matches
        // whichever of the two the extracted text holds.
        text.Replace(wxUniChar(0x2212), "-");
        return text;
    }

    wxString m_folder;
    wxWindow* m_parent = nullptr;
    // Starts true, the opposite of what the test expects, so a seam that never runs cannot pass
    // the hidden-while-printing check.
    bool m_shownWhilePrinting = true;
    bool m_allPages = false;
};

TEST_F(NotesPrintTest, PrintsTheCurrentPageUnderTheNameWithAPageFooter)
{
    VelquorFrm* frame = CreateFrameWithNotes({});
    // Shown first, so that hiding during printing can be observed.
    frame->Show();
    ShowNotesPage(1);
    // The printed text must keep <, & and the line break exactly as typed.
    g_notesPages[1]->SetValue("a < b & c\nsecond <line>");
    // Page 0 is not the shown page, so its text must not appear on paper.
    g_notesPages[0]->SetValue("not this page");
    const wxString printed = PrintCurrentPage();
    EXPECT_EQ(frame, m_parent);
    EXPECT_FALSE(m_shownWhilePrinting) << "the window hides while the printer works";
    EXPECT_TRUE(frame->IsShown());
    EXPECT_NE(wxNOT_FOUND, printed.Find(wxString("Velquor") + wxUniChar(0x2122))) << printed;
    EXPECT_NE(wxNOT_FOUND, printed.Find("Page:- 1/1")) << printed;
    EXPECT_NE(wxNOT_FOUND, printed.Find("a < b & c\nsecond <line>")) << printed;
    EXPECT_EQ(wxNOT_FOUND, printed.Find("not this page"));
}

TEST_F(NotesPrintTest, TheDialogOffersEveryPageOfALongNote)
{
    CreateFrameWithNotes({});
    wxString text;
    // 300 lines make the note run over more than one printed page.
    for (int line = 1; line <= 300; ++line)
        text += wxString::Format("line %d\n", line);
    g_notesPages[0]->SetValue(text);
    const wxString printed = PrintCurrentPage();
    EXPECT_TRUE(m_allPages);
    EXPECT_NE(wxNOT_FOUND, printed.Find("line 1\n")) << printed;
    EXPECT_NE(wxNOT_FOUND, printed.Find("line 300\n")) << printed;
    // Every page is printed, each with its footer and the whole count.
    int pages = 0;
    // Counts footers "Page:- 1/", "Page:- 2/", ... until the first missing one; with three pages
    // the loop stops when "Page:- 4/" is absent.
    while (printed.Find(wxString::Format("Page:- %d/", pages + 1)) != wxNOT_FOUND)
        ++pages;
    EXPECT_GT(pages, 1);
    // Every footer must carry the same total that the count found.
    for (int page = 1; page <= pages; ++page)
        EXPECT_NE(wxNOT_FOUND, printed.Find(wxString::Format("Page:- %d/%d", page, pages)))
            << printed;
}
} // namespace
