// The window's pictures from the built-in archive; the second half of
// building the window.
#include "app/VelquorFrm.h"

void VelquorFrm::LoadImages()
{
    CreateNotesPages();
    FillAboutPage();
    WxAuiNotebook1->SetSelection(0);
}
