/*
 * Starts a test program with fork and execve and tracks it by polling waitpid with WNOHANG. Once
 * reaped, the exit status is cached, and later calls answer from that cached state.
 */
#include "support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::map<std::string, std::string>& environment)
{
    m_pid = fork();
    // Only the child, whose fork result is 0, goes on from here; the parent returns, and so does a
    // failed fork with -1.
    if (m_pid != 0)
        return;
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execve(program.c_str(), argv.data(), environ);
    // This is reached only when execve fails: the child leaves at once with 127 and does not run
    // the exit handlers.
    _exit(127);
}

ChildProcess::~ChildProcess()
{
    if (IsRunning())
    {
        // SIGKILL followed by a wait of up to five seconds lets the child be reaped before the
        // object goes.
        Kill(SIGKILL);
        WaitForExit(5000);
    }
}

void ChildProcess::Reap(int status)
{
    m_exited = true;
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ChildProcess::IsRunning()
{
    if (m_exited || m_pid <= 0)
        return false;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid)
        Reap(status);
    return !m_exited;
}

int ChildProcess::WaitForExit(int timeoutMilliseconds)
{
    // Polls every 10 ms, so a timeout of 0 checks once; the result is -1 if the child has not
    // exited by then.
    for (int waited = 0; IsRunning() && waited < timeoutMilliseconds; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return m_exited ? m_status : -1;
}

void ChildProcess::Kill(int signal)
{
    if (m_pid > 0 && !m_exited)
        kill(m_pid, signal);
}

std::string CopyVelquorInto(const std::string& folder)
{
    const char* binary = std::getenv("VELQUOR_BINARY");
    if (!binary)
        return std::string();
    const std::string copy = folder + "/velquor";
    std::ifstream in(binary, std::ios::binary);
    std::ofstream out(copy, std::ios::binary);
    out << in.rdbuf();
    out.close();
    chmod(copy.c_str(), 0755);
    return in ? copy : std::string();
}
