#include "NotesFixture.h"

#include "support/EventPump.h"
#include "support/WxPrinters.h"

#include "app/VelquorFrm.h"

#include <wx/colordlg.h>
#include <wx/testing.h>

#include <gtk/gtk.h>

#include <gtest/gtest.h>

namespace
{
// Picks a colour in the dialog as a person would: through the GTK colour
// chooser itself, since the dialog reads its result back from there.
class ChooseColour : public wxExpectModalBase<wxColourDialog, ChooseColour>
{
public:
    explicit ChooseColour(const wxColour& colour) : m_colour(colour) {}

protected:
    int OnInvoked(wxColourDialog* dialog) const override
    {
        GdkRGBA rgba = {m_colour.Red() / 255.0, m_colour.Green() / 255.0,
                        m_colour.Blue() / 255.0, 1.0};
        gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(dialog->GetHandle()), &rgba);
        return wxID_OK;
    }

private:
    wxColour m_colour;
};

using NotesColourTest = NotesFixture;

TEST_F(NotesColourTest, ChosenColourReachesThePageAndAfterSaveAllTheRow)
{
    CreateFrameWithNotes({});
    ShowNotesPage(4);
    wxTEST_DIALOG(Click(VelquorFrm::ID_WXBITMAPBUTTONCOLOURMYNOTES),
                  ChooseColour(wxColour(0x12, 0xAB, 0xEF)));
    EXPECT_EQ(wxColour(0x12, 0xAB, 0xEF), g_notesPages[4]->GetBackgroundColour());
    EXPECT_EQ(*wxWHITE, g_notesPages[3]->GetBackgroundColour());

    Click(VelquorFrm::ID_WXBITMAPBUTTONSAVE);
    const std::vector<NoteRow> rows = ReadNotes();
    ASSERT_EQ(26u, rows.size());
    EXPECT_EQ("#12ABEF", rows[4].colour);
    EXPECT_EQ("#FFFFFF", rows[3].colour);
}

TEST_F(NotesColourTest, CancelledDialogChangesNothing)
{
    CreateFrameWithNotes({{"", "#336699"}});
    wxTEST_DIALOG(Click(VelquorFrm::ID_WXBITMAPBUTTONCOLOURMYNOTES),
                  wxExpectDismissableModal<wxColourDialog>(wxID_CANCEL));
    EXPECT_EQ(wxColour(0x33, 0x66, 0x99), g_notesPages[0]->GetBackgroundColour());
}
} // namespace
