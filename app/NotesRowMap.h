#pragma once

#include <wx/string.h>

#include <array>
#include <vector>

// One MYNOTES row as the notes page reads it.
struct StoredNote
{
    long long rowid;
    // The uid when it is an integer 1..26, else 0.
    int letterUid;
    wxString text;
    wxString colour;
};

// Which MYNOTES row each of the 26 note pages shows and saves to, so that a
// page is written back to the row it was filled from and never to another.
class NotesRowMap
{
public:
    NotesRowMap();

    // Places the notes, given in the file's order: each on its letter's page
    // when every uid is a letter's, otherwise the k-th note on page k.
    void Place(const std::vector<StoredNote>& notes);

    // Index into the notes given to Place, or -1 when the page has no row.
    int NoteOfPage(int page) const { return m_noteOfPage[page]; }
    bool HasRow(int page) const { return m_noteOfPage[page] >= 0; }
    long long RowOfPage(int page) const { return m_rowids[m_noteOfPage[page]]; }
    // The uid a new row for the page gets: its letter's, or 0 (the engine's
    // choice, after the rows there are) in a file read in row order.
    int UidForNewRow(int page) const { return m_byLetter ? page + 1 : 0; }

private:
    std::array<int, 26> m_noteOfPage;
    std::vector<long long> m_rowids;
    bool m_byLetter;
};
