#include "app/Utf8TextDataObject.h"

#include <cstring>

Utf8TextDataObject::Utf8TextDataObject(const wxString& text)
    : wxTextDataObject(text), m_utf8(wxConvUTF8.cWC2MB(text.wc_str())),
      m_length(m_utf8 ? std::strlen(m_utf8) : 0)
{
}

size_t Utf8TextDataObject::GetDataSize(const wxDataFormat& format) const
{
    if (format != wxDF_UNICODETEXT)
        return wxTextDataObject::GetDataSize(format);
    return m_length;
}

bool Utf8TextDataObject::GetDataHere(const wxDataFormat& format, void* buffer) const
{
    if (format != wxDF_UNICODETEXT)
        return wxTextDataObject::GetDataHere(format, buffer);
    if (!buffer || !m_utf8)
        return false;
    std::memcpy(buffer, m_utf8.data(), m_length);
    return true;
}
