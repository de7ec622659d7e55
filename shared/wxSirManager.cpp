#include "shared/wxSirManager.h"

#include <wx/arrimpl.cpp>
#include <wx/filesys.h>
#include <wx/xml/xml.h>

#include <cerrno>
#include <cwchar>
#include <memory>

WX_DEFINE_OBJARRAY(wxArraySirData);

namespace
{
// A document that failed to parse has no root; a foreign one has another
// name. Either way the records of the last good load stay.
bool TakeRecords(const wxXmlDocument& document, wxArraySirData& items, int& count)
{
    const wxXmlNode* root = document.GetRoot();
    if (!root || root->GetName() != "sir")
        return false;

    items.Clear();
    for (const wxXmlNode* node = root->GetChildren(); node; node = node->GetNext())
    {
        SirData* record = new SirData;
        record->key = node->GetName();
        record->value = node->GetNodeContent();
        items.Add(record);
    }
    count = static_cast<int>(items.GetCount());
    return true;
}

const SirData* FindRecord(const wxArraySirData& items, int count, const wxString& key)
{
    for (int i = 0; i < count; ++i)
    {
        if (items[i].key == key)
            return &items[i];
    }
    return nullptr;
}

// Base 10 like wcstol: blanks and a sign may lead. A number followed by other
// characters is stored but answers false; text that does not start with a
// number, or a number out of range, leaves the value alone.
bool ReadLong(const wxString& text, long* value)
{
    const wxWCharBuffer buffer = text.wc_str();
    const wchar_t* start = buffer.data();
    wchar_t* end = nullptr;
    errno = 0;
    const long number = std::wcstol(start, &end, 10);
    if (end == start || errno == ERANGE)
        return false;
    *value = number;
    return *end == L'\0';
}
} // namespace

wxSirManager::wxSirManager() : m_items(new wxArraySirData), m_count(0) {}

wxSirManager::~wxSirManager()
{
    delete m_items;
}

bool wxSirManager::LoadFromUrl(const wxString& url)
{
    wxFileSystem fileSystem;
    std::unique_ptr<wxFSFile> file(fileSystem.OpenFile(url, wxFS_READ));
    if (!file)
        return false;
    wxXmlDocument document;
    document.Load(*file->GetStream(), "UTF-8");
    return TakeRecords(document, *m_items, m_count);
}

bool wxSirManager::LoadFromFile(const wxString& path)
{
    if (path.empty())
        return false;
    wxXmlDocument document;
    document.Load(path, "UTF-8");
    return TakeRecords(document, *m_items, m_count);
}

bool wxSirManager::GetSirString(const wxString& key, wxString& value)
{
    const SirData* record = FindRecord(*m_items, m_count, key);
    if (!record)
        return false;
    value = record->value;
    return true;
}

bool wxSirManager::GetSirLong(const wxString& key, long* value)
{
    const SirData* record = FindRecord(*m_items, m_count, key);
    if (!record)
        return false;
    wxString text = record->value;
    return ReadLong(text.Trim(true), value);
}

bool wxSirManager::GetSirDate(const wxString& key, wxDateTime& value)
{
    const SirData* record = FindRecord(*m_items, m_count, key);
    if (!record)
        return false;
    wxString text = record->value;
    return value.ParseDate(text.Trim(true));
}
