// Placeholder: the statements are being written.
#include "store/SnippleDatabase.h"

SnippleDatabase::SnippleDatabase(const wxString&) : m_db(nullptr) {}
SnippleDatabase::~SnippleDatabase() {}
void SnippleDatabase::CloseDatabase() {}
void SnippleDatabase::BeginTransaction() {}
void SnippleDatabase::CommitTransaction() {}
bool SnippleDatabase::SelectSnipples(wxSQLite3ResultSet&) { return false; }
bool SnippleDatabase::SelectSnipple(int, wxString&, wxString&, wxString&) { return false; }
bool SnippleDatabase::InsertSnipple(wxString, wxString, wxString) { return false; }
bool SnippleDatabase::UpdateSnipple(int, wxString, wxString, wxString) { return false; }
bool SnippleDatabase::DeleteSnipple(int) { return false; }
bool SnippleDatabase::SelectSnipplesTable(wxSQLite3Table&) { return false; }
bool SnippleDatabase::FindSnippleByHotkey(wxString, bool* found, long*) { *found = false; return false; }
bool SnippleDatabase::FindSnippleByTitle(wxString, bool* found, long*) { *found = false; return false; }
bool SnippleDatabase::SelectNotesTable(wxSQLite3Table&) { return false; }
bool SnippleDatabase::SelectNotes(wxSQLite3ResultSet&) { return false; }
bool SnippleDatabase::InsertNote(wxString, wxString) { return false; }
bool SnippleDatabase::UpdateNote(int, wxString, wxString) { return false; }
bool SnippleDatabase::SelectNote(int, wxString&, wxString&) { return false; }
bool SnippleDatabase::DeleteNote(int) { return false; }
