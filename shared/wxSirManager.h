#pragma once

#include <wx/datetime.h>
#include <wx/dynarray.h>
#include <wx/string.h>

// One keyed value of the support-information file.
struct SirData
{
    wxString key;
    wxString value;
};

WX_DECLARE_OBJARRAY(SirData, wxArraySirData);

// Reads the support-information document (root "sir", one element per key)
// and answers its values by key.
class wxSirManager
{
public:
    wxSirManager();
    ~wxSirManager();

    bool LoadFromUrl(const wxString& url);
    bool LoadFromFile(const wxString& path);
    bool GetSirString(const wxString& key, wxString& value);
    bool GetSirLong(const wxString& key, long* value);
    bool GetSirDate(const wxString& key, wxDateTime& value);

private:
    wxSirManager(const wxSirManager&) = delete;
    wxSirManager& operator=(const wxSirManager&) = delete;

    wxArraySirData* m_items;
    int m_count;
};
