// Under a window manager the frame keeps its size while its client area
// shrinks by the manager's borders: the four main tabs must still show whole
// beside the window-list button, whichever of them is current.
#include "SettingsTestSupport.h"

#include "support/EventPump.h"

#include "app/VelquorFrm.h"

#include <wx/aui/auibook.h>

#include <gtest/gtest.h>

namespace
{
using MainTabsFitTest = FrameFixture;

wxAuiTabCtrl* TabStrip(wxAuiNotebook* notebook)
{
    for (wxWindow* child : notebook->GetChildren())
        if (auto* strip = dynamic_cast<wxAuiTabCtrl*>(child))
            return strip;
    return nullptr;
}

// The tab lies inside the strip and no button covers any part of it.
bool ShowsWhole(wxAuiTabCtrl* strip, int tab)
{
    const wxRect rect = strip->GetPage(tab).rect;
    if (rect.IsEmpty() || rect.GetRight() >= strip->GetClientSize().GetWidth())
        return false;
    wxAuiTabContainerButton* button = nullptr;
    for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x)
        if (strip->ButtonHitTest(x, rect.y + rect.height / 2, &button))
            return false;
    return true;
}

TEST_F(MainTabsFitTest, EveryTabShowsWholeWhicheverIsCurrent)
{
    VelquorFrm* frame = CreateFrame();
    ShowAndWait(frame);
    ASSERT_TRUE(PumpUntil([&] { return frame->GetClientSize().GetWidth() > 300; }));
    PumpEvents(200);
    EXPECT_LT(frame->GetClientSize().GetWidth(), 390) << "the manager's borders take room";
    wxAuiNotebook* notebook = frame->WxAuiNotebook1;
    wxAuiTabCtrl* strip = TabStrip(notebook);
    ASSERT_NE(nullptr, strip);
    for (int current = 0; current < 4; ++current)
    {
        notebook->SetSelection(current);
        PumpEvents(100);
        for (int tab = 0; tab < 4; ++tab)
            EXPECT_TRUE(ShowsWhole(strip, tab)) << notebook->GetPageText(tab) << " with "
                                                << notebook->GetPageText(current) << " current";
    }
}
} // namespace
