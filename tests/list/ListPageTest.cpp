#include "SnippleListFixture.h"
#include "support/EventPump.h"
#include "support/WxPrinters.h"
#include "support/XClient.h"

#include "app/VelquorFrm.h"
#include "shared/wxHotkey.h"
#include "store/SnippleDatabase.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>

namespace
{
using ListPage = SnippleListFixture;

int PictureOf(wxListCtrl* list, long row)
{
    wxListItem item;
    item.SetId(row);
    item.SetMask(wxLIST_MASK_IMAGE);
    list->GetItem(item);
    return item.GetImage();
}

std::vector<wxString> ComboItems(const wxItemContainerImmutable* box)
{
    std::vector<wxString> items;
    for (unsigned int i = 0; i < box->GetCount(); ++i)
        items.push_back(box->GetString(i));
    return items;
}

// The colour the screen shows in a row, right of its title: the rows are
// drawn from what the list hands out, so only the screen tells a stale row.
wxColour DrawnRowColour(wxListCtrl* list, long row)
{
    wxRect rect;
    if (!list->GetItemRect(row, rect))
        return wxNullColour;
    const int x = std::min(list->GetColumnWidth(0), list->GetClientSize().x) - 8;
    const wxPoint at = list->ClientToScreen(wxPoint(x, rect.y + rect.height / 2));
    Display* display = GDK_WINDOW_XDISPLAY(gtk_widget_get_window(list->GetHandle()));
    // Until the list has scrolled, the row may lie off the screen.
    const int screen = DefaultScreen(display);
    if (at.x < 0 || at.y < 0 || at.x >= DisplayWidth(display, screen) ||
        at.y >= DisplayHeight(display, screen))
        return wxNullColour;
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), at.x, at.y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return wxNullColour;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return wxColour((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
}

wxColour RowColour(long row)
{
    return row % 2 ? wxColour(192, 192, 192) : wxColour(255, 255, 255);
}

void ExpectAlternatingColours(wxListCtrl* list, long except = -1)
{
    const auto expected = [except](long row) { return row == except ? *wxRED : RowColour(row); };
    for (long i = 0; i < list->GetItemCount(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected(i), list->GetItemBackgroundColour(i));
    }
    if (!list->IsShownOnScreen())
        return;
    const long top = list->GetTopItem();
    const long end = std::min(long(list->GetItemCount()), top + list->GetCountPerPage());
    for (long i = top; i < end; ++i)
    {
        SCOPED_TRACE(i);
        // A chosen row is drawn in the selection's colour.
        if (list->GetItemState(i, wxLIST_STATE_SELECTED) == 0)
        {
            EXPECT_TRUE(PumpUntil([&] { return DrawnRowColour(list, i) == expected(i); }));
        }
    }
}

void Lookup(VelquorFrm* frame, const wxString& text)
{
    frame->WxComboBoxLookup->ChangeValue(text);
    wxCommandEvent event(wxEVT_TEXT, VelquorFrm::ID_WXCOMBOBOXLOOKUP);
    event.SetEventObject(frame->WxComboBoxLookup);
    event.SetString(text);
    frame->WxComboBoxLookup->GetEventHandler()->ProcessEvent(event);
}

void Click(VelquorFrm* frame, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(frame->FindWindow(id));
    frame->HandleWindowEvent(event);
}

const std::vector<SeedSnipple> kFour = {
    {"Greeting", "Ctrl+Alt+1", "Hello\nWorld"},
    {"address", "", "Main Street 1"},
    {"Modifiers only", "Ctrl+", "never"},
    {"Banner", "Shift+Alt+Z", ""},
};

TEST_F(ListPage, RowsCarryTitleHotkeyPictureAndUidInQueryOrder)
{
    VelquorFrm* frame = CreateFrameWith(kFour);
    wxListCtrl* list = frame->WxListCtrlVelquor;
    ASSERT_EQ(4, list->GetItemCount());
    EXPECT_EQ(4, frame->m_snippleCount);
    const int pictures[] = {1, 2, 1, 1};
    for (long i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(kFour[i].title, list->GetItemText(i, 0));
        EXPECT_EQ(kFour[i].hotkey, list->GetItemText(i, 1));
        list->SetItemState(i, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        EXPECT_EQ(i + 1, frame->m_selectedUid);
        EXPECT_EQ(pictures[i], PictureOf(list, i));
    }
    ExpectAlternatingColours(list);
    // Sorted in the box (without regard to case), query order in the list.
    EXPECT_EQ((std::vector<wxString>{"address", "Banner", "Greeting", "Modifiers only"}),
              ComboItems(frame->WxComboBoxLookup));
}

TEST_F(ListPage, LookupBoxSortsWithoutCaseAndKeepsEqualTitlesInListOrder)
{
    // The texts tell the equal titles apart in the list's order.
    VelquorFrm* frame = CreateFrameWith({{"beta", "", "1"},
                                         {"Alpha", "", "2"},
                                         {"BETA", "", "3"},
                                         {"_under", "", "4"},
                                         {"alpha", "", "5"},
                                         {"Beta", "", "6"},
                                         {L"\u00c4hre", "", "7"},
                                         {"Zulu", "", "8"},
                                         {"al", "", "9"}});
    // "_" lies between the capitals and the small letters: folded to small
    // letters it comes first.
    const std::vector<wxString> sorted = {"_under", "al",   "Alpha", "alpha",     "beta",
                                          "BETA",   "Beta", "Zulu",  L"\u00c4hre"};
    EXPECT_EQ(sorted, ComboItems(frame->WxComboBoxLookup));

    // The drop-down shows as many entries; a refill replaces them.
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    auto* popup = static_cast<wxVListBoxComboPopup*>(frame->WxComboBoxLookup->GetPopupControl());
    frame->WxComboBoxLookup->Popup();
    PumpEvents(100);
    EXPECT_EQ(sorted.size(), popup->wxVListBox::GetItemCount());
    frame->WxComboBoxLookup->Dismiss();
    ChangeFileAsAnotherProgram("DELETE FROM SNIPPLE WHERE uid > 2");
    frame->LoadSnippleList();
    EXPECT_EQ((std::vector<wxString>{"Alpha", "beta"}), ComboItems(frame->WxComboBoxLookup));
    EXPECT_EQ(2u, popup->wxVListBox::GetItemCount());
}

// The i-th of the 32 spellings of word in small letters and capitals.
wxString Spelling(const char* word, int i)
{
    wxString spelled(word);
    for (size_t c = 0; c < spelled.length(); ++c)
        if (i & (1 << c))
            spelled[c] = wxToupper(spelled[c]);
    return spelled;
}

TEST_F(ListPage, LookupBoxKeepsManyTitlesThatDifferOnlyInCaseInListOrder)
{
    // Enough of them that a sort which is not stable moves them about; the
    // spellings come in a scrambled order, two words interleaved.
    const auto spelling = [](int i) { return Spelling(i % 2 ? "lemon" : "grape", (i * 7) % 32); };
    VelquorFrm* frame = CreateFrameWith(64,
                                        [&](int i) {
                                            return SeedSnipple{spelling(i), "", "text"};
                                        });
    std::vector<wxString> expected;
    for (int i = 0; i < 64; i += 2)
        expected.push_back(spelling(i));
    for (int i = 1; i < 64; i += 2)
        expected.push_back(spelling(i));
    EXPECT_EQ(expected, ComboItems(frame->WxComboBoxLookup));
}

TEST_F(ListPage, EveryReloadRegistersTheHotkeysAgainFromTwenty)
{
    VelquorFrm* frame = CreateFrameWith(kFour);
    for (int reload = 0; reload < 2; ++reload)
    {
        SCOPED_TRACE(reload);
        ASSERT_EQ(3u, wxHotkey::ms_hotkeys.GetCount());
        const HotKeyInfo expected[] = {
            {20, wxMOD_CONTROL | wxMOD_ALT, '1'},
            {21, wxMOD_CONTROL, 0},
            {22, wxMOD_SHIFT | wxMOD_ALT, 'Z'},
        };
        for (size_t i = 0; i < 3; ++i)
        {
            EXPECT_EQ(expected[i].id, wxHotkey::ms_hotkeys[i].id);
            EXPECT_EQ(expected[i].modifiers, wxHotkey::ms_hotkeys[i].modifiers);
            EXPECT_EQ(expected[i].keycode, wxHotkey::ms_hotkeys[i].keycode);
        }
        EXPECT_EQ(4, frame->WxListCtrlVelquor->GetItemCount());
        frame->LoadSnippleList();
    }
}

TEST_F(ListPage, EmptyTableGivesEmptyListAndNoHotkeys)
{
    VelquorFrm* frame = CreateFrameWith({});
    EXPECT_EQ(0, frame->WxListCtrlVelquor->GetItemCount());
    EXPECT_EQ(0u, frame->WxComboBoxLookup->GetCount());
    EXPECT_EQ(0u, wxHotkey::ms_hotkeys.GetCount());
    EXPECT_EQ(0, frame->m_snippleCount);
}

TEST_F(ListPage, LookupHighlightsTheFirstTitleThatBeginsWithTheTextIgnoringCase)
{
    VelquorFrm* frame = CreateFrameWith({{"Alpha", "", "a"},
                                         {"beta one", "", "b"},
                                         {"Beta two", "", "c"},
                                         {"Gamma", "", "d"},
                                         {"", "", "e"},
                                         {"Del", "", "f"},
                                         {L"\u00dcnd so", "", "g"},
                                         {"Delta", "", "h"}});
    wxListCtrl* list = frame->WxListCtrlVelquor;
    // Shown, so that the colours drawn are checked as well.
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    Lookup(frame, "BETA");
    ExpectAlternatingColours(list, 1);
    Lookup(frame, "beta t");
    ExpectAlternatingColours(list, 2);
    Lookup(frame, "gam");
    ExpectAlternatingColours(list, 3);
    // A title shorter than the text, or empty, does not begin with it.
    Lookup(frame, "delt");
    ExpectAlternatingColours(list, 7);
    Lookup(frame, L"\u00dcnd");
    ExpectAlternatingColours(list, 6);
    Lookup(frame, "epsilon");
    ExpectAlternatingColours(list);
    // No text lights no row.
    Lookup(frame, "");
    ExpectAlternatingColours(list);
    // Highlighting neither selects the row nor changes the chosen uid.
    EXPECT_EQ(0, list->GetSelectedItemCount());
    EXPECT_EQ(0, frame->m_selectedUid);
    Lookup(frame, "alpha");
    frame->LoadSnippleList();
    ExpectAlternatingColours(list);
}

// Titles out of order, in three words of mixed case, as a large library has.
SeedSnipple ManyTitles(int i)
{
    static const char* const words[] = {"Beta", "alpha", "Gamma"};
    return {wxString::Format("%s %05d", words[i % 3], (i * 7919) % 10000), "", "text"};
}

long FirstRowBeginningWith(int count, const wxString& text)
{
    for (int i = 0; i < count; ++i)
        if (ManyTitles(i).title.Lower().StartsWith(text))
            return i;
    return -1;
}

// Keys typed through the X server reach the window that holds its focus.
void FocusLookupBox(VelquorFrm* frame, XClient& keyboard)
{
    GdkWindow* window = gtk_widget_get_window(frame->GetHandle());
    XSetInputFocus(keyboard.display(), GDK_WINDOW_XID(window), RevertToParent, CurrentTime);
    XClient::Sync(keyboard.display());
    frame->WxComboBoxLookup->SetFocus();
    PumpEvents(100);
}

TEST_F(ListPage, TypingInTheBoxFindsAndHighlightsARowOfALargeLibrary)
{
    const int count = 10000;
    VelquorFrm* frame = CreateFrameWith(count, ManyTitles);
    wxListCtrl* list = frame->WxListCtrlVelquor;
    ASSERT_EQ(count, list->GetItemCount());
    const std::vector<wxString> items = ComboItems(frame->WxComboBoxLookup);
    ASSERT_EQ(size_t(count), items.size());
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(),
                               [](const wxString& a, const wxString& b)
                               { return a.CmpNoCase(b) < 0; }));

    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    XClient keyboard;
    FocusLookupBox(frame, keyboard);
    for (const char* key : {"b", "e", "t", "a", "space", "0", "0", "4"})
        keyboard.Tap(key);
    const long found = FirstRowBeginningWith(count, "beta 004");
    ASSERT_LT(0, found);
    EXPECT_TRUE(PumpUntil([&] { return DrawnRowColour(list, found) == *wxRED; }));
    EXPECT_EQ("beta 004", frame->WxComboBoxLookup->GetValue());
    ExpectAlternatingColours(list, found);
    EXPECT_LE(list->GetTopItem(), found);
    EXPECT_GT(list->GetTopItem() + list->GetCountPerPage(), found);

    // The arrow key chooses an entry of the box's list; its row lights up.
    keyboard.Tap("Down");
    ASSERT_TRUE(PumpUntil([&] { return frame->WxComboBoxLookup->GetValue() != "beta 004"; }));
    const wxString chosen = frame->WxComboBoxLookup->GetValue();
    EXPECT_NE(items.end(), std::find(items.begin(), items.end(), chosen));
    const long lit = list->FindItem(-1, chosen);
    ExpectAlternatingColours(list, lit);
    // The row lit before is drawn again in its own colour.
    list->EnsureVisible(found);
    PumpEvents();
    ExpectAlternatingColours(list, lit);
}

TEST_F(ListPage, SelectingARowRemembersItsUid)
{
    VelquorFrm* frame = CreateFrameWith(kFour);
    wxListCtrl* list = frame->WxListCtrlVelquor;
    list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    PumpEvents();
    EXPECT_EQ(3, frame->m_selectedUid);
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    PumpEvents();
    EXPECT_EQ(1, frame->m_selectedUid);
}

TEST_F(ListPage, ActivationCopiesTheTextAsStoredAndHidesTheWindow)
{
    VelquorFrm* frame = CreateFrameWith(kFour);
    frame->Show();
    PumpUntil([&] { return frame->IsShownOnScreen(); });

    wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, VelquorFrm::ID_WXLISTCTRLVELQUOR);
    event.SetEventObject(frame->WxListCtrlVelquor);
    // As the list sends it: the row's index, no data.
    event.m_itemIndex = 0;
    event.m_item.SetId(0);
    frame->WxListCtrlVelquor->GetEventHandler()->ProcessEvent(event);

    EXPECT_EQ(1, frame->m_selectedUid);
    EXPECT_FALSE(frame->IsShown());
    EXPECT_EQ("Hello\nWorld", ClipboardText());
}

TEST_F(ListPage, AReloadShowsTheRowsAnewWithNoneSelectedOrLit)
{
    VelquorFrm* frame = CreateFrameWith(kFour);
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    wxListCtrl* list = frame->WxListCtrlVelquor;
    list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    Lookup(frame, "Gree");
    ExpectAlternatingColours(list, 0);

    // Another program takes the first row away: the rows move up by one.
    ChangeFileAsAnotherProgram("DELETE FROM SNIPPLE WHERE uid = 1");
    frame->LoadSnippleList();
    ASSERT_EQ(3, list->GetItemCount());
    EXPECT_EQ(0, list->GetSelectedItemCount());
    EXPECT_EQ("address", list->GetItemText(0));
    EXPECT_EQ("Shift+Alt+Z", list->GetItemText(2, 1));
    ExpectAlternatingColours(list);
    // The lookup finds the rows where they are now.
    Lookup(frame, "ban");
    ExpectAlternatingColours(list, 2);
    list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    EXPECT_EQ(4, frame->m_selectedUid);
}

TEST_F(ListPage, DeleteRemovesTheSelectedSnippleAndReloads)
{
    VelquorFrm* frame = CreateFrameWith(kFour);
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    // Before any selection, uid 0 deletes nothing and the list reloads,
    // which puts out a lookup's highlight and shows a change from outside.
    Lookup(frame, "addr");
    ExpectAlternatingColours(frame->WxListCtrlVelquor, 1);
    ChangeFileAsAnotherProgram("UPDATE SNIPPLE SET title = 'Address' WHERE uid = 2");
    Click(frame, VelquorFrm::ID_WXBITMAPBUTTONDELETE);
    EXPECT_EQ(4, frame->WxListCtrlVelquor->GetItemCount());
    EXPECT_EQ("Address", frame->WxListCtrlVelquor->GetItemText(1));
    ExpectAlternatingColours(frame->WxListCtrlVelquor);

    frame->m_selectedUid = 1;
    Click(frame, VelquorFrm::ID_WXBITMAPBUTTONDELETE);
    wxListCtrl* list = frame->WxListCtrlVelquor;
    ASSERT_EQ(3, list->GetItemCount());
    EXPECT_EQ("Address", list->GetItemText(0));
    EXPECT_EQ(3, frame->m_snippleCount);
    EXPECT_EQ(2u, wxHotkey::ms_hotkeys.GetCount());
    EXPECT_EQ(20, wxHotkey::ms_hotkeys[0].id);
    // The deleted row is not remembered as chosen.
    EXPECT_EQ(0, frame->m_selectedUid);
    ExpectAlternatingColours(list);
}
} // namespace
