/*
 * Forks a child whose standard input and output are one end each of two pipes. The parent keeps
 * the write end of one and a non-blocking read end of the other. Output is buffered so that
 * ReadLine hands out whole lines, and WaitFor discards lines through ReadLine until one matches,
 * all under one overall deadline. On destruction both ends are closed and the child is killed with
 * SIGKILL and reaped. Copying is deleted because two copies would close the same descriptors and
 * kill the same pid.
 */
#pragma once

// A program started with its standard input and output on pipes, so that a
// test or a bench can send it lines and wait for its answers. Header-only:
// the latency bench uses it too. The process is killed when the object goes.
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

class PipedProcess
{
public:
    PipedProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& environment = {})
    {
        int toChild[2], fromChild[2];
        // On failure no child is started, and m_pid, m_in and m_out keep -1.
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0)
        {
            // In the child, the read end of toChild becomes stdin and the write end of fromChild
            // becomes stdout; the unused ends are closed so that the child does not hold its own
            // input open.
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            close(toChild[1]);
            close(fromChild[0]);
            // These entries override inherited variables of the same name; all the others are
            // inherited unchanged.
            for (const auto& [name, value] : environment)
                setenv(name.c_str(), value.c_str(), 1);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& arg : args)
                argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            // This is reached only when execv fails. _exit leaves the forked copy of the parent's
            // stdio buffers and atexit handlers alone.
            _exit(127);
        }
        // The parent closes the child's ends, so a read on m_out returns 0 once every writer of
        // the output pipe has gone.
        close(toChild[0]);
        close(fromChild[1]);
        m_in = toChild[1];
        m_out = fromChild[0];
        // Non-blocking, so the read after poll never stalls when the data has already been taken.
        fcntl(m_out, F_SETFL, O_NONBLOCK);
    }
    ~PipedProcess()
    {
        if (m_in >= 0)
            close(m_in);
        if (m_out >= 0)
            close(m_out);
        if (m_pid > 0)
        {
            // Sent even when the child has already exited; waitpid then reaps it so that no zombie
            // remains.
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    PipedProcess(const PipedProcess&) = delete;
    PipedProcess& operator=(const PipedProcess&) = delete;

    pid_t Pid() const { return m_pid; }
    // WNOHANG answers 0 while the child lives. Once it has exited, that call reaps it, and later
    // calls also answer false.
    bool IsRunning() const { return m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0; }

    void Send(const std::string& line)
    {
        const std::string text = line + "\n";
        // A failed write is dropped without any report.
        if (write(m_in, text.data(), text.size()) < 0)
            return;
    }

    // The next line of output, or false when none came within the time.
    bool ReadLine(std::string& line, int timeoutMilliseconds)
    {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
        for (;;)
        {
            // A line already buffered is returned before any waiting, so several lines that
            // arrived in one read come out one per call.
            const size_t end = m_buffer.find('\n');
            if (end != std::string::npos)
            {
                line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd fd{m_out, POLLIN, 0};
            // A poll timeout or interruption loops back, and the deadline check then decides.
            if (poll(&fd, 1, int(left.count())) <= 0)
                continue;
            char chunk[4096];
            const ssize_t got = read(m_out, chunk, sizeof chunk);
            if (got <= 0)
            {
                // 0 means the child's output reached end of file. Text after the last newline
                // stays in m_buffer. A negative result, such as EAGAIN, retries.
                if (got == 0)
                    return false;
                continue;
            }
            m_buffer.append(chunk, size_t(got));
        }
    }

    // Reads lines until one begins with prefix; answers it (empty when none).
    std::string WaitFor(const std::string& prefix, int timeoutMilliseconds)
    {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
        std::string line;
        for (;;)
        {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // Only the remaining time goes to ReadLine. For example, with 1000 ms given and 300 ms
            // spent on lines that did not match, the next read may wait 700 ms.
            if (left.count() <= 0 || !ReadLine(line, int(left.count())))
                return std::string();
            // rfind at position 0 succeeds only when line starts with prefix.
            if (line.rfind(prefix, 0) == 0)
                return line;
        }
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_buffer;
};
