/*
 * Checks the frame's About tab and the pictures of the main window against values and images read
 * from the resource archive. SetUp registers the archive so that memory: URLs and LoadArchiveImage
 * can read from it. Licence reads one string entry of the support file directly, giving an
 * expected value that does not come through the frame. FillAboutPage builds the labels, status
 * text and mail link from the frame's name, version and address fields, and one test rewrites
 * those fields and calls it again. ShowsEntry compares a shown bitmap with its archive image pixel
 * by pixel.
 */
#include "support/EventPump.h"
#include "support/FrameFixture.h"
#include "support/WxPrinters.h"

#include "app/VelquorFrm.h"
#include "shared/ArchiveImage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
class AboutPageTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Registered after the base setup and before any CreateFrame, so the frame finds its
        // resources.
        RegisterResourceArchive();
    }

    wxString Licence() const
    {
        wxSirManager reader;
        // A memory: URL for the registered archive, with a zip: path to the support file inside
        // it.
        reader.LoadFromUrl("memory:ResZip.zip#zip:ResZip/Support/Velquor.sir");
        wxString text;
        reader.GetSirString("SIR0009", text);
        return text;
    }
};

TEST_F(AboutPageTest, ShowsTheSupportValuesInLabelsLinksAndStatusBar)
{
    VelquorFrm* frame = CreateFrame();
    const wxString name = wxString::FromUTF8("Velquor\u2122 Personal Edition");
    EXPECT_EQ(name, frame->m_programName);
    // Name and version are joined with one space, and the status bar's first field shows the same
    // text.
    EXPECT_EQ(name + " 1.0.0", frame->WxStaticTextProgramName->GetLabel());
    EXPECT_EQ(name + " 1.0.0", frame->WxStatusBar1->GetStatusText(0));
    EXPECT_EQ(wxString::FromUTF8("Copyright \u00a9 2026 Korvale"),
              frame->WxStaticTextCopyright->GetLabel());

    EXPECT_EQ("velquor@example.com", frame->WxHyperLinkCtrlEmailAddress->GetLabel());
    // The link's URL is the label with mailto: in front.
    EXPECT_EQ("mailto:velquor@example.com", frame->WxHyperLinkCtrlEmailAddress->GetURL());
    EXPECT_EQ("https://www.example.com/velquor/", frame->m_websiteAddress);
    EXPECT_EQ(frame->m_websiteAddress, frame->WxHyperLinkCtrlWebsiteAddress->GetLabel());
    EXPECT_EQ(frame->m_websiteAddress, frame->WxHyperLinkCtrlWebsiteAddress->GetURL());

    wxTextCtrl* licence = frame->WxEditAboutLicences;
    EXPECT_TRUE(licence->GetValue().StartsWith("MIT License\n")) << licence->GetValue();
    // The licence control holds exactly the string the archive holds.
    EXPECT_EQ(Licence(), licence->GetValue());
    EXPECT_FALSE(licence->IsEditable());
    EXPECT_TRUE(licence->IsMultiLine());
}

TEST_F(AboutPageTest, PageIsTheFourthTabWithItsVersionPage)
{
    VelquorFrm* frame = CreateFrame();
    wxAuiNotebook* about = frame->WxAuiNotebookAbout;
    EXPECT_EQ(564, about->GetId());
    // The About notebook is the fourth page, index 3, of the main notebook.
    EXPECT_EQ(about, frame->WxAuiNotebook1->GetPage(3));
    EXPECT_EQ("About", frame->WxAuiNotebook1->GetPageText(3));
    EXPECT_FALSE(about->HasFlag(wxAUI_NB_WINDOWLIST_BUTTON));
    ASSERT_EQ(1u, about->GetPageCount());
    EXPECT_EQ("Version", about->GetPageText(0));
    EXPECT_FALSE(about->GetPageBitmap(0).IsOk());
    EXPECT_EQ(566, about->GetPage(0)->GetId());

    const struct
    {
        int id;
        const char* name;
    } controls[] = {{549, "staticBitmap"},
                    {559, "WxStaticTextProgramName"},
                    {561, "WxStaticTextCopyright"},
                    {562, "WxHyperLinkCtrlEmailAddress"},
                    {563, "WxHyperLinkCtrlWebsiteAddress"},
                    {674, "WxEditAboutLicences"}};
    for (const auto& control : controls)
    {
        // FindWindow looks the id up among the panel's descendants, and the control's name is then
        // checked as well.
        wxWindow* window = frame->WxPanelVersion->FindWindow(control.id);
        ASSERT_NE(nullptr, window) << control.name;
        EXPECT_EQ(control.name, window->GetName());
    }
    EXPECT_EQ(wxColour(0, 0, 255), frame->WxStaticTextProgramName->GetForegroundColour());
    // The logo is 128 by 128, and the control's effective minimum size matches it.
    EXPECT_EQ(wxSize(128, 128), frame->WxStaticBitmapLogo->GetBitmap().GetSize());
    // The logo is not clipped to the smaller size the control was made with.
    EXPECT_EQ(wxSize(128, 128), frame->WxStaticBitmapLogo->GetEffectiveMinSize());
}

// Name and numbers come as read: an untrimmed name keeps its blank, and an
// unread support file leaves the start values.
TEST_F(AboutPageTest, FormatsNameAndVersionFromTheFieldsAsTheyAre)
{
    VelquorFrm* frame = CreateFrame();
    const struct
    {
        const char* name;
        int major, minor, release;
        const char* shown;
    } cases[] = {{"X", 1, 3, 0, "X 1.3.0"}, {"X ", 1, 3, 0, "X  1.3.0"}, {"", 0, 0, 0, " 0.0.0"}};
    for (const auto& row : cases)
    {
        frame->m_programName = row.name;
        frame->m_versionMajor = row.major;
        frame->m_versionMinor = row.minor;
        frame->m_versionRelease = row.release;
        frame->FillAboutPage();
        EXPECT_EQ(row.shown, frame->WxStaticTextProgramName->GetLabel());
        EXPECT_EQ(row.shown, frame->WxStatusBar1->GetStatusText(0));
    }
    frame->m_emailAddress = " a b@example.com";
    frame->FillAboutPage();
    // The address is not trimmed either; its leading blank follows mailto: unchanged.
    EXPECT_EQ("mailto: a b@example.com", frame->WxHyperLinkCtrlEmailAddress->GetURL());
}

// The control shows the archive entry's picture pixel for pixel; colours
// count where the picture is opaque, as the screen mixes the rest.
testing::AssertionResult ShowsEntry(const wxBitmap& shown, const char* entry)
{
    const wxImage stored = LoadArchiveImage("ResZip.zip", wxString("ResZip/") + entry);
    // A picture that failed to load fails the comparison at once, before any size is compared.
    if (!stored.IsOk() || !shown.IsOk())
        return testing::AssertionFailure() << "no picture";
    const wxImage image = shown.ConvertToImage();
    if (image.GetSize() != stored.GetSize())
        return testing::AssertionFailure()
               << "size " << image.GetWidth() << "x" << image.GetHeight();
    for (int y = 0; y < stored.GetHeight(); ++y)
        for (int x = 0; x < stored.GetWidth(); ++x)
        {
            // A missing alpha channel counts as fully opaque, 255.
            const int alpha = stored.HasAlpha() ? stored.GetAlpha(x, y) : 255;
            const int shownAlpha = image.HasAlpha() ? image.GetAlpha(x, y) : 255;
            // Colours are compared only where the stored pixel is fully opaque; anywhere else the
            // shown colour depends on the background.
            const bool colours = alpha < 255 || (image.GetRed(x, y) == stored.GetRed(x, y) &&
                                                 image.GetGreen(x, y) == stored.GetGreen(x, y) &&
                                                 image.GetBlue(x, y) == stored.GetBlue(x, y));
            // Alpha may differ by 1. Stored 128 against shown 129 passes whatever the colour,
            // while stored 255 against shown 254 passes only if red, green and blue match.
            if (std::abs(alpha - shownAlpha) > 1 || !colours)
                return testing::AssertionFailure() << "differs at " << x << "," << y;
        }
    return testing::AssertionSuccess();
}

TEST_F(AboutPageTest, WindowOpensOnTheListWithEveryPictureInPlace)
{
    VelquorFrm* frame = CreateFrame();
    wxAuiNotebook* notebook = frame->WxAuiNotebook1;
    // The window opens on the first page, the list.
    EXPECT_EQ(0, notebook->GetSelection());
    const struct
    {
        wxBitmap shown;
        const char* entry;
    } pictures[] = {
        {notebook->GetPageBitmap(0), "Icon/Velquor.png"},
        {notebook->GetPageBitmap(1), "Icon/MyNotes.png"},
        {notebook->GetPageBitmap(2), "Icon/Settings.png"},
        {notebook->GetPageBitmap(3), "Icon/About.png"},
        {frame->WxBitmapButtonNewSnipple->GetBitmapLabel(), "Icon/Add.png"},
        {frame->WxBitmapButtonModify->GetBitmapLabel(), "Icon/Modify.png"},
        {frame->WxBitmapButtonDelete->GetBitmapLabel(), "Icon/Delete.png"},
        {frame->WxBitmapButtonSave->GetBitmapLabel(), "Icon/Save.png"},
        {frame->WxBitmapButtonCopyMyNotes->GetBitmapLabel(), "Icon/Copy.png"},
        {frame->WxBitmapButtonClearMyNotes->GetBitmapLabel(), "Icon/Clear.png"},
        {frame->WxBitmapButtonColourMyNotes->GetBitmapLabel(), "Icon/Colour.png"},
        {frame->WxBitmapButtonNotesPrint->GetBitmapLabel(), "Icon/Print.png"},
        {frame->WxStaticBitmapLookup->GetBitmap(), "Icon/Lookup.png"},
        {frame->WxStaticBitmapLogo->GetBitmap(), "Logo/Velquor.png"},
        {frame->m_imageList->GetBitmap(0), "Icon/Snipple.png"},
        {frame->m_imageList->GetBitmap(1), "Icon/Hotkey.png"},
        {frame->m_imageList->GetBitmap(2), "Icon/Blank.png"},
    };
    // Streaming the entry name makes a failure say which picture differs.
    for (const auto& picture : pictures)
        EXPECT_TRUE(ShowsEntry(picture.shown, picture.entry)) << picture.entry;
    // The lookup picture is kept without an alpha channel.
    EXPECT_FALSE(frame->m_lookupImage.HasAlpha());
}

TEST_F(AboutPageTest, ListGetsItsImageListAndTwoColumns)
{
    VelquorFrm* frame = CreateFrame();
    wxListCtrl* list = frame->WxListCtrlVelquor;
    ASSERT_NE(nullptr, frame->m_imageList);
    EXPECT_EQ(frame->m_imageList, list->GetImageList(wxIMAGE_LIST_SMALL));
    // Three images are expected, and the first is checked to be 16 by 16.
    ASSERT_EQ(3, frame->m_imageList->GetImageCount());
    int width = 0, height = 0;
    frame->m_imageList->GetSize(0, width, height);
    EXPECT_EQ(16, width);
    EXPECT_EQ(16, height);

    ASSERT_EQ(2, list->GetColumnCount());
    const struct
    {
        const char* heading;
        int image;
        int width;
    } columns[] = {{"Snipple", 0, 250}, {"Hotkey", 1, 100}};
    for (int i = 0; i < 2; ++i)
    {
        wxListItem item;
        // The mask asks GetColumn to fill in text, image, format and width.
        item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_IMAGE | wxLIST_MASK_FORMAT | wxLIST_MASK_WIDTH);
        ASSERT_TRUE(list->GetColumn(i, item));
        EXPECT_EQ(columns[i].heading, item.GetText());
        EXPECT_EQ(columns[i].image, item.GetImage());
        EXPECT_EQ(wxLIST_FORMAT_LEFT, item.GetAlign());
        // The width is read with GetColumnWidth rather than from the item.
        EXPECT_EQ(columns[i].width, list->GetColumnWidth(i));
    }
}
} // namespace
