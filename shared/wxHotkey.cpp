#include "shared/wxHotkey.h"

#include "platform/GlobalHotkeys.h"

#include <wx/tokenzr.h>
#include <wx/window.h>

#include <wx/arrimpl.cpp>

WX_DEFINE_OBJARRAY(wxArrayHotKeyInfo);

int wxHotkey::ms_nextId = 0;
wxArrayHotKeyInfo wxHotkey::ms_hotkeys;

namespace
{
// The range of identifiers an application may give its own hotkeys.
const int kFirstUsableId = 11;
const int kLastUsableId = 0xBFFE;

int ModifierFlag(const wxString& token)
{
    if (token == "Shift")
        return wxMOD_SHIFT;
    if (token == "Ctrl")
        return wxMOD_CONTROL;
    if (token == "Alt")
        return wxMOD_ALT;
    return 0;
}
} // namespace

wxHotkey::wxHotkey()
{
    ms_nextId = 20;
}

int wxHotkey::NextHotkeyId()
{
    if (ms_nextId < kFirstUsableId || ms_nextId > kLastUsableId)
        return 0;
    return ms_nextId++;
}

int wxHotkey::AddHotkey(wxWindow* window, int modifiers, int keycode, wxObjectEventFunction handler)
{
    const int id = NextHotkeyId();
    // A refused combination (another client holds it) stays silently inert.
    platform::RegisterHotKey(window, id, modifiers, keycode);
    window->Connect(id, wxEVT_HOTKEY, handler);
    ms_hotkeys.Add(new HotKeyInfo{id, modifiers, keycode});
    return id;
}

void wxHotkey::RemoveAllHotkeys(wxWindow* window, wxObjectEventFunction handler)
{
    const size_t count = ms_hotkeys.GetCount();
    for (size_t i = 0; i < count; ++i)
    {
        const int id = ms_hotkeys[i].id;
        platform::UnregisterHotKey(window, id);
        window->Disconnect(id, wxEVT_HOTKEY, handler);
    }
    ms_hotkeys.Clear();
}

void wxHotkey::RemoveHotkey(wxWindow* window, int id, wxObjectEventFunction handler)
{
    platform::UnregisterHotKey(window, id);
    window->Disconnect(id, wxEVT_HOTKEY, handler);
}

HotKeyInfo* wxHotkey::FindHotkeyInfo(int modifiers, int keycode)
{
    for (size_t i = 0; i < ms_hotkeys.GetCount(); ++i)
    {
        HotKeyInfo& info = ms_hotkeys[i];
        if (info.modifiers == modifiers && info.keycode == keycode)
            return &info;
    }
    return nullptr;
}

wxString wxHotkey::GetHotkeyKey(const wxString& hotkey)
{
    wxStringTokenizer tokens(hotkey, "+", wxTOKEN_DEFAULT);
    while (tokens.HasMoreTokens())
    {
        const wxString token = tokens.GetNextToken();
        if (ModifierFlag(token) == 0)
            return token;
    }
    return wxString();
}

int wxHotkey::GetHotkeyModifiers(const wxString& hotkey)
{
    int flags = 0;
    wxStringTokenizer tokens(hotkey, "+", wxTOKEN_DEFAULT);
    while (tokens.HasMoreTokens())
        flags |= ModifierFlag(tokens.GetNextToken());
    return flags;
}
