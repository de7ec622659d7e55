// Placeholder: the reader is being written.
#include "shared/wxSirManager.h"

#include <wx/arrimpl.cpp>

WX_DEFINE_OBJARRAY(wxArraySirData);

wxSirManager::wxSirManager() : m_items(new wxArraySirData), m_count(0) {}
wxSirManager::~wxSirManager() { delete m_items; }
bool wxSirManager::LoadFromUrl(const wxString&) { return false; }
bool wxSirManager::LoadFromFile(const wxString&) { return false; }
bool wxSirManager::GetSirString(const wxString&, wxString&) { return false; }
bool wxSirManager::GetSirLong(const wxString&, long*) { return false; }
bool wxSirManager::GetSirDate(const wxString&, wxDateTime&) { return false; }
