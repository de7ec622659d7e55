#pragma once

#include <wx/string.h>

// Writes a Snipple database and then overwrites one page of a table in the
// middle of the file with 0xFF bytes, as a failing disk or another tool
// might leave it. Only that table holds rows: 300 Snipples titled
// "Snipple 1", ..., or 26 note pages of 2000 characters each.
enum class DamagedTable
{
    Snipples,
    Notes
};
void WriteDamagedDatabase(const wxString& path, DamagedTable table = DamagedTable::Snipples);
