/*
 * Drives the main window's list with real X input (row clicks with modifier keys held, and arrow
 * keys) for each case in kCases, then checks which Snipple the Modify and Delete buttons act on.
 * Perform runs one Step: it presses the held keys, clicks a row or taps a key, releases the keys
 * and pumps events. The test first gives the shown frame X input focus so that the faked keys
 * reach it. It then opens the editor under a modal hook that records the title it shows, deletes,
 * and compares the stored titles with the seed list minus the expected title.
 */
#include "SnippleListFixture.h"
#include "support/EventPump.h"
#include "support/XClient.h"

#include "app/VelquorFrm.h"
#include "editor/SnippleEditorDlg.h"
#include "store/SnippleDatabase.h"

// Before the X headers, whose macros clash with its names.
#include <wx/testing.h>
#include <wx/wxsqlite3.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace
{
// Seeded in this order, so list row 0 to 4 and uid 1 to 5 are apple pie to elderberry; every
// hotkey is empty.
const std::vector<SeedSnipple> kFruit = {
    {"apple pie", "", "a"}, {"banana", "", "b"},     {"cherry", "", "c"},
    {"date", "", "d"},      {"elderberry", "", "e"},
};

// One step of the user on the list: a click on a row, with the modifier keys
// held, or a key tapped with them.
struct Step
{
    // Keysym names, pressed before the click or tap and released after it.
    std::vector<std::string> held;
    long row;        // clicked, or -1
    std::string key; // tapped when no row is clicked
};

struct RangeCase
{
    const char* name;
    std::vector<Step> steps;
    wxString chosen; // the title Modify and Delete act on afterwards
};

// Worked case: in ShiftDownTwice, a plain click on row 0 chooses apple pie, then each Shift+Down
// extends the range by one row, to banana and then cherry, so cherry is what Modify and Delete act
// on.
const std::vector<RangeCase> kCases = {
    {"ShiftClickDownwards", {{{}, 1, ""}, {{"Shift_L"}, 3, ""}}, "date"},
    // The rows the range adds are 0 and 1; the anchor was chosen already.
    {"ShiftClickUpwards", {{{}, 2, ""}, {{"Shift_L"}, 0, ""}}, "banana"},
    {"ShiftDownTwice",
     {{{}, 0, ""}, {{"Shift_L"}, -1, "Down"}, {{"Shift_L"}, -1, "Down"}},
     "cherry"},
    // Shrinking a range selects nothing anew: the choice stays.
    {"ShiftUpShrinksTheRange",
     {{{}, 1, ""}, {{"Shift_L"}, -1, "Down"}, {{"Shift_L"}, -1, "Down"}, {{"Shift_L"}, -1, "Up"}},
     "date"},
    {"CtrlClick", {{{}, 4, ""}, {{"Control_L"}, 1, ""}}, "banana"},
    {"CtrlClickThenShiftClick",
     {{{}, 4, ""}, {{"Control_L"}, 0, ""}, {{"Shift_L"}, 2, ""}},
     "cherry"},
    {"PlainClickAndArrows", {{{}, 3, ""}, {{}, -1, "Up"}, {{}, -1, "Up"}}, "banana"},
};

// Lets gtest name a failing case by its name instead of dumping its bytes.
void PrintTo(const RangeCase& range, std::ostream* out)
{
    *out << range.name;
}

// Records the title the editor shows and closes it unchanged.
class EditorShown : public wxExpectModalBase<SnippleEditorDlg, EditorShown>
{
public:
    explicit EditorShown(wxString* title) : m_title(title) {}

protected:
    // The value returned here is what the dialog's ShowModal gives back to the Modify handler.
    int OnInvoked(SnippleEditorDlg* dialog) const override
    {
        *m_title = dialog->WxEditSnippleTitle->GetValue();
        return 0;
    }

private:
    // Not owned; the string must outlive the expectation that writes to it.
    wxString* m_title;
};

class ListRangeSelection : public SnippleListFixture, public testing::WithParamInterface<RangeCase>
{
protected:
    // GetItemRect gives client coordinates, so the point 30 pixels in and halfway down the row is
    // turned into screen coordinates for XTest. Screen -1 tells XTest to use the current screen,
    // and Sync makes the server take the press and release before the caller pumps events.
    void ClickRow(VelquorFrm* frame, long row)
    {
        wxListCtrl* list = frame->WxListCtrlVelquor;
        wxRect rect;
        ASSERT_TRUE(list->GetItemRect(row, rect));
        const wxPoint at = list->ClientToScreen(wxPoint(rect.x + 30, rect.y + rect.height / 2));
        Display* display = m_keyboard.display();
        XTestFakeMotionEvent(display, -1, at.x, at.y, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XClient::Sync(display);
    }

    // The held keys go down before the click or tap and come up after it, so the toolkit sees the
    // modifiers during the action; the 150 ms pump lets the selection settle before the next step.
    void Perform(VelquorFrm* frame, const Step& step)
    {
        m_keyboard.Press(step.held);
        if (step.row >= 0)
            ClickRow(frame, step.row);
        else
            m_keyboard.Tap(step.key);
        m_keyboard.Release(step.held);
        PumpEvents(150);
    }

    // Sends the button event straight to the frame instead of clicking, with the button found by
    // id as its source, then pumps whatever the handler queued.
    void ClickButton(VelquorFrm* frame, wxWindowID id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(frame->FindWindow(id));
        frame->HandleWindowEvent(event);
        PumpEvents();
    }

    // Reads the file through a connection of its own, in uid order, so the result lines up with
    // the seed order of kFruit.
    std::vector<wxString> StoredTitles()
    {
        std::vector<wxString> titles;
        wxSQLite3Database db;
        db.Open(ActiveFilePath());
        wxSQLite3ResultSet rows = db.ExecuteQuery("SELECT title FROM SNIPPLE ORDER BY uid");
        while (rows.NextRow())
            titles.push_back(rows.GetString(0));
        return titles;
    }

    XClient m_keyboard;
};

TEST_P(ListRangeSelection, ModifyAndDeleteActOnTheRowAFilledListWouldChoose)
{
    const RangeCase& range = GetParam();
    VelquorFrm* frame = CreateFrameWith(kFruit);
    frame->Show();
    // The frame must be on screen before it can take X input focus.
    ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    GdkWindow* window = gtk_widget_get_window(frame->GetHandle());
    XSetInputFocus(m_keyboard.display(), GDK_WINDOW_XID(window), RevertToParent, CurrentTime);
    XClient::Sync(m_keyboard.display());
    PumpEvents(150);

    for (const Step& step : range.steps)
        Perform(frame, step);

    // Declared outside the block so the expectation's pointer stays valid; the block ends the hook
    // before Delete runs.
    wxString shown;
    {
        EditorShown editor(&shown);
        wxTestingModalHook hook(__FILE__, __LINE__, __func__);
        hook.AddExpectation(editor);
        ClickButton(frame, VelquorFrm::ID_WXBITMAPBUTTONMODIFY);
        // Fails the test if the editor never opened.
        hook.CheckUnmetExpectations();
    }
    EXPECT_EQ(range.chosen, shown);

    ClickButton(frame, VelquorFrm::ID_WXBITMAPBUTTONDELETE);
    // For example, with chosen "date" this is apple pie, banana, cherry, elderberry.
    std::vector<wxString> expected;
    for (const SeedSnipple& fruit : kFruit)
        if (fruit.title != range.chosen)
            expected.push_back(fruit.title);
    EXPECT_EQ(expected, StoredTitles());
    // The list must have dropped the row too, not only the file.
    EXPECT_EQ(long(expected.size()), frame->WxListCtrlVelquor->GetItemCount());
}

// Each instance is named after its case, e.g.
// Steps/ListRangeSelection.ModifyAndDeleteActOnTheRowAFilledListWouldChoose/CtrlClick.
INSTANTIATE_TEST_SUITE_P(Steps, ListRangeSelection, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RangeCase>& info)
                         { return std::string(info.param.name); });
} // namespace
