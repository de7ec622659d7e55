// Alt+Q and the Snipple hotkeys: the road from a key press to a paste.
#include "app/VelquorFrm.h"

#include "platform/GlobalHotkeys.h"
#include "platform/KeySynthesizer.h"
#include "platform/PasteGate.h"
#include "shared/wxHotkey.h"
#include "store/ActiveDatabase.h"
#include "store/SnippleDatabase.h"

#include <wx/weakref.h>

namespace
{
const int kShowHotkeyId = 1;
const int kShowHotkeyKeyCode = 81; // Q

// The key is the low byte of the key code, as a character.
wxString PressedHotkeyText(const wxKeyEvent& event)
{
    return wxHotkey::HotkeyText(event.GetModifiers(), wxString(char(event.GetKeyCode() & 0xFF)));
}

} // namespace

void VelquorFrm::RegisterShowHotkey(bool unregister)
{
    if (unregister)
    {
        platform::UnregisterHotKey(this, kShowHotkeyId);
        Disconnect(kShowHotkeyId, wxEVT_HOTKEY, wxKeyEventHandler(VelquorFrm::OnShowHotkey));
        return;
    }
    platform::RegisterHotKey(this, kShowHotkeyId, wxMOD_ALT, kShowHotkeyKeyCode);
    Connect(kShowHotkeyId, wxEVT_HOTKEY, wxKeyEventHandler(VelquorFrm::OnShowHotkey));
}

void VelquorFrm::OnShowHotkey(wxKeyEvent& WXUNUSED(event))
{
    // A minimised window counts as one out of sight: it comes back.
    if (IsShownOnScreen() && !IsIconized())
        Show(false);
    else
        ShowRestored();
}

void VelquorFrm::OnSnippleHotkey(wxKeyEvent& event)
{
    if (g_hotkeyBusy)
    {
        event.Skip();
        return;
    }
    if (platform::PasteGate::MustWait())
    {
        // Replacing the clipboard now would paste this text in place of the
        // one the last Ctrl+V is about to fetch.
        wxWeakRef<VelquorFrm> self(this);
        wxKeyEvent press(event);
        platform::PasteGate::Queue(
            [self, press]() mutable
            {
                if (self)
                    self->OnSnippleHotkey(press);
            });
        event.Skip();
        return;
    }
    g_hotkeyBusy = true;

    SnippleDatabase* db = ActiveDatabase();
    bool found = false;
    wxString text;
    if (db && db->FindSnippleTextByHotkey(PressedHotkeyText(event), &found, &text) && found)
    {
        // X11 applications take "\n" as the line end; a pasted "\r" stays
        // in the target as a character of its own.
        CopyToClipboard(text);
        ReleaseModifierKeys();
        SendPasteKeys();
        platform::PasteGate::PasteSent();
    }

    g_hotkeyBusy = false;
    event.Skip();
}

// While the hotkey is held the X server keeps the keyboard grabbed for us,
// and synthetic keys would come back here; let go of it first.
void VelquorFrm::ReleaseModifierKeys()
{
    platform::ReleaseKeyboardGrab();
    platform::SynthesizeModifiersUp();
}

void VelquorFrm::SendPasteKeys()
{
    platform::ReleaseKeyboardGrab();
    platform::SynthesizePaste();
}
