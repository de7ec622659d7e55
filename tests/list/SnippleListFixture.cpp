#include "SnippleListFixture.h"

#include "app/VelquorFrm.h"
#include "shared/wxResourceManager.h"
#include "store/SnippleDatabase.h"

#include <wx/clipbrd.h>

VelquorFrm* SnippleListFixture::CreateFrameWith(const std::vector<SeedSnipple>& snipples)
{
    // Start-up opens the (new, empty) active file; the rows come after, so
    // that the list has its columns before it is filled.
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
    SnippleDatabase* db = PublishedDatabase();
    if (!db)
    {
        db = new SnippleDatabase(ActiveFilePath());
        wxResourceManager::Set("SQLDATABASE", db);
    }
    for (const SeedSnipple& snipple : snipples)
        db->InsertSnipple(snipple.title, snipple.hotkey, snipple.text);
    frame->LoadSnippleList();
    return frame;
}

