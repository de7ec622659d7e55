// The note tabs can be dragged into another order and split into panes; the
// buttons still act on the page whose tab is current, and Save All still
// writes each page to the row of its letter.
#include "NotesFixture.h"

#include "support/ClipboardText.h"
#include "support/EventPump.h"
#include "support/WxPrinters.h"

#include "app/BrowserLauncher.h"
#include "app/VelquorFrm.h"

#include <wx/aui/auibook.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
class NotesTabMoveTest : public NotesFixture
{
protected:
    void ShowNotes()
    {
        CreateFrameWithNotes({});
        m_frame->Show();
        m_frame->WxAuiNotebook1->SetSelection(1);
        ASSERT_TRUE(PumpUntil([] { return g_notesPages[0]->IsShownOnScreen(); }));
        PumpEvents(200);
        for (int i = 0; i < 26; ++i)
            g_notesPages[i]->SetValue(wxString::Format("text %c", 'A' + i));
    }

    // The tab strip that holds the page, and the page's place in it.
    wxAuiTabCtrl* TabStripOf(wxWindow* page, int* place)
    {
        for (wxWindow* child : m_frame->WxAuiNotebookNotes->GetChildren())
        {
            auto* strip = dynamic_cast<wxAuiTabCtrl*>(child);
            if (strip && strip->GetIdxFromWindow(page) >= 0)
            {
                *place = strip->GetIdxFromWindow(page);
                return strip;
            }
        }
        return nullptr;
    }

    // The middle of the page's tab on the screen.
    wxPoint TabCentre(int letter)
    {
        int place = -1;
        wxAuiTabCtrl* strip = TabStripOf(g_notesPages[letter], &place);
        EXPECT_NE(nullptr, strip) << char('A' + letter);
        if (!strip)
            return wxPoint();
        const wxRect tab = strip->GetPage(place).rect;
        EXPECT_FALSE(tab.IsEmpty()) << "tab " << char('A' + letter) << " is not shown";
        return strip->ClientToScreen(tab.GetPosition() + tab.GetSize() / 2);
    }

    void Mouse(const std::string& action)
    {
        EXPECT_EQ(0, std::system(("xdotool " + action).c_str())) << action;
        PumpEvents(100);
    }
    void MoveTo(const wxPoint& at)
    {
        Mouse("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y));
    }
    void ClickTab(int letter)
    {
        MoveTo(TabCentre(letter));
        Mouse("click 1");
    }
    // A drag as a hand does it: press, move in steps, release.
    void DragTab(int letter, const wxPoint& to)
    {
        const wxPoint from = TabCentre(letter);
        MoveTo(from);
        Mouse("mousedown 1");
        for (int step = 1; step <= 8; ++step)
            MoveTo(from + (to - from) * step / 8);
        Mouse("mouseup 1");
    }

    // The link that opens when the page's link is clicked, as the control
    // reports the click.
    wxString ClickedLink(int letter, const wxString& text)
    {
        wxString opened;
        SetBrowserLauncher(
            [&](const wxString& url, int)
            {
                opened = url;
                return true;
            });
        for (int i = 0; i < 26; ++i)
            g_notesPages[i]->SetValue("other page " + text);
        wxTextCtrl* page = g_notesPages[letter];
        page->SetValue(text);
        const long start = text.Find("https:");
        wxTextUrlEvent click(page->GetId(), wxMouseEvent(wxEVT_LEFT_UP), start,
                             text.find(' ', start));
        click.SetEventObject(page);
        page->GetEventHandler()->ProcessEvent(click);
        SetBrowserLauncher(BrowserLaunchFunction());
        return opened;
    }

    wxString TabOrder()
    {
        wxString order;
        for (size_t i = 0; i < m_frame->WxAuiNotebookNotes->GetPageCount(); ++i)
            order += m_frame->WxAuiNotebookNotes->GetPageText(i);
        return order;
    }
};

TEST_F(NotesTabMoveTest, AfterADragTheButtonsActOnTheClickedPageAndSaveKeepsTheLetters)
{
    ShowNotes();
    const wxPoint pastE = TabCentre(4) + wxPoint(8, 0);
    DragTab(2, pastE);
    ASSERT_TRUE(TabOrder().StartsWith("ABDEC")) << TabOrder();

    ClickTab(5);
    Click(VelquorFrm::ID_WXBITMAPBUTTONCOPYMYNOTES);
    EXPECT_EQ("text F", ClipboardText());
    Click(VelquorFrm::ID_WXBITMAPBUTTONCLEARMYNOTES);
    EXPECT_TRUE(g_notesPages[5]->IsEmpty());
    EXPECT_EQ("text E", g_notesPages[4]->GetValue());

    ClickTab(2);
    Click(VelquorFrm::ID_WXBITMAPBUTTONCOPYMYNOTES);
    EXPECT_EQ("text C", ClipboardText());

    Click(VelquorFrm::ID_WXBITMAPBUTTONSAVE);
    const std::vector<NoteRow> rows = ReadNotes();
    ASSERT_EQ(26u, rows.size());
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(i == 5 ? wxString() : wxString::Format("text %c", 'A' + i), rows[i].text) << i;

    EXPECT_EQ("https://c.example/", ClickedLink(2, "see https://c.example/ now"));
}

TEST_F(NotesTabMoveTest, AfterASplitEachPaneActsOnItsOwnPage)
{
    ShowNotes();
    wxAuiNotebook* notes = m_frame->WxAuiNotebookNotes;
    // Dropped on the right part of the page area, the tab splits off.
    const wxRect area = notes->GetScreenRect();
    DragTab(4, wxPoint(area.GetRight() - 20, area.y + area.height / 2));
    PumpEvents(200);
    int place = -1;
    ASSERT_NE(TabStripOf(g_notesPages[3], &place), TabStripOf(g_notesPages[4], &place));

    ClickTab(4);
    Click(VelquorFrm::ID_WXBITMAPBUTTONCOPYMYNOTES);
    EXPECT_EQ("text E", ClipboardText());

    ClickTab(3);
    Click(VelquorFrm::ID_WXBITMAPBUTTONCLEARMYNOTES);
    EXPECT_TRUE(g_notesPages[3]->IsEmpty());
    EXPECT_EQ("text E", g_notesPages[4]->GetValue());

    ClickTab(4);
    Click(VelquorFrm::ID_WXBITMAPBUTTONCLEARMYNOTES);
    EXPECT_TRUE(g_notesPages[4]->IsEmpty());
    EXPECT_EQ("text F", g_notesPages[5]->GetValue());
}
} // namespace
