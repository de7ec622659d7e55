#include "app/ReplacingCopy.h"

#include "platform/DurableFiles.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wxsqlite3.h>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char kTemporaryPrefix[] = ".vqd-";
const char kJournalSuffix[] = "-journal";

bool IsAbandonedJournalName(const std::string& folder, const std::string& name)
{
    const size_t suffix = sizeof kJournalSuffix - 1;
    if (name.size() <= suffix || name.compare(name.size() - suffix, suffix, kJournalSuffix) != 0)
        return false;
    const std::string copy = name.substr(0, name.size() - suffix);
    struct stat info = {};
    return IsTemporaryName(copy, kTemporaryPrefix) &&
           lstat((folder + "/" + copy).c_str(), &info) != 0;
}

// Rows that a database in WAL mode has not yet moved into its main file live
// in its "-wal"; a copy of the main file alone would miss them.
bool HasWriteAheadLog(const wxString& source)
{
    struct stat info = {};
    return ::stat((source + "-wal").fn_str(), &info) == 0 && info.st_size > 0;
}
} // namespace

ReplacingCopy::ReplacingCopy(const wxString& source, const wxString& target) : m_target(target)
{
    m_folder = std::string(wxFileName(target).GetPath().fn_str());
    RemoveAbandoned(wxFileName(target).GetPath());
    if (!wxFileExists(source) || !CreateTemporary())
        return;
    m_made = CopyFrom(source) && fsync(m_fd) == 0;
    if (!m_made)
        Discard();
}

ReplacingCopy::~ReplacingCopy()
{
    if (m_made)
        Discard();
}

bool ReplacingCopy::CreateTemporary()
{
    m_temp = m_folder + "/" + kTemporaryPrefix + "XXXXXX";
    // mkostemp makes the file the user's alone, as every database here is.
    m_fd = mkostemp(&m_temp[0], O_CLOEXEC);
    if (m_fd < 0)
        return false;
    // Held until the rename: a copy that nobody holds is abandoned.
    flock(m_fd, LOCK_EX);
    return true;
}

bool ReplacingCopy::CopyFrom(const wxString& source)
{
    return HasWriteAheadLog(source) ? CopyThroughEngineFrom(source) : CopyBytesFrom(source);
}

bool ReplacingCopy::CopyBytesFrom(const wxString& source)
{
    const int in = open(source.fn_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    char buffer[64 * 1024];
    bool ok = true;
    for (;;)
    {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            ok = n == 0;
            break;
        }
        if (!WriteAll(m_fd, buffer, static_cast<size_t>(n)))
        {
            ok = false;
            break;
        }
    }
    close(in);
    return ok;
}

// The engine's own backup reads every row, those in the log included, and
// leaves the source as it was.
bool ReplacingCopy::CopyThroughEngineFrom(const wxString& source)
{
    wxLogNull muted;
    try
    {
        wxSQLite3Database db;
        db.Open(source, wxEmptyString, WXSQLITE_OPEN_READONLY);
        db.Backup(wxString(m_temp.c_str(), wxConvFile));
        db.Close();
        return true;
    }
    catch (const wxSQLite3Exception&)
    {
        return false;
    }
}

bool ReplacingCopy::ReplaceTarget()
{
    if (!m_made)
        return false;
    const bool renamed = std::rename(m_temp.c_str(), std::string(m_target.fn_str()).c_str()) == 0;
    if (!renamed)
        return false; // the destructor takes the copy away
    FlushFolder(m_folder);
    close(m_fd);
    m_fd = -1;
    m_made = false;
    return true;
}

void ReplacingCopy::Discard()
{
    unlink(m_temp.c_str());
    unlink((m_temp + kJournalSuffix).c_str());
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    m_made = false;
}

void ReplacingCopy::RemoveAbandoned(const wxString& folder)
{
    const std::string path(folder.fn_str());
    RemoveAbandonedFiles(path, [](const std::string& name)
                         { return IsTemporaryName(name, kTemporaryPrefix); });
    RemoveAbandonedFiles(path, [&](const std::string& name)
                         { return IsAbandonedJournalName(path, name); });
}
