// A string and a DWORD value of any name and content, written through the
// registry key into a real settings file, must read back as written.
#include "FuzzLibrary.h"

#include "platform/RegistryKey.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace
{
const char kProductKey[] = "HKEY_CURRENT_USER\\Software\\Korvale\\Velquor\\Tenvar\\";

wxString g_configFolder;

void RemoveConfigFolder()
{
    wxFileName::Rmdir(g_configFolder, wxPATH_RMDIR_RECURSIVE);
}

// A folder in memory where possible: every write ends with fsync.
void UseOwnConfigFolder()
{
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string folder = std::string(base) + "/velquor-fuzz-XXXXXX";
    if (!mkdtemp(&folder[0]))
        abort();
    g_configFolder = folder;
    wxSetEnv("XDG_CONFIG_HOME", g_configFolder);
    atexit(RemoveConfigFolder);
}

wxString Text(const std::string& bytes)
{
    return wxString::FromUTF8(bytes.data(), bytes.size());
}

void Fail(const char* what, const wxString& name)
{
    fprintf(stderr, "%s of value \"%s\" did not read back\n", what,
            static_cast<const char*>(name.utf8_str()));
    abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartLibrary();
    UseOwnConfigFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const long dword = static_cast<long>(input.ConsumeIntegral<uint32_t>());
    const wxString name = Text(input.ConsumeRandomLengthString(256));
    const wxString text = Text(input.ConsumeRemainingBytesAsString());
    // Names compare without case; the DWORD's own suffix keeps the two apart.
    const wxString dwordName = name + "#dword";

    wxRemoveFile(RegistryKey::StoreFilePath());
    RegistryKey key(kProductKey);
    if (!key.Create() || !key.SetValue(name, text) || !key.SetValue(dwordName, dword))
        abort();

    wxString textRead;
    if (!RegistryKey(kProductKey).QueryValue(name, textRead) || textRead != text)
        Fail("the text", name);
    long dwordRead = -1;
    if (!RegistryKey(kProductKey).QueryValue(dwordName, &dwordRead) || dwordRead != dword)
        Fail("the DWORD", dwordName);
    return 0;
}
