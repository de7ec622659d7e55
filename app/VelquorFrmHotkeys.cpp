// Alt+Q and the Snipple hotkeys: the road from a key press to a paste.
#include "app/VelquorFrm.h"

void VelquorFrm::RegisterShowHotkey(bool) {}
void VelquorFrm::OnShowHotkey(wxKeyEvent&) {}
void VelquorFrm::OnSnippleHotkey(wxKeyEvent& event) { event.Skip(); }
void VelquorFrm::ReleaseModifierKeys() {}
void VelquorFrm::SendPasteKeys() {}
wxString VelquorFrm::ConvertToCrLf(wxString& text)
{
    text.Replace("\n", "\r\n");
    return text;
}
