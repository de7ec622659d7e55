// Any bytes as the support-information document: the reader must answer every
// key without fault, and a document it refuses leaves the last good values.
#include "FuzzLibrary.h"

#include "shared/wxSirManager.h"

#include <wx/filesys.h>

#include <cstdlib>

namespace
{
// A minimal document whose SIR0001 holds "kept"; it is loaded before each input so a refused input
// can be checked against a known earlier value.
const char kGood[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<sir><SIR0001>kept</SIR0001></sir>\n";

void ReadEveryKey(wxSirManager& reader)
{
    // Numbers 0 to 9 give the keys SIR0000 to SIR0009 (1 gives "SIR0001"); results are ignored,
    // since only a fault counts here.
    for (int number = 0; number <= 9; ++number)
    {
        const wxString key = wxString::Format("SIR%04d", number);
        wxString text;
        long value = 0;
        wxDateTime date;
        reader.GetSirString(key, text);
        reader.GetSirLong(key, &value);
        reader.GetSirDate(key, date);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartLibrary();
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    wxSirManager reader;
    {
        // The length leaves out the literal's terminating null; the inner scope removes good.sir
        // again before the input is added.
        fuzz::MemoryFile good("good.sir", reinterpret_cast<const uint8_t*>(kGood), sizeof kGood - 1,
                              "text/xml");
        if (!reader.LoadFromUrl("memory:good.sir"))
            abort();
    }
    fuzz::MemoryFile damaged("input.sir", data, size, "text/xml");
    const bool loaded = reader.LoadFromUrl("memory:input.sir");
    wxString text;
    // Only a refused load is checked: an accepted input may set SIR0001 to anything.
    if (!loaded && (!reader.GetSirString("SIR0001", text) || text != "kept"))
        abort();
    ReadEveryKey(reader);
    return 0;
}
