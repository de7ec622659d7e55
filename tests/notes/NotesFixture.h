#pragma once

#include "support/FrameFixture.h"

#include <wx/string.h>

#include <memory>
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
    void TearDown() override;

    // Writes the rows (uid 1, 2, ...) into a new active file, builds the window
    // and makes sure the notes were loaded from that file.
    VelquorFrm* CreateFrameWithNotes(const std::vector<NoteRow>& rows);
    std::vector<NoteRow> ReadNotes() const;
    // SQLite's file change counter: it grows by one with every commit.
    unsigned long FileChangeCounter() const;
    void ShowNotesPage(int index);
    void Click(int id);

private:
    std::unique_ptr<SnippleDatabase> m_ownDatabase;
};
