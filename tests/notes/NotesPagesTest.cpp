/*
 * Checks the notes notebook of the main frame: it must build one multi-line text page per letter A
 * to Z, and the Clear, Copy and link handlers must act only on the page currently shown. Each test
 * creates the frame first, reaches pages through g_notesPages, selects one with ShowNotesPage and
 * fires a button with Click. The frame's m_notesPage index therefore decides which page a handler
 * touches. The URL tests swap the browser launcher for a recorder in SetUp and reset it in
 * TearDown, so no real browser opens.
 */
#include "NotesFixture.h"

#include "support/ClipboardText.h"
#include "support/EventPump.h"
#include "support/WxPrinters.h"

#include "app/BrowserLauncher.h"
#include "app/VelquorFrm.h"

#include <wx/clipbrd.h>

#include <gtest/gtest.h>

namespace
{
using NotesPagesTest = NotesFixture;

TEST_F(NotesPagesTest, MakesTwentySixPagesAToZInTheNotesNotebook)
{
    VelquorFrm* frame = CreateFrame();
    wxAuiNotebook* notes = frame->WxAuiNotebookNotes;
    // ASSERT rather than EXPECT, because the loop below indexes GetPage and g_notesPages up to 25
    // and must not run if the count differs.
    ASSERT_EQ(26u, notes->GetPageCount());
    std::vector<int> ids;
    for (int i = 0; i < 26; ++i)
    {
        SCOPED_TRACE(i);
        wxTextCtrl* page = g_notesPages[i];
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(page, notes->GetPage(i));
        // Tab labels are single letters counted from 'A', so index 0 is "A" and index 25 is 'A' +
        // 25, "Z".
        EXPECT_EQ(wxString(wxUniChar('A' + i)), notes->GetPageText(i));
        EXPECT_EQ("WxEditMyNotes", page->GetName());
        EXPECT_TRUE(page->IsMultiLine());
        // Only checks that every bit of the mask is set, so the page may carry further style bits
        // without failing.
        EXPECT_EQ(0x1420L, page->GetWindowStyleFlag() & 0x1420L);
        EXPECT_TRUE(page->IsEmpty());
        const wxFont font = page->GetFont();
        EXPECT_EQ(10, font.GetPointSize());
        EXPECT_EQ(wxFONTFAMILY_SWISS, font.GetFamily());
        EXPECT_EQ(wxFONTWEIGHT_NORMAL, font.GetWeight());
        EXPECT_FALSE(font.GetUnderlined());
        ids.push_back(page->GetId());
    }
    // Sorting puts equal ids next to each other, so adjacent_find returns end only when all 26 ids
    // differ; sorted ids {5, 6, 6} would return the first 6.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids.end(), std::adjacent_find(ids.begin(), ids.end()));
    // The notebook selection and the frame's own page index both start on the first page.
    EXPECT_EQ(0, notes->GetSelection());
    EXPECT_EQ(0, frame->m_notesPage);
}

TEST_F(NotesPagesTest, ClearAllEmptiesOnlyThePageShown)
{
    VelquorFrm* frame = CreateFrame();
    for (int i = 0; i < 26; ++i)
        g_notesPages[i]->SetValue(wxString::Format("page %c", 'A' + i));
    ShowNotesPage(3);
    EXPECT_EQ(3, frame->m_notesPage);
    Click(VelquorFrm::ID_WXBITMAPBUTTONCLEARMYNOTES);
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(i == 3, g_notesPages[i]->IsEmpty()) << i;
}

TEST_F(NotesPagesTest, CopyAllPutsThePageShownOnTheClipboardAsItStands)
{
    CreateFrame();
    g_notesPages[0]->SetValue("first page");
    g_notesPages[5]->SetValue("line one\nline two\n");
    ShowNotesPage(5);
    Click(VelquorFrm::ID_WXBITMAPBUTTONCOPYMYNOTES);
    // The inner and trailing line feeds reach the clipboard unchanged.
    EXPECT_EQ("line one\nline two\n", ClipboardText());
    // Copying leaves the page text untouched.
    EXPECT_EQ("line one\nline two\n", g_notesPages[5]->GetValue());
}

// Link clicks: what reaches the browser for each kind of mouse event.
class NotesUrlTest : public NotesFixture
{
protected:
    void SetUp() override
    {
        NotesFixture::SetUp();
        // The recorder keeps every URL and the last flags, and returns true as if the browser had
        // opened.
        SetBrowserLauncher(
            [this](const wxString& url, int flags)
            {
                m_opened.push_back(url);
                m_flags = flags;
                return true;
            });
    }
    void TearDown() override
    {
        // Resets the launcher before the fixture's own teardown, so the lambda that captures this
        // does not outlive the test object.
        SetBrowserLauncher(BrowserLaunchFunction());
        NotesFixture::TearDown();
    }
    // Sends a URL event over the link of the current page, as the control does.
    bool SendUrlEvent(wxEventType mouseType)
    {
        // The page comes from m_notesPage, so the event goes to whichever page ShowNotesPage
        // selected.
        wxTextCtrl* page = g_notesPages[m_frame->m_notesPage];
        wxMouseEvent mouse(mouseType);
        const wxString text = page->GetValue();
        const long start = text.Find("https:");
        const long end = text.Find(" today");
        wxTextUrlEvent event(page->GetId(), mouse, start, end);
        event.SetEventObject(page);
        // ProcessEvent answers false when the handler skips the event, which is what the test
        // expects.
        return page->GetEventHandler()->ProcessEvent(event);
    }

    std::vector<wxString> m_opened;
    // Starts at -1, a value no case expects, so a launcher that never ran cannot pass the flags
    // check.
    int m_flags = -1;
};

TEST_F(NotesUrlTest, OpensTheLinkOnlyOnALeftReleaseWhileTheSettingIsOn)
{
    VelquorFrm* frame = CreateFrame();
    ShowNotesPage(2);
    // The text is set after page 2 is shown, and SendUrlEvent reads it from that page.
    g_notesPages[2]->SetValue("Look at: https://example.org/a?b=1 today");
    struct Case
    {
        bool enabled;
        wxEventType mouse;
        bool opens;
    };
    // Only the first case opens a link: the other mouse types, and a left release with the setting
    // off, must leave the recorder empty.
    const Case cases[] = {
        {true, wxEVT_LEFT_UP, true},   {true, wxEVT_LEFT_DOWN, false}, {true, wxEVT_MOTION, false},
        {true, wxEVT_RIGHT_UP, false}, {false, wxEVT_LEFT_UP, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << " mouse " << c.mouse);
        frame->WriteEnableNotesURL(c.enabled ? 1 : 0);
        // Cleared for each case, so a URL recorded by an earlier case cannot count for this one.
        m_opened.clear();
        // The event is always skipped so the control still sees the click.
        EXPECT_FALSE(SendUrlEvent(c.mouse));
        if (c.opens)
        {
            ASSERT_EQ(1u, m_opened.size());
            EXPECT_EQ("https://example.org/a?b=1", m_opened[0]);
            // The launcher is called with flags 0.
            EXPECT_EQ(0, m_flags);
        }
        else
        {
            EXPECT_TRUE(m_opened.empty());
        }
    }
}
} // namespace
