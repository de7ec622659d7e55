#include "platform/InstanceLock.h"

#include <wx/utils.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::InstanceLock(const wxString& name, const wxString& folder)
{
    const wxString path = (folder.empty() ? wxGetHomeDir() : folder) + "/" + name;
    // Close-on-exec: a browser started from the notes must not inherit the
    // lock and keep it after this process has ended.
    m_fd = open(path.fn_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0)
        return;
    if (flock(m_fd, LOCK_EX | LOCK_NB) != 0)
    {
        m_heldElsewhere = errno == EWOULDBLOCK;
        close(m_fd);
        m_fd = -1;
        return;
    }
    // The process id is only for people who look; nothing reads it.
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(m_fd, 0) == 0)
    {
        const ssize_t written = pwrite(m_fd, pid.data(), pid.size(), 0);
        (void)written;
    }
}

InstanceLock::~InstanceLock()
{
    // The file stays: removing it could let a starting instance lock a file
    // that no longer has a name while a third one creates a new one.
    if (m_fd >= 0)
        close(m_fd);
}
