#pragma once

#include <wx/string.h>

// Writes a Snipple database of rows rows (titles "Snipple 1", ...) and then
// overwrites one page of the SNIPPLE table in the middle of the file with
// 0xFF bytes, as a failing disk or another tool might leave it.
void WriteDamagedDatabase(const wxString& path, int rows = 300);
