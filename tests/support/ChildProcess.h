#pragma once

#include <map>
#include <string>
#include <vector>

#include <sys/types.h>

// A program started by a test, with environment variables of its own; it is
// killed when the object goes.
class ChildProcess
{
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& environment);
    ~ChildProcess();

    pid_t Pid() const { return m_pid; }
    bool IsRunning();
    // The exit status, or -1 when it still runs after the timeout (or died of
    // a signal).
    int WaitForExit(int timeoutMilliseconds);
    void Kill(int signal);

private:
    void Reap(int status);

    pid_t m_pid = -1;
    bool m_exited = false;
    int m_status = -1;
};

// Copies the built velquor executable (VELQUOR_BINARY) into folder, so that
// the copy's data folder is folder/Local; answers the copy's path.
std::string CopyVelquorInto(const std::string& folder);
