/*
 * Encodes the text to UTF-8 once, at construction or Replace, offers those bytes to the platform
 * clipboard server, and serves Unicode-text size and data requests from that copy; other formats
 * fall to wxTextDataObject. The destructor withdraws the bytes and clears the newest pointer only
 * if it is still this one.
 */
#include "app/Utf8TextDataObject.h"

#include "platform/ClipboardServer.h"

#include <cstring>

Utf8TextDataObject* Utf8TextDataObject::ms_newest = nullptr;

Utf8TextDataObject::Utf8TextDataObject(const wxString& text) : wxTextDataObject(text)
{
    Encode();
    ms_newest = this;
}

Utf8TextDataObject::~Utf8TextDataObject()
{
    platform::ClipboardServer::Withdraw(m_utf8.data());
    if (ms_newest == this)
        ms_newest = nullptr;
}

void Utf8TextDataObject::Replace(const wxString& text)
{
    SetText(text);
    Encode();
}

void Utf8TextDataObject::Encode()
{
    m_utf8 = wxConvUTF8.cWC2MB(GetText().wc_str());
    // A null buffer, from text that cannot be encoded, gives length 0, so GetDataSize answers 0
    // for it.
    m_length = m_utf8 ? std::strlen(m_utf8) : 0;
    platform::ClipboardServer::Offer(m_utf8.data(), m_length);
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
