#include "EditorHarness.h"

#include "support/EventPump.h"

#include <gtest/gtest.h>

namespace
{
TEST(EditorProbe, NewSnippleDeleteEnds1)
{
    PublishedDatabase db;
    const int result = RunEditor(0, [](SnippleEditorDlg* dialog) {
        EXPECT_EQ("", dialog->WxEditSnippleTitle->GetValue());
        Click(dialog->WxBitmapButtonDeleteSnipple);
    });
    EXPECT_EQ(1, result);
}
} // namespace
