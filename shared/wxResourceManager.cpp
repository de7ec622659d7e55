/*
 * Keeps a process-wide list of name and pointer pairs in ms_table: Set adds or repoints an entry,
 * Get lends the pointer, Kill drops the entry, and Cleanup deletes the list. Names are trimmed on
 * the right and lowercased before every lookup, so "Foo " and "foo" are one entry while " foo" is
 * another.
 */
#include "shared/wxResourceManager.h"

#include <wx/arrimpl.cpp>
#include <wx/log.h>

#include <cstring>

WX_DEFINE_OBJARRAY(wxResourceTable);

wxResourceTable* wxResourceManager::ms_table = nullptr;

namespace
{
// Trims the right end; false (after logging emptyMessage) when nothing is left.
bool Normalise(wxString& id, const char* emptyMessage)
{
    // Trimming comes before the empty test, so a name of blanks alone is refused like an empty
    // one.
    id.Trim(true);
    if (id.empty())
    {
        wxLogError(emptyMessage);
        return false;
    }
    id.MakeLower();
    return true;
}
} // namespace

int wxResourceManager::FindIndex(const wxString& normalisedId)
{
    const size_t count = ms_table->GetCount();
    for (size_t i = 0; i < count; ++i)
    {
        const wxString& id = ms_table->Item(i).id;
        // The length test is a cheap first check before the texts are compared.
        if (id.length() == normalisedId.length() && id == normalisedId)
            return static_cast<int>(i);
    }
    return wxNOT_FOUND;
}

void* wxResourceManager::Get(wxString id)
{
    if (!Normalise(id, "Trying to get empty ID!"))
        return nullptr;
    const int index = FindIndex(id);
    if (index == wxNOT_FOUND)
    {
        wxLogError("Trying to get an unknown ID!");
        return nullptr;
    }
    return ms_table->Item(index).object;
}

bool wxResourceManager::Set(wxString id, void* object)
{
    if (!Normalise(id, "Trying to set empty ID!"))
        return false;
    const int index = FindIndex(id);
    if (index != wxNOT_FOUND)
        ms_table->Item(index).object = object;
    else
        ms_table->Add(new ResourceItem{id, object});
    return true;
}

bool wxResourceManager::Kill(wxString id)
{
    // The empty-identifier text says "get": that is the message users know.
    if (!Normalise(id, "Trying to get empty ID!"))
        return false;
    const int index = FindIndex(id);
    if (index == wxNOT_FOUND)
    {
        wxLogError("Trying to kill an unknown ID!");
        return false;
    }
    // Only the entry goes; the object it pointed to is left as it is.
    ms_table->RemoveAt(index);
    return true;
}

void wxResourceManager::SetString(wxString id, const wxString& text)
{
    // The buffer belongs to nobody afterwards, like every object in the table.
    const size_t length = text.length();
    wchar_t* buffer = new wchar_t[length + 1];
    // length + 1 copies the terminating zero as well.
    std::memcpy(buffer, text.wc_str(), (length + 1) * sizeof(wchar_t));
    Set(id, buffer);
}

void wxResourceManager::Cleanup()
{
    // A second call finds ms_table null and returns.
    if (!ms_table)
        return;
    ms_table->Clear();
    delete ms_table;
    ms_table = nullptr;
}
