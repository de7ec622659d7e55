// Placeholder: the registry is being written.
#include "shared/wxHotkey.h"

#include <wx/arrimpl.cpp>

WX_DEFINE_OBJARRAY(wxArrayHotKeyInfo);

int wxHotkey::ms_nextId = 0;
wxArrayHotKeyInfo wxHotkey::ms_hotkeys;

wxHotkey::wxHotkey() { ms_nextId = 20; }
int wxHotkey::NextHotkeyId() { return 0; }
int wxHotkey::AddHotkey(wxWindow*, int, int, wxObjectEventFunction) { return 0; }
void wxHotkey::RemoveAllHotkeys(wxWindow*, wxObjectEventFunction) {}
void wxHotkey::RemoveHotkey(wxWindow*, int, wxObjectEventFunction) {}
HotKeyInfo* wxHotkey::FindHotkeyInfo(int, int) { return nullptr; }
wxString wxHotkey::GetHotkeyKey(const wxString&) { return wxString(); }
int wxHotkey::GetHotkeyModifiers(const wxString&) { return 0; }
