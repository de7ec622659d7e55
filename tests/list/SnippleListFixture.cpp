#include "SnippleListFixture.h"

#include "app/VelquorFrm.h"
#include "shared/wxResourceManager.h"
#include "store/SnippleDatabase.h"

#include <wx/clipbrd.h>

VelquorFrm* SnippleListFixture::CreateFrameWith(const std::vector<SeedSnipple>& snipples)
{
    {
        SnippleDatabase seed(ActiveFilePath());
        for (const SeedSnipple& snipple : snipples)
            seed.InsertSnipple(snipple.title, snipple.hotkey, snipple.text);
        seed.CloseDatabase();
    }
    VelquorFrm* frame = CreateFrame();
    wxListCtrl* list = frame->WxListCtrlVelquor;
    if (list->GetColumnCount() == 0)
    {
        // The window's picture loader did not set the list up: do as it does.
        frame->m_imageList = new wxImageList(16, 16, true, 1);
        for (int i = 0; i < 3; ++i)
            frame->m_imageList->Add(wxBitmap(16, 16));
        list->SetImageList(frame->m_imageList, wxIMAGE_LIST_SMALL);
        list->InsertColumn(0, "Snipple", wxLIST_FORMAT_LEFT, 250);
        list->InsertColumn(1, "Hotkey", wxLIST_FORMAT_LEFT, 100);
    }
    if (!PublishedDatabase())
    {
        // Start-up did not open the active file: publish it as start-up would.
        wxResourceManager::Set("SQLDATABASE", new SnippleDatabase(ActiveFilePath()));
        frame->LoadSnippleList();
    }
    return frame;
}

wxString SnippleListFixture::ClipboardText()
{
    wxString text;
    if (!wxTheClipboard->Open())
        return "<clipboard not open>";
    wxTextDataObject data;
    if (wxTheClipboard->GetData(data))
        text = data.GetText();
    wxTheClipboard->Close();
    return text;
}
