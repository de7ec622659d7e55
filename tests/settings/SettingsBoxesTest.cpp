// The five settings: their boxes at start, their readers' defaults and the
// writes that each click makes.
#include "SettingsTestSupport.h"

#include "support/EventPump.h"
#include "support/WxPrinters.h"

#include "app/VelquorFrm.h"
#include "platform/RegistryKey.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <functional>

namespace
{
using SettingsBoxesTest = FrameFixture;

// One boolean setting: its value name under the product key, the default used when the value is
// missing, and member pointers to its check box and to the frame method that reads it.
struct Setting
{
    const char* value;
    bool defaultOn;
    wxCheckBox* VelquorFrm::*box;
    bool (VelquorFrm::*reader)();
};

// The five settings, in the order that the stored[] array of a later test follows. ShowOnTop,
// HideOnClose and EnableNotesURL default to on.
const Setting kSettings[] = {
    {"AutoStartUp", false, &VelquorFrm::WxCheckBoxShowOnStartup, &VelquorFrm::ReadAutoStartUp},
    {"StartMinimized", false, &VelquorFrm::WxCheckBoxMinimiseOnStartup,
     &VelquorFrm::ReadStartMinimized},
    {"ShowOnTop", true, &VelquorFrm::WxCheckBoxStayOnTop, &VelquorFrm::ReadShowOnTop},
    {"HideOnClose", true, &VelquorFrm::WxCheckBoxExitOnClose, &VelquorFrm::ReadHideOnClose},
    {"EnableNotesURL", true, &VelquorFrm::WxCheckBoxActivateNotesURL,
     &VelquorFrm::ReadEnableNotesURL},
};

// The sizes the boxes are made with are too small for GTK's check marks.
TEST_F(SettingsBoxesTest, EveryBoxShowsItsWholeLabel)
{
    VelquorFrm* frame = CreateFrame();
    frame->Show();
    // Selects page 2 and pumps events so its layout settles before the boxes are measured.
    frame->WxAuiNotebook1->SetSelection(2);
    PumpEvents(100);
    for (const Setting& setting : kSettings)
    {
        wxCheckBox* box = frame->*setting.box;
        SCOPED_TRACE(box->GetName());
        const wxSize shown = box->GetSize();
        const wxSize needed = box->GetBestSize();
        // A box narrower or shorter than its best size clips the label or the check mark.
        EXPECT_GE(shown.x, needed.x);
        EXPECT_GE(shown.y, needed.y);
    }
}

TEST_F(SettingsBoxesTest, FirstRunShowsTheDefaultsAndWritesNothing)
{
    VelquorFrm* frame = CreateFrame();
    for (const Setting& setting : kSettings)
    {
        SCOPED_TRACE(setting.value);
        EXPECT_EQ(setting.defaultOn, (frame->*setting.box)->GetValue());
        // -1 means the value is absent: building the frame and setting its boxes wrote nothing.
        EXPECT_EQ(-1, StoredSetting(setting.value));
        // A present key with the value missing: the default, and still no write.
        EXPECT_EQ(setting.defaultOn, (frame->*setting.reader)());
        EXPECT_EQ(-1, StoredSetting(setting.value));
    }
    // No autostart entry is written at start either.
    EXPECT_FALSE(wxFileExists(RegistryKey::AutostartEntryPath("Velquor")));
}

TEST_F(SettingsBoxesTest, WithoutTheProductKeyTheFirstReaderCreatesItWithItsDefault)
{
    VelquorFrm* frame = CreateFrame();
    for (const Setting& setting : kSettings)
    {
        SCOPED_TRACE(setting.value);
        // Removing the store file takes the whole product key away, so each reader in turn meets a
        // missing key.
        ASSERT_TRUE(wxRemoveFile(RegistryKey::StoreFilePath()));
        EXPECT_EQ(setting.defaultOn, (frame->*setting.reader)());
        EXPECT_TRUE(RegistryKey(ProductKey()).Exists());
        // The reader writes its default back as 1 or 0, e.g. 1 for ShowOnTop and 0 for
        // AutoStartUp.
        EXPECT_EQ(setting.defaultOn ? 1 : 0, StoredSetting(setting.value));
    }
}

TEST_F(SettingsBoxesTest, BoxesAtStartFollowTheStoredValuesAndAnyNonZeroIsOn)
{
    // Values other than 1 show that any non-zero reads as on, e.g. 5 for StartMinimized, and the
    // check below shows that loading the boxes never rewrites them as 1.
    const long stored[] = {2, 5, 0, 7, 0};
    for (size_t i = 0; i < WXSIZEOF(kSettings); ++i)
        StoreSetting(kSettings[i].value, stored[i]);

    VelquorFrm* frame = CreateFrame();
    for (size_t i = 0; i < WXSIZEOF(kSettings); ++i)
    {
        SCOPED_TRACE(kSettings[i].value);
        EXPECT_EQ(stored[i] != 0, (frame->*kSettings[i].box)->GetValue());
        EXPECT_EQ(stored[i] != 0, (frame->*kSettings[i].reader)());
        EXPECT_EQ(stored[i], StoredSetting(kSettings[i].value)) << "setting a box wrote";
    }
    EXPECT_FALSE(wxFileExists(RegistryKey::AutostartEntryPath("Velquor")));
    // ShowOnTop is stored off: the window starts off top as its box shows.
    EXPECT_FALSE(frame->HasFlag(wxSTAY_ON_TOP));
}

TEST_F(SettingsBoxesTest, EachClickWritesOneOrZero)
{
    VelquorFrm* frame = CreateFrame();
    for (const Setting& setting : kSettings)
    {
        SCOPED_TRACE(setting.value);
        wxCheckBox* box = frame->*setting.box;
        // The click goes through ClickCheckBox, so the frame's own handler makes the write,
        // storing exactly 1 when checked and 0 when unchecked.
        ClickCheckBox(box, true);
        EXPECT_EQ(1, StoredSetting(setting.value));
        EXPECT_TRUE((frame->*setting.reader)());
        ClickCheckBox(box, false);
        EXPECT_EQ(0, StoredSetting(setting.value));
        EXPECT_FALSE((frame->*setting.reader)());
    }
}

// Position of a child sizer among a sizer's direct items, or -1 when it is not one of them.
int IndexInSizer(wxSizer* sizer, wxSizer* child)
{
    for (size_t i = 0; i < sizer->GetItemCount(); ++i)
        if (sizer->GetItem(i)->GetSizer() == child)
            return static_cast<int>(i);
    return -1;
}

TEST_F(SettingsBoxesTest, ControlsOfTheTwoGroupsHaveTheirIdsNamesAndLabels)
{
    VelquorFrm* frame = CreateFrame();
    struct Control
    {
        wxWindow* window;
        int id;
        const char* name;
        const char* label;
    };
    // Ids, names and labels are compared exactly as the frame builds them, and every control must
    // sit directly on the settings panel.
    const Control controls[] = {
        {frame->WxCheckBoxShowOnStartup, 538, "WxCheckBoxShowOnStartup", "Show Velquor on startup"},
        {frame->WxCheckBoxMinimiseOnStartup, 717, "WxCheckBoxMinimiseOnStartup",
         "Minimise Velquor on startup"},
        {frame->WxCheckBoxStayOnTop, 727, "WxCheckBoxStayOnTop",
         "Show Velquor on above all other Windows"},
        {frame->WxCheckBoxExitOnClose, 635, "WxCheckBoxExitOnClose",
         "Hide Velquor on using \"Close\" [X] button"},
        {frame->WxCheckBoxActivateNotesURL, 719, "WxCheckBoxActivateNotesURL",
         "Activate URL in Notes as hyperlink"},
        {frame->WxStaticTextWindowTransparency, 736, "WxStaticTextWindowTransparency",
         "Window Transparency : "},
        {frame->WxButtonVelquorUpdates, 544, "WxButtonVelquorUpdates", "Check updates on internet"},
    };
    for (const Control& control : controls)
    {
        SCOPED_TRACE(control.name);
        ASSERT_TRUE(control.window);
        EXPECT_EQ(control.id, control.window->GetId());
        EXPECT_EQ(control.name, control.window->GetName());
        EXPECT_EQ(control.label, control.window->GetLabel());
        EXPECT_EQ(frame->WxPanelSettings, control.window->GetParent());
    }
    EXPECT_EQ(*wxBLUE, frame->WxButtonVelquorUpdates->GetForegroundColour());

    wxComboBox* range = frame->WxComboBoxTransparencyRange;
    EXPECT_EQ(737, range->GetId());
    EXPECT_TRUE(range->HasFlag(wxCB_READONLY));
    const char* choices[] = {"100% Opaque", "75% Opaque", "50% Opaque", "25% Opaque"};
    ASSERT_EQ(4u, range->GetCount());
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(choices[i], range->GetString(i));
    // The first choice is current at start.
    EXPECT_EQ("100% Opaque", range->GetValue());

    // The page: the database group (when built) first, then "General Settings",
    // then "Check Updates", last.
    wxSizer* page = frame->m_settingsPageSizer;
    const int settingsIndex = IndexInSizer(page, frame->m_settingsGroupSizer);
    ASSERT_NE(-1, settingsIndex);
    EXPECT_EQ(settingsIndex + 1, IndexInSizer(page, frame->m_updatesGroupSizer));
    // The updates group is the last item on the page, so nothing follows it.
    EXPECT_EQ(page->GetItemCount(), size_t(settingsIndex + 2));
    // The database group exists only in some builds, so its place is checked only when its sizer
    // pointer is set.
    if (frame->m_databaseGroupSizer)
    {
        EXPECT_EQ(settingsIndex - 1, IndexInSizer(page, frame->m_databaseGroupSizer));
    }
    EXPECT_EQ("General Settings", frame->m_settingsGroupSizer->GetStaticBox()->GetLabel());
    EXPECT_EQ("Check Updates", frame->m_updatesGroupSizer->GetStaticBox()->GetLabel());
    EXPECT_EQ(wxVERTICAL, frame->m_settingsGroupSizer->GetOrientation());
    EXPECT_EQ(wxHORIZONTAL, frame->m_updatesGroupSizer->GetOrientation());
    // Six items in the general group, with the transparency row's sizer sixth, at index 5.
    EXPECT_EQ(6u, frame->m_settingsGroupSizer->GetItemCount());
    EXPECT_EQ(frame->m_transparencySizer,
              frame->m_settingsGroupSizer->GetItem(size_t(5))->GetSizer());
}
} // namespace
