#pragma once

#include "support/WxPrinters.h"

#include <wx/log.h>

#include <vector>

// Records what is logged while it lives (and passes nothing on), so a test can
// read the exact messages.
class LogCapture : public wxLog
{
public:
    LogCapture();
    ~LogCapture() override;

    struct Entry
    {
        wxLogLevel level;
        wxString text;
    };
    const std::vector<Entry>& Entries() const { return m_entries; }
    std::vector<wxString> Errors() const;
    void Clear() { m_entries.clear(); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    wxLog* m_previous;
    std::vector<Entry> m_entries;
};
