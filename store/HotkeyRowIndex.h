#pragma once

#include <wx/longlong.h>
#include <wx/string.h>

#include <map>

// How far a file has changed: SQLite's data version moves with every commit
// of another connection, the change count with every row this connection
// wrote. While both stay, what was read from the file still holds.
struct FileStamp
{
    int dataVersion;
    int ownChanges;

    bool operator==(const FileStamp& other) const
    {
        return dataVersion == other.dataVersion && ownChanges == other.ownChanges;
    }
};

// The rowid of the first Snipple, in the list's order, that carries each
// hotkey text, as the file was at one stamp. It spares a press the walk over
// every row of a large library.
class HotkeyRowIndex
{
public:
    HotkeyRowIndex() = default;
    explicit HotkeyRowIndex(const FileStamp& stamp) : m_known(true), m_stamp(stamp) {}

    bool IsCurrent(const FileStamp& stamp) const { return m_known && m_stamp == stamp; }
    // Rows come in the list's order: only the first of each text is kept.
    void Add(const wxString& hotkey, wxLongLong rowid) { m_rows.emplace(hotkey, rowid); }
    bool Find(const wxString& hotkey, wxLongLong* rowid) const;
    void Forget() { *this = HotkeyRowIndex(); }

private:
    bool m_known = false;
    FileStamp m_stamp = {0, 0};
    std::map<wxString, wxLongLong> m_rows;
};
