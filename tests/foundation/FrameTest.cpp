/*
 * Checks the main frame built by FrameFixture: its title, fixed size and window style flags, and
 * its four notebook pages with their captions and ids in order. It also checks the status bar's
 * id, and that showing the frame places it centred on the display's client area.
 */
#include "support/EventPump.h"
#include "support/FrameFixture.h"
#include "support/WxPrinters.h"

#include "app/VelquorFrm.h"

#include <gtest/gtest.h>

namespace
{
using FrameTest = FrameFixture;

TEST_F(FrameTest, BuildsTheWindowWithItsFourPagesInOrder)
{
    VelquorFrm* frame = CreateFrame();
    EXPECT_EQ("Velquor", frame->GetTitle());
    EXPECT_EQ(wxSize(390, 495), frame->GetSize());
    EXPECT_TRUE(frame->HasFlag(wxSTAY_ON_TOP));
    EXPECT_FALSE(frame->HasFlag(wxMINIMIZE_BOX));
    // The frame is created hidden; showing it is left to the caller.
    EXPECT_FALSE(frame->IsShown());

    wxAuiNotebook* notebook = frame->WxAuiNotebook1;
    ASSERT_EQ(4u, notebook->GetPageCount());
    const char* captions[] = {"Velquor", "Notes", "Settings", "About"};
    const int ids[] = {126, 180, 515, 564};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(captions[i], notebook->GetPageText(i));
        EXPECT_EQ(ids[i], notebook->GetPage(i)->GetId());
    }
    EXPECT_EQ(0, notebook->GetSelection());
    EXPECT_EQ(726, frame->GetStatusBar()->GetId());
}

TEST_F(FrameTest, IsCentredOnTheScreenWhenShown)
{
    VelquorFrm* frame = CreateFrame();
    frame->Show();
    // Show alone does not put the window on screen at once, so events are pumped until it is
    // mapped before its position is read.
    PumpUntil([&] { return frame->IsShownOnScreen(); });
    const wxRect screen = wxGetClientDisplayRect();
    const wxRect rect = frame->GetRect();
    // The expected left edge is the centring offset: on a 1920-wide client area starting at 0 with
    // the 390-wide frame, 0 + (1920 - 390) / 2 = 765.
    EXPECT_NEAR(screen.x + (screen.width - rect.width) / 2, rect.x, 40);
    EXPECT_NEAR(screen.y + (screen.height - rect.height) / 2, rect.y, 40);
}
} // namespace
