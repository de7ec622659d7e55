#pragma once

#include <wx/fs_mem.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz
{
// The library's base once per process; its log stays quiet, since every
// damaged input would otherwise print a parse error.
inline void StartLibrary()
{
    static wxInitializer library;
    wxLog::EnableLogging(false);
}

inline std::string Bytes(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Puts the bytes into the memory file system for the length of one input.
class MemoryFile
{
public:
    MemoryFile(const wxString& name, const uint8_t* data, size_t size, const wxString& mimeType)
        : m_name(name)
    {
        wxMemoryFSHandler::AddFileWithMimeType(name, data, size, mimeType);
    }
    ~MemoryFile() { wxMemoryFSHandler::RemoveFile(m_name); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

private:
    wxString m_name;
};
} // namespace fuzz
