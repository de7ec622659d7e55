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
// Picks a colour in the dialog as a person would: through its GTK widget,
// since the dialog reads its result back from there and overwrites any
// colour data set from outside.
class ChooseColour : public wxExpectModalBase<wxColourDialog, ChooseColour>
{
public:
    explicit ChooseColour(const wxColour& colour) : m_colour(colour) {}

protected:
    int OnInvoked(wxColourDialog* dialog) const override
    {
        GdkRGBA rgba = {m_colour.Red() / 255.0, m_colour.Green() / 255.0, m_colour.Blue() / 255.0,
                        1.0};
        // wxGTK builds this dialog on the old colour selection widget.
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        GtkWidget* selection = gtk_color_selection_dialog_get_color_selection(
            GTK_COLOR_SELECTION_DIALOG(dialog->GetHandle()));
        gtk_color_selection_set_current_rgba(GTK_COLOR_SELECTION(selection), &rgba);
        G_GNUC_END_IGNORE_DEPRECATIONS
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
