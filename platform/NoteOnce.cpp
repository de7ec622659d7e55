/*
 * Writes each distinct text once per run, remembering every text it has written in a
 * function-local set.
 */
#include "platform/NoteOnce.h"

#include <cstdio>
#include <set>

namespace platform
{
void NoteOnce(const wxString& text)
{
    static std::set<wxString> noted;
    if (!noted.insert(text).second)
        return;
    std::fprintf(stderr, "Velquor: %s\n", static_cast<const char*>(text.utf8_str()));
    std::fflush(stderr);
}
} // namespace platform
