/*
 * Builds the main frame through the fixture and checks the list page's static layout. Each
 * control, found by id under the panel, must carry the expected name and tooltip. The panel must
 * be the notebook's first tab, and its sizers must hold the expected item counts, proportions and
 * borders.
 */
#include "support/FrameFixture.h"

#include "app/VelquorFrm.h"

#include <gtest/gtest.h>

namespace
{
struct ControlRow
{
    int id;
    const char* name;
    const char* tooltip;
};

using ListPageLayout = FrameFixture;

TEST_F(ListPageLayout, ControlsCarryTheirIdsNamesAndTooltips)
{
    VelquorFrm* frame = CreateFrame();
    const ControlRow rows[] = {
        {105, "WxBitmapButtonNewSnipple", "New Snipple"},
        {106, "WxBitmapButtonModify", "Modify Snipple"},
        {110, "staticLine", ""},
        {111, "WxBitmapButtonDelete", "Delete Snipple"},
        {66, "staticBitmap", ""},
        {68, "WxComboBoxLookup", ""},
        {102, "WxListCtrlVelquor", ""},
    };
    for (const ControlRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // FindWindow searches the panel and all its descendants. An id not found stops the test at
        // the assertion below, with the trace naming the row.
        wxWindow* control = frame->WxPanelVelquor->FindWindow(row.id);
        ASSERT_NE(nullptr, control);
        EXPECT_EQ(row.name, control->GetName());
        EXPECT_EQ(row.tooltip, control->GetToolTipText());
    }
    EXPECT_EQ(126, frame->WxPanelVelquor->GetId());
    EXPECT_EQ(frame->WxPanelVelquor, frame->WxAuiNotebook1->GetPage(0));
    EXPECT_EQ("Velquor", frame->WxAuiNotebook1->GetPageText(0));
    EXPECT_TRUE(frame->WxListCtrlVelquor->HasFlag(wxLC_REPORT));
    EXPECT_TRUE(frame->WxComboBoxLookup->HasFlag(wxCB_SORT));
    EXPECT_EQ(0u, frame->WxComboBoxLookup->GetCount());

    // The panel's vertical sizer holds the three rows; the list row stretches.
    wxSizer* page = frame->WxPanelVelquor->GetSizer();
    ASSERT_EQ(frame->m_listPageSizer, page);
    ASSERT_EQ(3u, page->GetItemCount());
    // With proportion 0 the first two rows keep their natural height, while the third, the list
    // row, has proportion 1 and takes all the spare height.
    EXPECT_EQ(0, page->GetItem(size_t(0))->GetProportion());
    EXPECT_EQ(0, page->GetItem(size_t(1))->GetProportion());
    EXPECT_EQ(1, page->GetItem(size_t(2))->GetProportion());
    EXPECT_EQ(5, page->GetItem(size_t(2))->GetBorder());
    EXPECT_EQ(4u, frame->m_listButtonSizer->GetItemCount());
    EXPECT_EQ(2, frame->m_lookupSizer->GetItem(frame->WxComboBoxLookup)->GetBorder());
    EXPECT_EQ(1, frame->m_lookupSizer->GetItem(frame->WxComboBoxLookup)->GetProportion());
}
} // namespace
