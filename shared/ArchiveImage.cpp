// Placeholder: the archive reader is being written.
#include "shared/ArchiveImage.h"

wxString ArchiveLocation(const wxString& archive, const wxString& entry)
{
    return wxString::Format("memory:%s#zip:%s", archive, entry);
}
wxImage LoadArchiveImage(const wxString&, const wxString&) { return wxImage(); }
void RegisterResourceArchive() {}
