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
    ~Utf8TextDataObject() override;

    // The newest one made, while it lives: the clipboard frees the one it
    // holds when another program takes the clipboard or a new text replaces
    // it, and every text the program copies is one of these. Its bytes are
    // offered to the quick server beside the toolkit's.
    static Utf8TextDataObject* Newest() { return ms_newest; }

    // The next request is served the new text.
    void Replace(const wxString& text);

    using wxTextDataObject::GetDataHere;
    using wxTextDataObject::GetDataSize;
    size_t GetDataSize(const wxDataFormat& format) const override;
    bool GetDataHere(const wxDataFormat& format, void* buffer) const override;

private:
    void Encode();

    // As wx encodes it: up to the first NUL, null when it cannot be encoded.
    wxCharBuffer m_utf8;
    size_t m_length = 0;

    static Utf8TextDataObject* ms_newest;
};
