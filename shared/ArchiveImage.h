#pragma once

#include <wx/image.h>
#include <wx/string.h>

// The location of an entry of a registered archive in the memory file system.
wxString ArchiveLocation(const wxString& archive, const wxString& entry);

// Reads a picture from an archive registered in the memory file system; an
// entry that cannot be read gives a picture that is not valid.
wxImage LoadArchiveImage(const wxString& archive, const wxString& entry);

// Makes the built-in archive readable as "memory:ResZip.zip#zip:..." (the
// archive and memory file-system handlers, then the archive's bytes).
void RegisterResourceArchive();

// Registers all of the library's image-format handlers once; a repeated call
// changes nothing (the library itself would add duplicates).
void EnsureImageHandlers();
