#pragma once

#include <wx/string.h>

// The folder of the running executable, without a trailing separator; the
// database files live in its subfolder "Local". Tests point it at a folder of
// their own.
wxString ExecutableFolder();
// An empty folder restores the real one.
void SetExecutableFolderForTests(const wxString& folder);
