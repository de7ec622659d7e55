// The window's pictures from the built-in archive; the second half of
// building the window.
#include "app/VelquorFrm.h"

#include "platform/PictureButton.h"
#include "shared/ArchiveImage.h"

namespace
{
wxImage LoadIcon(const wxString& name)
{
    return LoadArchiveImage("ResZip.zip", "ResZip/Icon/" + name + ".png");
}

// The compact padding lets the picture show whole in the button's fixed size.
void SetFittedPicture(wxBitmapButton* button, const wxImage& picture)
{
    button->SetBitmapLabel(wxBitmap(picture));
    platform::FitPictureInButton(button);
}

// Under a window manager the client area is narrower than the window, and
// with the current tab in bold the fourth tab ran under the window-list
// button. Every tab in one regular font a point smaller leaves it room.
void FitTabsInWindow(wxAuiNotebook* notebook)
{
    const wxFont font = notebook->GetFont();
    notebook->SetNormalFont(font);
    notebook->SetSelectedFont(font);
    notebook->SetMeasuringFont(font);
    // The tab strips draw with copies of the art, made when the art is set.
    notebook->SetArtProvider(notebook->GetArtProvider()->Clone());
}

void InsertListColumn(wxListCtrl* list, long column, const wxString& heading, int image, int width)
{
    wxListItem item;
    item.SetText(heading);
    item.SetAlign(wxLIST_FORMAT_LEFT);
    item.SetImage(image);
    item.SetWidth(width);
    list->InsertColumn(column, item);
}
} // namespace

void VelquorFrm::LoadImages()
{
    EnsureImageHandlers();

    WxStaticBitmapLogo->SetBitmap(
        wxBitmap(LoadArchiveImage("ResZip.zip", "ResZip/Logo/Velquor.png")));
    // Created smaller than the logo; its picture decides its size from now.
    WxStaticBitmapLogo->SetInitialSize();

    m_addImage = LoadIcon("Add");
    m_modifyImage = LoadIcon("Modify");
    m_deleteImage = LoadIcon("Delete");
    m_clearImage = LoadIcon("Clear");
    m_saveImage = LoadIcon("Save");
    m_copyImage = LoadIcon("Copy");
    m_lookupImage = LoadIcon("Lookup");
    m_snippleImage = LoadIcon("Snipple");
    m_hotkeyImage = LoadIcon("Hotkey");
    m_blankImage = LoadIcon("Blank");
    m_settingsImage = LoadIcon("Settings");
    m_velquorImage = LoadIcon("Velquor");
    m_myNotesImage = LoadIcon("MyNotes");
    m_aboutImage = LoadIcon("About");
    m_colourImage = LoadIcon("Colour");

    m_imageList = new wxImageList(16, 16, true, 1);
    m_imageList->Add(wxBitmap(m_snippleImage));
    m_imageList->Add(wxBitmap(m_hotkeyImage));
    m_imageList->Add(wxBitmap(m_blankImage));

    WxAuiNotebook1->SetPageBitmap(0, wxBitmap(m_velquorImage));
    WxAuiNotebook1->SetPageBitmap(1, wxBitmap(m_myNotesImage));
    WxAuiNotebook1->SetPageBitmap(2, wxBitmap(m_settingsImage));
    WxAuiNotebook1->SetPageBitmap(3, wxBitmap(m_aboutImage));
    FitTabsInWindow(WxAuiNotebook1);

    WxStaticBitmapLookup->SetBitmap(wxBitmap(m_lookupImage));

    SetFittedPicture(WxBitmapButtonNewSnipple, m_addImage);
    SetFittedPicture(WxBitmapButtonModify, m_modifyImage);
    SetFittedPicture(WxBitmapButtonDelete, m_deleteImage);
    SetFittedPicture(WxBitmapButtonSave, m_saveImage);
    SetFittedPicture(WxBitmapButtonCopyMyNotes, m_copyImage);
    SetFittedPicture(WxBitmapButtonClearMyNotes, m_clearImage);
    SetFittedPicture(WxBitmapButtonColourMyNotes, m_colourImage);

    m_printImage = LoadIcon("Print");
    SetFittedPicture(WxBitmapButtonNotesPrint, m_printImage);

    WxListCtrlVelquor->SetImageList(m_imageList, wxIMAGE_LIST_SMALL);

    m_notesPage = 0;
    CreateNotesPages();

    InsertListColumn(WxListCtrlVelquor, 0, "Snipple", 0, 250);
    InsertListColumn(WxListCtrlVelquor, 1, "Hotkey", 1, 100);

    FillAboutPage();
    WxAuiNotebook1->SetSelection(0);
}
