// Any bytes as the resource archive: reading a picture out of it must end
// with a picture or with none, never with a fault.
#include "FuzzLibrary.h"

#include "shared/ArchiveImage.h"

#include <wx/filesys.h>
#include <wx/fs_arc.h>

namespace
{
// The entries of the seed archives: one stored, one deflated.
const char* const kEntries[] = {"ResZip/Icon/Add.png", "ResZip/Support/Velquor.sir"};

wxArchiveFSHandler* g_archives = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartLibrary();
    EnsureImageHandlers();
    g_archives = new wxArchiveFSHandler;
    wxFileSystem::AddHandler(g_archives);
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        fuzz::MemoryFile archive("input.zip", data, size, "application/zip");
        for (const char* entry : kEntries)
            LoadArchiveImage("input.zip", entry);
        // The handler keeps the archive's directory from one open to the next;
        // the next input has other bytes under the same name.
        g_archives->Cleanup();
    }
    return 0;
}
