/*
 * Makes itself wxLog's active target for its lifetime and records the level and text of each
 * record. It restores the previous target when destroyed, so captures must end in reverse order.
 */
#include "support/LogCapture.h"

LogCapture::LogCapture() : m_previous(wxLog::SetActiveTarget(this)) {}

LogCapture::~LogCapture()
{
    wxLog::SetActiveTarget(m_previous);
}

std::vector<wxString> LogCapture::Errors() const
{
    std::vector<wxString> errors;
    for (const Entry& entry : m_entries)
        if (entry.level == wxLOG_Error)
            errors.push_back(entry.text);
    return errors;
}

void LogCapture::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    m_entries.push_back(Entry{level, msg});
}
