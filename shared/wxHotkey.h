#pragma once

#include <wx/dynarray.h>
#include <wx/event.h>
#include <wx/string.h>

class wxWindow;

// One registered Snipple hotkey.
struct HotKeyInfo
{
    int id;
    int modifiers;
    int keycode;
};

WX_DECLARE_OBJARRAY(HotKeyInfo, wxArrayHotKeyInfo);

// Registry of the system-wide Snipple hotkeys. All state is class-wide; an
// instance exists so that its operations can be called, and constructing one
// restarts the identifiers at 20.
class wxHotkey
{
public:
    wxHotkey();

    int NextHotkeyId();
    int AddHotkey(wxWindow* window, int modifiers, int keycode, wxObjectEventFunction handler);
    void RemoveAllHotkeys(wxWindow* window, wxObjectEventFunction handler);
    void RemoveHotkey(wxWindow* window, int id, wxObjectEventFunction handler);
    HotKeyInfo* FindHotkeyInfo(int modifiers, int keycode);

    wxString GetHotkeyKey(const wxString& hotkey);
    int GetHotkeyModifiers(const wxString& hotkey);
    // True for a text as the editor writes it: "Shift+", "Ctrl+", "Alt+" in
    // this order for the modifiers it holds, then at most one key "A" to "Z"
    // or "0" to "9". Any other text is logged and must register no grab.
    bool IsRegistrableHotkey(const wxString& hotkey);
    // The hotkey text of a combination: "Shift+", "Ctrl+" and "Alt+" for the
    // flags it holds, in this order, then the key. What the editor stores is
    // what a press of that combination rebuilds.
    static wxString HotkeyText(int modifiers, const wxString& key);

    static int ms_nextId;
    static wxArrayHotKeyInfo ms_hotkeys;
};
