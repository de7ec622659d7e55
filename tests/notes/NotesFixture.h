#pragma once

#include "support/FrameFixture.h"

#include <wx/string.h>

#include <vector>

#include "store/SnippleDatabase.h"

struct NoteRow
{
    wxString text;
    wxString colour;
};

// A main window whose active database file is prepared by the test; its
// MYNOTES rows are read and written straight through a connection of its own.
class NotesFixture : public FrameFixture
{
protected:
    // Writes the rows (uid 1, 2, ...) into a new active file and builds the
    // window, which must have opened that file and loaded its notes.
    VelquorFrm* CreateFrameWithNotes(const std::vector<NoteRow>& rows);
    std::vector<NoteRow> ReadNotes() const;
    // SQLite's file change counter: it grows by one with every commit.
    unsigned long FileChangeCounter() const;
    void ShowNotesPage(int index);
    void Click(int id);
};
