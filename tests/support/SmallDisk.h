#pragma once

#include <wx/string.h>

// A tiny tmpfs mounted over a folder for as long as the object lives, so a
// test can run out of space on purpose. Mounting needs root; IsMounted tells.
class SmallDisk
{
public:
    explicit SmallDisk(const wxString& folder, const char* size = "256k");
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return m_mounted; }
    // Takes every free byte with a filler file; Free gives them back.
    void Fill();
    void Free();

private:
    wxString m_folder;
    bool m_mounted = false;
};
