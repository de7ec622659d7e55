// A Snipple hotkey pressed on a real window over files as other tools leave
// them: the text pasted is the one of the row the list shows first.
#include "support/HotkeyPress.h"
#include "support/ClipboardText.h"
#include "support/EventPump.h"
#include "support/FrameFixture.h"
#include "support/WxPrinters.h"

#include "app/SnippleListCtrl.h"
#include "app/VelquorFrm.h"
#include "platform/GlobalHotkeys.h"
#include "platform/PasteGate.h"
#include "store/SnippleDatabase.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

namespace
{
class HotkeyPress : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        WaitUntilPressesAreTaken();
    }

    void RunOnActiveFile(const wxString& sql)
    {
        wxSQLite3Database other;
        other.Open(ActiveFilePath());
        other.ExecuteUpdate(sql);
        other.Close();
    }

    void Press(int modifiers, int keycode) { PressSnippleHotkey(m_frame, modifiers, keycode); }
};

// Another tool's table whose uid is a plain column: its rows come in the order
// they were written, not in uid order.
TEST_F(HotkeyPress, ADuplicateHotkeyPastesTheRowTheListShowsFirst)
{
    RunOnActiveFile("CREATE TABLE SNIPPLE(uid INTEGER, title TEXT, template BLOB, hotkey TEXT, "
                    "lastmodified DATE)");
    RunOnActiveFile("INSERT INTO SNIPPLE VALUES(5, 'Five', 'text of five', 'Ctrl+Alt+2', NULL)");
    RunOnActiveFile("INSERT INTO SNIPPLE VALUES(2, 'Two', 'text of two', 'Ctrl+Alt+2', NULL)");
    CreateFrame();
    ASSERT_EQ(2, m_frame->WxListCtrlVelquor->GetItemCount());
    ASSERT_EQ(5, m_frame->WxListCtrlVelquor->RowUid(0));

    Press(wxMOD_CONTROL | wxMOD_ALT, '2');
    EXPECT_EQ("text of five", ClipboardText());
}

// The clipboard serves bytes made once from the text; every character must
// survive that, in a text as large as a long letter.
TEST_F(HotkeyPress, ALargeTextBeyondAsciiReachesTheClipboardWhole)
{
    wxString large;
    while (large.length() < 100000)
        large += wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F"
                                    "e \xE2\x82\xAC \xF0\x9F\x99\x82 line\n");
    {
        SnippleDatabase db(ActiveFilePath());
        ASSERT_TRUE(db.InsertSnipple("Small", "Alt+1", wxString::FromUTF8("\xC3\xA9")));
        ASSERT_TRUE(db.InsertSnipple("Large", "Alt+2", large));
    }
    CreateFrame();

    Press(wxMOD_ALT, '1');
    EXPECT_EQ(wxString::FromUTF8("\xC3\xA9"), ClipboardText());
    PumpUntil([] { return !platform::PasteGate::MustWait(); }, 1000);
    Press(wxMOD_ALT, '2');
    const wxString pasted = ClipboardText();
    EXPECT_EQ(large.length(), pasted.length());
    EXPECT_TRUE(pasted == large);
}
} // namespace
