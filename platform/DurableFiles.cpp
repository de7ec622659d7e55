/*
 * Supports replacing a file by writing a temporary file and renaming it over the target. WriteAll
 * writes a whole buffer, and FlushFolder syncs the folder after the rename. RemoveAbandonedFiles
 * deletes the names that a predicate such as IsTemporaryName accepts, but only when it can take
 * the file's exclusive flock. This works because each writer holds that lock until its rename is
 * done.
 */
#include "platform/DurableFiles.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Only while the name still is the file that was locked: a writer may have
// renamed its file away and made a new one under the name meanwhile.
void RemoveIfAbandoned(const std::string& path)
{
    // O_NONBLOCK keeps open from hanging on a FIFO with a matching name. O_NOFOLLOW refuses a
    // symlink, so only the directory entry itself is tested.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat held = {}, named = {};
    // If the non-blocking flock fails, a live writer still holds the file. Comparing device and
    // inode confirms that the name still refers to the file that was locked.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
        unlink(path.c_str());
    close(fd);
}
} // namespace

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns zero also counts as failure, so the loop cannot spin forever.
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void FlushFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // The result of fsync is ignored.
    fsync(fd);
    close(fd);
}

void RemoveAbandonedFiles(const std::string& folder,
                          const std::function<bool(const std::string& name)>& isOurs)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir))
    {
        if (isOurs(entry->d_name))
            RemoveIfAbandoned(folder + "/" + entry->d_name);
    }
    closedir(dir);
}

bool IsTemporaryName(const std::string& name, const std::string& prefix)
{
    // The prefix "registry.txt." with the name "registry.txt.a1B2c3" passes: 19 characters is 13
    // plus 6, and the last six are alphanumeric.
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(name.end() - 6, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}
