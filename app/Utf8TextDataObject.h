#pragma once

#include <wx/buffer.h>
#include <wx/dataobj.h>

// Clipboard text that serves the UTF-8 bytes it made once. Every target that
// pastes asks for the text, and wx's own text object encodes it anew for the
// size and again for the bytes of each request: for a large Snipple that is
// most of the paste.
class Utf8TextDataObject : public wxTextDataObject
{
public:
    explicit Utf8TextDataObject(const wxString& text);

    using wxTextDataObject::GetDataHere;
    using wxTextDataObject::GetDataSize;
    size_t GetDataSize(const wxDataFormat& format) const override;
    bool GetDataHere(const wxDataFormat& format, void* buffer) const override;

private:
    // As wx encodes it: up to the first NUL, null when it cannot be encoded.
    wxCharBuffer m_utf8;
    size_t m_length;
};
