/*
 * Checks the notes page colour button: a colour chosen in the dialog becomes the background of the
 * current notes page only, is saved as "#RRGGBB" on that page's MYNOTES row, and is repainted
 * behind text typed earlier, while a cancelled dialog changes nothing. ChooseColour answers the
 * modal colour dialog through its GTK widget, and WhitePixelsOnScreen counts white pixels in the
 * page as the X server shows it.
 */
#include "NotesFixture.h"

#include "support/EventPump.h"
#include "support/WxPrinters.h"

#include "app/VelquorFrm.h"

#include <wx/colordlg.h>
#include <wx/testing.h>

#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <cstdlib>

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
        // GdkRGBA channels run from 0 to 1, so 0xAB (171) becomes 171 / 255, about 0.671; alpha 1
        // is opaque.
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

// Pixels of the page's inside, read back from the X server, that are pure white.
int WhitePixelsOnScreen(wxWindow* page)
{
    // Trimming 6 pixels from each side leaves only the page's inside, without its border. A return
    // of -1 means the screen could not be read, which tells it apart from a count of 0.
    const wxRect rect = page->GetScreenRect().Deflate(6);
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y,
                                                 rect.width, rect.height);
    if (!shot)
        return -1;
    const int channels = gdk_pixbuf_get_n_channels(shot);
    const int stride = gdk_pixbuf_get_rowstride(shot);
    const guchar* pixels = gdk_pixbuf_get_pixels(shot);
    int white = 0;
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
        {
            // Rows are stride bytes apart, which may be more than width times channels; only the
            // first three channels are compared, so alpha is ignored.
            const guchar* p = pixels + y * stride + x * channels;
            white += p[0] == 255 && p[1] == 255 && p[2] == 255;
        }
    g_object_unref(shot);
    return white;
}

using NotesColourTest = NotesFixture;

TEST_F(NotesColourTest, ChosenColourReachesThePageAndAfterSaveAllTheRow)
{
    CreateFrameWithNotes({});
    ShowNotesPage(4);
    wxTEST_DIALOG(Click(VelquorFrm::ID_WXBITMAPBUTTONCOLOURMYNOTES),
                  ChooseColour(wxColour(0x12, 0xAB, 0xEF)));
    // Only the page shown gets the colour; its neighbour stays white.
    EXPECT_EQ(wxColour(0x12, 0xAB, 0xEF), g_notesPages[4]->GetBackgroundColour());
    EXPECT_EQ(*wxWHITE, g_notesPages[3]->GetBackgroundColour());

    Click(VelquorFrm::ID_WXBITMAPBUTTONSAVE);
    const std::vector<NoteRow> rows = ReadNotes();
    ASSERT_EQ(26u, rows.size());
    // Save writes the colour as upper-case hex: 0x12, 0xAB, 0xEF becomes "#12ABEF".
    EXPECT_EQ("#12ABEF", rows[4].colour);
    EXPECT_EQ("#FFFFFF", rows[3].colour);
}

TEST_F(NotesColourTest, CancelledDialogChangesNothing)
{
    // One stored note coloured #336699; after Cancel the page must still show 0x33, 0x66, 0x99.
    CreateFrameWithNotes({{"", "#336699"}});
    wxTEST_DIALOG(Click(VelquorFrm::ID_WXBITMAPBUTTONCOLOURMYNOTES),
                  wxExpectDismissableModal<wxColourDialog>(wxID_CANCEL));
    EXPECT_EQ(wxColour(0x33, 0x66, 0x99), g_notesPages[0]->GetBackgroundColour());
}
TEST_F(NotesColourTest, ANewColourFillsThePageBehindTextTypedBefore)
{
    VelquorFrm* frame = CreateFrameWithNotes({});
    frame->Show();
    frame->WxAuiNotebook1->SetSelection(1);
    ShowNotesPage(0);
    wxTextCtrl* page = g_notesPages[0];
    page->SetFocus();
    // Gives focus time to land, so that the typed keys reach the page.
    PumpEvents(300);
    ASSERT_EQ(0, std::system("xdotool type --delay 10 'typed before the colour' >/dev/null 2>&1"));
    ASSERT_EQ(0, std::system("xdotool key Return type --delay 10 'second line' >/dev/null 2>&1"));
    // Waits until both lines have arrived before the colour changes.
    ASSERT_TRUE(PumpUntil([&] { return page->GetValue().EndsWith("second line"); }));

    wxTEST_DIALOG(Click(VelquorFrm::ID_WXBITMAPBUTTONCOLOURMYNOTES),
                  ChooseColour(wxColour(0x40, 0x80, 0xC0)));
    PumpEvents(500);
    // After the repaint, no pure white pixel may be left behind the two lines of text.
    EXPECT_EQ(0, WhitePixelsOnScreen(page));
}
} // namespace
