// The tray icon's menu and handlers, driven in place: the menu as the library
// would build it, and its commands sent to the icon as the menu sends them.
#include "support/EventPump.h"
#include "support/FrameFixture.h"
#include "support/WxPrinters.h"

#include "app/TaskBarIcon.h"
#include "app/VelquorFrm.h"
#include "platform/WindowOpacity.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
class TrayMenuTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_icon = std::make_unique<TaskBarIcon>();
        m_icon->m_frame = CreateFrame();
    }

    void TearDown() override
    {
        m_icon.reset();
        FrameFixture::TearDown();
    }

    void SendMenuCommand(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(m_icon.get());
        m_icon->ProcessEvent(event);
        PumpEvents();
    }

    // Answers whether a handler took the event (true when none passed it on).
    bool SendTrayEvent(wxEventType type)
    {
        wxTaskBarIconEvent event(type, m_icon.get());
        return m_icon->ProcessEvent(event);
    }

    std::unique_ptr<TaskBarIcon> m_icon;
};

// What the menu shows, one line per item: "-" for a separator.
std::vector<wxString> MenuLines(const wxMenu& menu)
{
    std::vector<wxString> lines;
    for (const wxMenuItem* item : menu.GetMenuItems())
    {
        if (item->IsSeparator())
        {
            lines.push_back("-");
            continue;
        }
        EXPECT_EQ(wxITEM_NORMAL, item->GetKind()) << item->GetItemLabel();
        EXPECT_FALSE(item->IsCheckable());
        EXPECT_EQ("", item->GetHelp());
        EXPECT_FALSE(item->GetSubMenu());
        lines.push_back(wxString::Format("%d %s", item->GetId(), item->GetItemLabel()));
    }
    return lines;
}

TEST_F(TrayMenuTest, HasSixPlainItemsAndTwoSeparatorsInOrder)
{
    const std::vector<wxString> expected = {
        "10006 Show Velquor", "-", "10002 Visible 25%", "10003 Visible 50%", "10004 Visible 75%",
        "10005 Visible 100%", "-", "10001 Exit"};
    std::unique_ptr<wxMenu> menu(m_icon->CreatePopupMenu());
    ASSERT_TRUE(menu);
    EXPECT_EQ("", menu->GetTitle());
    EXPECT_EQ(expected, MenuLines(*menu));

    // The library deletes the menu once it closes; the next opening shows the
    // whole menu again, whatever became of the last one.
    menu->Delete(10001);
    menu.reset();
    std::unique_ptr<wxMenu> again(m_icon->CreatePopupMenu());
    ASSERT_TRUE(again);
    EXPECT_EQ(expected, MenuLines(*again));
}

TEST_F(TrayMenuTest, EachVisibleItemSetsTheAlphaAndTheSettingsChoiceWithoutItsHandler)
{
    VelquorFrm* frame = m_icon->m_frame;
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    int selectionEvents = 0;
    frame->WxComboBoxTransparencyRange->Bind(wxEVT_COMBOBOX,
                                             [&](wxCommandEvent& event)
                                             {
                                                 ++selectionEvents;
                                                 event.Skip();
                                             });

    const struct
    {
        int id;
        int alpha;
        const char* choice;
    } cases[] = {{10002, 63, "25% Opaque"},
                 {10003, 127, "50% Opaque"},
                 {10004, 191, "75% Opaque"},
                 {10005, 255, "100% Opaque"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        SendMenuCommand(c.id);
        EXPECT_EQ(c.alpha, platform::GetWindowOpacity(frame));
        EXPECT_EQ(c.choice, frame->WxComboBoxTransparencyRange->GetValue());
    }
    EXPECT_EQ(0, selectionEvents);
    EXPECT_TRUE(frame->IsShown());
}

TEST_F(TrayMenuTest, ShowAndTheLeftButtonShowTheHiddenWindowWhileTheRightButtonDoesNothing)
{
    VelquorFrm* frame = m_icon->m_frame;
    ASSERT_FALSE(frame->IsShown());

    // The right button's press must go on to the library, which opens the
    // menu from it (the process test clicks it); sending it here would open
    // the real menu.
    EXPECT_TRUE(SendTrayEvent(wxEVT_TASKBAR_RIGHT_DCLICK));
    PumpEvents();
    EXPECT_FALSE(frame->IsShown());

    const struct
    {
        const char* what;
        std::function<void()> send;
    } routes[] = {
        {"Show Velquor", [&] { SendMenuCommand(10006); }},
        {"left button down", [&] { SendTrayEvent(wxEVT_TASKBAR_LEFT_DOWN); }},
        {"left double click", [&] { SendTrayEvent(wxEVT_TASKBAR_LEFT_DCLICK); }},
    };
    for (const auto& route : routes)
    {
        SCOPED_TRACE(route.what);
        frame->Show(false);
        PumpEvents();
        route.send();
        EXPECT_TRUE(frame->IsShown());
        // A shown window stays as it is.
        const wxRect before = frame->GetRect();
        route.send();
        PumpEvents(50);
        EXPECT_TRUE(frame->IsShown());
        EXPECT_EQ(before, frame->GetRect());
    }
}
} // namespace
