#include "app/ExecutableFolder.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace
{
wxString& FolderOverride()
{
    static wxString folder;
    return folder;
}
} // namespace

wxString ExecutableFolder()
{
    if (!FolderOverride().empty())
        return FolderOverride();
    // On Linux GetDataDir is not the executable's folder; the path is.
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
}

void SetExecutableFolderForTests(const wxString& folder)
{
    FolderOverride() = folder;
}
