#include "app/NotesRowMap.h"

#include <algorithm>

NotesRowMap::NotesRowMap() : m_byLetter(true)
{
    m_noteOfPage.fill(-1);
}

void NotesRowMap::Place(const std::vector<StoredNote>& notes)
{
    m_noteOfPage.fill(-1);
    m_rowids.clear();
    m_byLetter = std::all_of(notes.begin(), notes.end(),
                             [](const StoredNote& note) { return note.letterUid > 0; });
    for (size_t k = 0; k < notes.size(); ++k)
    {
        m_rowids.push_back(notes[k].rowid);
        const size_t page = m_byLetter ? notes[k].letterUid - 1 : k;
        // A second row with the same letter, or a row after the 26th, is left alone.
        if (page < m_noteOfPage.size() && m_noteOfPage[page] < 0)
            m_noteOfPage[page] = static_cast<int>(k);
    }
}
