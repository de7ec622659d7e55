/*
 * Checks the notes panel built at start-up: the button sizer holds seven windows in a fixed order,
 * each a child of the notes panel with its expected id, name and tooltip, and the notes notebook
 * sits in the panel's sizer with proportion 1, wxEXPAND, a border of 5 and the given style bits.
 */
#include "support/FrameFixture.h"
#include "support/WxPrinters.h"

#include "app/VelquorFrm.h"

#include <gtest/gtest.h>

namespace
{
using NotesPageControlsTest = FrameFixture;

TEST_F(NotesPageControlsTest, ButtonRowHasItsIdsNamesAndTooltipsInOrder)
{
    VelquorFrm* frame = CreateFrame();
    struct Expected
    {
        wxWindow* control;
        int id;
        const char* name;
        const char* tip;
    };
    // Same order as the sizer's children; each item is compared with the entry at its own
    // position.
    const Expected row[] = {
        {frame->WxBitmapButtonColourMyNotes, 493, "WxBitmapButtonColourMyNotes", "Page Colour"},
        {frame->WxBitmapButtonNotesPrint, 716, "WxBitmapButtonNotesPrint", "Print"},
        {frame->WxStaticLineNotes1, 495, "staticLine", ""},
        {frame->WxBitmapButtonCopyMyNotes, 184, "WxBitmapButtonCopyMyNotes", "Copy All"},
        {frame->WxBitmapButtonClearMyNotes, 185, "WxBitmapButtonClearMyNotes", "Clear All"},
        {frame->WxStaticLineNotes2, 498, "staticLine", ""},
        {frame->WxBitmapButtonSave, 499, "WxBitmapButtonSave", "Save All"},
    };
    wxSizerItemList& items = frame->m_notesButtonSizer->GetChildren();
    // Asserting the size first keeps row[index++] within the seven entries.
    ASSERT_EQ(7u, items.size());
    size_t index = 0;
    for (wxSizerItem* item : items)
    {
        const Expected& expected = row[index++];
        SCOPED_TRACE(expected.name);
        ASSERT_NE(nullptr, expected.control);
        EXPECT_EQ(expected.control, item->GetWindow());
        EXPECT_EQ(frame->WxPanelNotes, expected.control->GetParent());
        EXPECT_EQ(expected.id, expected.control->GetId());
        EXPECT_EQ(expected.name, expected.control->GetName());
        EXPECT_EQ(expected.tip, expected.control->GetToolTipText());
    }
    // The first separator must stand vertically between the button groups.
    EXPECT_TRUE(frame->WxStaticLineNotes1->IsVertical());
}

TEST_F(NotesPageControlsTest, NotesNotebookFillsThePanelBelowTheRow)
{
    VelquorFrm* frame = CreateFrame();
    EXPECT_EQ(frame->m_notesPageSizer, frame->WxPanelNotes->GetSizer());
    wxAuiNotebook* notes = frame->WxAuiNotebookNotes;
    ASSERT_NE(nullptr, notes);
    EXPECT_EQ(496, notes->GetId());
    EXPECT_EQ(frame->WxPanelNotes, notes->GetParent());
    wxSizerItem* item = frame->m_notesPageSizer->GetItem(notes);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(1, item->GetProportion());
    EXPECT_TRUE(item->GetFlag() & wxEXPAND);
    EXPECT_EQ(5, item->GetBorder());
    // Masked compare: these style bits must all be set, and any others are ignored.
    EXPECT_EQ(0x80331L, notes->GetWindowStyleFlag() & 0x80331L);
}
} // namespace
