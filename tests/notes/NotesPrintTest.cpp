#include "NotesFixture.h"

#include "support/TestHome.h"
#include "support/WxPrinters.h"

#include "app/NotesPrintout.h"
#include "app/VelquorFrm.h"

#include <wx/ffile.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

namespace
{
TEST(NotesPrintoutTest, PageTextPrintsAsTyped)
{
    EXPECT_EQ(wxString("Velquor") + wxUniChar(0x2122), NotesPrintout::Name());
    EXPECT_EQ(NotesPrintout::Name() + "<hr>", NotesPrintout::Header());
    EXPECT_EQ("<hr>Page:- @PAGENUM@/@PAGESCNT@", NotesPrintout::Footer());
    struct Case
    {
        const char* text;
        const char* html;
    };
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

class NotesPrintTest : public NotesFixture
{
protected:
    void SetUp() override
    {
        NotesFixture::SetUp();
        m_folder = TestHome::MakeTempFolder("velquor-print");
    }
    void TearDown() override
    {
        TestHome::RemoveFolder(m_folder);
        NotesFixture::TearDown();
    }
    // The printed text of the current note page, as a reader of the paper sees it.
    wxString PrintCurrentPage()
    {
        const wxString ps = m_folder + "/page.ps";
        const wxString txt = m_folder + "/page.txt";
        const wxString html =
            NotesPrintout::PageHtml(g_notesPages[m_frame->m_notesPage]->GetValue());
        EXPECT_TRUE(NotesPrintout::RenderToPostScript(html, ps));
        wxArrayString output, errors;
        const long rc = wxExecute("ps2pdf \"" + ps + "\" \"" + m_folder + "/page.pdf\"", output,
                                  errors, wxEXEC_SYNC);
        EXPECT_EQ(0, rc) << wxJoin(errors, '\n');
        EXPECT_EQ(
            0, wxExecute("pdftotext -raw -enc UTF-8 \"" + m_folder + "/page.pdf\" \"" + txt + "\"",
                         output, errors, wxEXEC_SYNC))
            << wxJoin(errors, '\n');
        wxString text;
        wxFFile(txt).ReadAll(&text, wxConvUTF8);
        return text;
    }

    wxString m_folder;
};

TEST_F(NotesPrintTest, PrintsThePageUnderTheNameWithAPageFooter)
{
    CreateFrameWithNotes({});
    ShowNotesPage(1);
    g_notesPages[1]->SetValue("a < b & c\nsecond <line>");
    g_notesPages[0]->SetValue("not this page");
    const wxString printed = PrintCurrentPage();
    EXPECT_NE(wxNOT_FOUND, printed.Find(wxString("Velquor") + wxUniChar(0x2122))) << printed;
    wxString footer = printed;
    footer.Replace(wxUniChar(0x2212), "-");
    EXPECT_NE(wxNOT_FOUND, footer.Find("Page:- 1/1")) << printed;
    EXPECT_NE(wxNOT_FOUND, printed.Find("a < b & c\nsecond <line>")) << printed;
    EXPECT_EQ(wxNOT_FOUND, printed.Find("not this page"));
}
} // namespace
