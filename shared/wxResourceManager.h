#pragma once

#include <wx/dynarray.h>
#include <wx/string.h>

// One entry of the named-object table: a normalised identifier and a borrowed
// pointer.
struct ResourceItem
{
    wxString id;
    void* object;
};

WX_DECLARE_OBJARRAY(ResourceItem, wxResourceTable);

// A process-wide table that lends shared objects by name. It never owns or
// frees the objects it holds.
class wxResourceManager
{
public:
    static void* Get(wxString id);
    static bool Set(wxString id, void* object);
    static bool Kill(wxString id);
    static void SetString(wxString id, const wxString& text);
    static void Cleanup();

    static wxResourceTable* ms_table;

private:
    static int FindIndex(const wxString& normalisedId);
};
