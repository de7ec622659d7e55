#pragma once

#include <wx/string.h>

// One instance per user: an exclusive lock on a file in the home folder, held
// for the life of the object. The kernel drops the lock when the process ends
// however it ends, so a file left behind by a killed run blocks nothing.
class InstanceLock
{
public:
    // The lock file is <folder>/<name>; an empty folder is the home folder.
    explicit InstanceLock(const wxString& name, const wxString& folder = wxEmptyString);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True while another process holds the lock. A lock that cannot be set
    // up at all answers false, so that the program still starts.
    bool IsAnotherRunning() const { return m_heldElsewhere; }

private:
    int m_fd = -1;
    bool m_heldElsewhere = false;
};
