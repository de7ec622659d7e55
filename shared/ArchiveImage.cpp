#include "shared/ArchiveImage.h"

#include "ResZipData.h"

#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/fs_mem.h>

#include <memory>

wxString ArchiveLocation(const wxString& archive, const wxString& entry)
{
    return wxString::Format("memory:%s#zip:%s", archive, entry);
}

wxImage LoadArchiveImage(const wxString& archive, const wxString& entry)
{
    wxFileSystem fileSystem;
    std::unique_ptr<wxFSFile> file(fileSystem.OpenFile(ArchiveLocation(archive, entry), wxFS_READ));
    wxImage image;
    if (!file)
        return image;
    image.LoadFile(*file->GetStream(), file->GetMimeType(), -1);
    return image;
}

void RegisterResourceArchive()
{
    // A second registration would stack the handlers and make the memory
    // file system refuse the name; the tests start many windows per process.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    wxMemoryFSHandler::AddFileWithMimeType("ResZip.zip", g_resZipData, g_resZipDataSize,
                                           "application/zip");
}

void EnsureImageHandlers()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
}
