/*
 * Keeps the program's own list of hotkeys (id, modifiers, key) beside the platform grabs:
 * AddHotkey takes a fresh id, asks platform::RegisterHotKey for the grab and connects the window's
 * handler to that id, and the remove functions undo both. The text helpers take apart and rebuild
 * texts such as "Ctrl+Alt+Q", and IsRegistrableHotkey decides which stored texts may reach a grab
 * at all.
 */
#include "shared/wxHotkey.h"

#include "platform/GlobalHotkeys.h"
#include "platform/NoteOnce.h"

#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/window.h>

#include <wx/arrimpl.cpp>

WX_DEFINE_OBJARRAY(wxArrayHotKeyInfo);

// Until a wxHotkey is constructed the counter is 0, below the usable range, so NextHotkeyId hands
// out 0.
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

bool IsHotkeyKey(const wxString& key)
{
    if (key.length() != 1)
        return false;
    const wxUniChar c = key[0];
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Taken apart with the same rules as the other text operations, a text such
// as "ctrl+A" would grab the bare key "c" from the whole desktop.
bool IsEditorText(const wxString& hotkey)
{
    wxString rest = hotkey;
    // Each modifier is stripped at most once and only in this order: "Alt+Ctrl+Q" loses only
    // "Alt+", leaves "Ctrl+Q" and is refused.
    for (const char* modifier : {"Shift+", "Ctrl+", "Alt+"})
    {
        wxString after;
        if (rest.StartsWith(modifier, &after))
            rest = after;
    }
    // Modifiers alone are stored after the user confirmed it.
    if (rest.empty())
        return !hotkey.empty();
    return IsHotkeyKey(rest);
}
} // namespace

wxHotkey::wxHotkey()
{
    ms_nextId = 20;
}

int wxHotkey::NextHotkeyId()
{
    // Out of range gives 0 without moving the counter, so once past the top every later call gives
    // 0; after construction the calls give 20, 21, 22 and so on.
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

// Every listed id is unregistered from this one window, then the whole list is emptied.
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

// Only this id is released; its entry stays in ms_hotkeys, where FindHotkeyInfo still finds it.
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
        // The first match wins; the pointer lives inside ms_hotkeys and holds only until the array
        // changes.
        if (info.modifiers == modifiers && info.keycode == keycode)
            return &info;
    }
    return nullptr;
}

wxString wxHotkey::GetHotkeyKey(const wxString& hotkey)
{
    // The first token that is not exactly "Shift", "Ctrl" or "Alt" is the key: "Ctrl+Alt+Q" gives
    // "Q", and "Ctrl+Alt" gives an empty text.
    wxStringTokenizer tokens(hotkey, "+", wxTOKEN_DEFAULT);
    while (tokens.HasMoreTokens())
    {
        const wxString token = tokens.GetNextToken();
        if (ModifierFlag(token) == 0)
            return token;
    }
    return wxString();
}

bool wxHotkey::IsRegistrableHotkey(const wxString& hotkey)
{
    if (IsEditorText(hotkey))
        return true;
    platform::NoteOnce(wxString::Format(
        "The hotkey text \"%s\" is not one the editor writes: it is not registered.", hotkey));
    return false;
}

int wxHotkey::GetHotkeyModifiers(const wxString& hotkey)
{
    int flags = 0;
    wxStringTokenizer tokens(hotkey, "+", wxTOKEN_DEFAULT);
    // Unknown tokens add nothing and a repeated modifier changes nothing.
    while (tokens.HasMoreTokens())
        flags |= ModifierFlag(tokens.GetNextToken());
    return flags;
}

wxString wxHotkey::HotkeyText(int modifiers, const wxString& key)
{
    wxString text;
    if (modifiers & wxMOD_SHIFT)
        text += "Shift+";
    if (modifiers & wxMOD_CONTROL)
        text += "Ctrl+";
    if (modifiers & wxMOD_ALT)
        text += "Alt+";
    return text + key;
}
