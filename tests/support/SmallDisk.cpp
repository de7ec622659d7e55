/*
 * Mounts a tmpfs of the given size with mode 0700 over a folder and detaches it on destruction.
 * Fill appends to a hidden filler file until writes stop fitting, and Free deletes that file.
 */
#include "support/SmallDisk.h"

#include <wx/filefn.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <vector>

namespace
{
wxString FillerPath(const wxString& folder)
{
    return folder + "/.filler";
}
} // namespace

SmallDisk::SmallDisk(const wxString& folder, const char* size) : m_folder(folder)
{
    const std::string options = std::string("mode=0700,size=") + size;
    // Without the needed privileges the mount fails and m_mounted stays false, so the destructor
    // leaves the folder alone.
    m_mounted = ::mount("tmpfs", folder.fn_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(m_folder.fn_str(), MNT_DETACH);
}

void SmallDisk::Fill()
{
    const int fd = ::open(FillerPath(m_folder).fn_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return;
    // Smaller and smaller writes take the last partial block as well.
    for (size_t chunk = 4096; chunk > 0; chunk /= 2)
    {
        const std::vector<char> bytes(chunk, 'f');
        // Full writes repeat until one comes up short; the chunk then halves, 4096, 2048 and so on
        // down to 1.
        while (::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()))
        {
        }
    }
    ::close(fd);
}

void SmallDisk::Free()
{
    wxRemoveFile(FillerPath(m_folder));
}
