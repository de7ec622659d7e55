// Settings that act on the shown window at once: stay on top, through the
// window manager, and the transparency, read back from the X server.
#include "SettingsTestSupport.h"
#include "support/XWindowState.h"

#include "support/EventPump.h"
#include "support/WxPrinters.h"

#include "app/BrowserLauncher.h"
#include "app/VelquorFrm.h"
#include "platform/WindowOpacity.h"

#include <gtest/gtest.h>

namespace
{
using WindowSettingsTest = FrameFixture;

TEST_F(WindowSettingsTest, StartsOnTopWhenTheSettingIsOnOrMissing)
{
    // -1 stands for no stored value, since only non-negative values are written. The first pass
    // checks the default and the second an explicit 1.
    for (long stored : {-1L, 1L})
    {
        SCOPED_TRACE(stored);
        if (stored >= 0)
            StoreSetting("ShowOnTop", stored);
        VelquorFrm* frame = CreateFrame();
        ShowAndWait(frame);
        EXPECT_TRUE(frame->WxCheckBoxStayOnTop->GetValue());
        // The manager answers the request on its own schedule, so the X state is polled rather
        // than read once.
        EXPECT_TRUE(PumpUntil([&] { return xstate::IsKeptAbove(frame); }));
        DestroyFrame();
    }
}

TEST_F(WindowSettingsTest, StoredOffStartsNotOnTopAndTheBoxSwitchesItAtOnce)
{
    StoreSetting("ShowOnTop", 0);
    VelquorFrm* frame = CreateFrame();
    ShowAndWait(frame);
    EXPECT_FALSE(frame->WxCheckBoxStayOnTop->GetValue());
    // Give the manager time to set the state, were it asked to.
    PumpEvents(300);
    EXPECT_FALSE(xstate::IsKeptAbove(frame));
    EXPECT_FALSE(frame->HasFlag(wxSTAY_ON_TOP));
    EXPECT_EQ(0, StoredSetting("ShowOnTop"));

    // Each click must change four things together: the box, the frame's wxSTAY_ON_TOP flag, the
    // manager's state and the stored setting.
    ClickCheckBox(frame->WxCheckBoxStayOnTop, true);
    PumpEvents(100);
    EXPECT_TRUE(xstate::IsKeptAbove(frame));
    EXPECT_TRUE(frame->HasFlag(wxSTAY_ON_TOP));
    EXPECT_EQ(1, StoredSetting("ShowOnTop"));

    ClickCheckBox(frame->WxCheckBoxStayOnTop, false);
    EXPECT_TRUE(PumpUntil([&] { return !xstate::IsKeptAbove(frame); }));
    EXPECT_FALSE(frame->HasFlag(wxSTAY_ON_TOP));
    EXPECT_EQ(0, StoredSetting("ShowOnTop"));

    // Turning it on again after an off shows the toggle can repeat, not just work once.
    ClickCheckBox(frame->WxCheckBoxStayOnTop, true);
    EXPECT_TRUE(PumpUntil([&] { return xstate::IsKeptAbove(frame); }));
}

TEST_F(WindowSettingsTest, EachChoiceSetsItsAlphaOnTheShownWindow)
{
    VelquorFrm* frame = CreateFrame();
    ShowAndWait(frame);
    EXPECT_EQ(0, frame->WxComboBoxTransparencyRange->GetSelection());
    EXPECT_EQ(255, xstate::OpacityProperty(frame));

    // Indexed by the combo box selection. Entry 0 is opaque at 255, and each later entry is 64
    // lower.
    const int alphas[] = {255, 191, 127, 63};
    // The order 2, 1, 3, 0 changes the alpha at every step, so a property left over from the
    // previous step cannot pass.
    for (int index : {2, 1, 3, 0})
    {
        SCOPED_TRACE(index);
        ChooseTransparency(frame->WxComboBoxTransparencyRange, index);
        // The frame reports its alpha at once, but the X property follows later, hence the poll
        // with a 2000 ms limit.
        EXPECT_EQ(alphas[index], platform::GetWindowOpacity(frame));
        EXPECT_TRUE(
            PumpUntil([&] { return xstate::OpacityProperty(frame) == alphas[index]; }, 2000))
            << xstate::OpacityProperty(frame);
    }

    // No selection counts as opaque.
    ChooseTransparency(frame->WxComboBoxTransparencyRange, 2);
    // wxNOT_FOUND comes right after index 2, so reading 255 proves a real change from 127.
    ChooseTransparency(frame->WxComboBoxTransparencyRange, wxNOT_FOUND);
    EXPECT_EQ(255, platform::GetWindowOpacity(frame));
}

TEST_F(WindowSettingsTest, TheNextStartIsOpaque)
{
    VelquorFrm* frame = CreateFrame();
    ShowAndWait(frame);
    ChooseTransparency(frame->WxComboBoxTransparencyRange, 2);
    ASSERT_EQ(127, platform::GetWindowOpacity(frame));
    DestroyFrame();

    // A fresh frame does not carry over the earlier choice. It starts on the first entry at 255,
    // both before and after it is shown.
    frame = CreateFrame();
    EXPECT_EQ("100% Opaque", frame->WxComboBoxTransparencyRange->GetValue());
    EXPECT_EQ(255, platform::GetWindowOpacity(frame));
    ShowAndWait(frame);
    EXPECT_EQ(255, xstate::OpacityProperty(frame));
}

// A window made transparent while it was still hidden keeps it when shown.
TEST_F(WindowSettingsTest, AnAlphaSetBeforeTheFirstShowHolds)
{
    VelquorFrm* frame = CreateFrame();
    frame->SetTransparent(63);
    ShowAndWait(frame);
    EXPECT_EQ(63, platform::GetWindowOpacity(frame));
    EXPECT_TRUE(PumpUntil([&] { return xstate::OpacityProperty(frame) == 63; }, 2000));
}

TEST_F(WindowSettingsTest, SelectionFollowsAnAlphaWithoutTouchingTheWindow)
{
    VelquorFrm* frame = CreateFrame();
    int selectedEvents = 0;
    // Counts combo box events. SetTransparencySelection must move the selection without firing
    // one, and must leave the 191 alpha set just below unchanged.
    frame->WxComboBoxTransparencyRange->Bind(wxEVT_COMBOBOX,
                                             [&](wxCommandEvent& event)
                                             {
                                                 ++selectedEvents;
                                                 event.Skip();
                                             });
    frame->SetTransparent(191);
    const struct
    {
        int alpha;
        int index;
    } cases[] = {{63, 3}, {127, 2}, {191, 1}, {255, 0}, {64, 0}, {128, 0}, {0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.alpha);
        // The selection is reset to 2 before each case, so a fallback to 0 shows up as a real
        // move.
        frame->WxComboBoxTransparencyRange->SetSelection(2);
        frame->SetTransparencySelection(c.alpha);
        PumpEvents();
        EXPECT_EQ(c.index, frame->WxComboBoxTransparencyRange->GetSelection());
    }
    EXPECT_EQ(0, selectedEvents);
    EXPECT_EQ(191, platform::GetWindowOpacity(frame));
}

// TearDown restores the default launcher before the base teardown, so the recording lambda, which
// captures the test's locals, is not left installed.
class CheckUpdatesTest : public FrameFixture
{
protected:
    void TearDown() override
    {
        SetBrowserLauncher(BrowserLaunchFunction());
        FrameFixture::TearDown();
    }
};

TEST_F(CheckUpdatesTest, HidesTheWindowThenOpensTheWebSiteEvenWhenNoBrowserStarts)
{
    VelquorFrm* frame = CreateFrame();
    frame->m_websiteAddress = "https://velquor.example/";
    ShowAndWait(frame);

    int launches = 0;
    bool shownAtLaunch = true;
    // The launcher records whether the frame was still shown and returns false, as when no browser
    // starts. Even so, the frame must end up hidden after exactly one launch.
    SetBrowserLauncher(
        [&](const wxString& url, int flags)
        {
            ++launches;
            shownAtLaunch = frame->IsShown();
            EXPECT_EQ("https://velquor.example/", url);
            EXPECT_EQ(0, flags);
            return false;
        });
    // The button event is delivered straight to the button's handler instead of simulating a
    // pointer click.
    wxCommandEvent click(wxEVT_BUTTON, VelquorFrm::ID_WXBUTTONVELQUORUPDATES);
    click.SetEventObject(frame->WxButtonVelquorUpdates);
    frame->WxButtonVelquorUpdates->HandleWindowEvent(click);
    PumpEvents(50);

    EXPECT_EQ(1, launches);
    EXPECT_FALSE(shownAtLaunch);
    EXPECT_FALSE(frame->IsShown());
}
} // namespace
