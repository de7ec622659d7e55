#pragma once

#include <wx/string.h>

#include <string>

// A copy of a database file, made as a private temporary beside its target
// and flushed to disk, that replaces the target in one rename, so the target
// is always either whole or the copy. A copy that never replaces its target
// goes with the object.
class ReplacingCopy
{
public:
    ReplacingCopy(const wxString& source, const wxString& target);
    ~ReplacingCopy();
    ReplacingCopy(const ReplacingCopy&) = delete;
    ReplacingCopy& operator=(const ReplacingCopy&) = delete;

    bool IsMade() const { return m_made; }
    // False, with the target as it was and the copy gone, when it fails.
    bool ReplaceTarget();

    // Copies that a run killed before its rename left in the folder.
    static void RemoveAbandoned(const wxString& folder);

private:
    bool CreateTemporary();
    bool CopyFrom(const wxString& source);
    bool CopyBytesFrom(const wxString& source);
    bool CopyThroughEngineFrom(const wxString& source);
    void Discard();

    wxString m_target;
    std::string m_folder;
    std::string m_temp;
    int m_fd = -1;
    bool m_made = false;
};
