// Any bytes as a settings file: the parser must end, and what it keeps must
// be written so that reading it back keeps the same.
#include "FuzzLibrary.h"

#include "platform/RegistryStore.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string written = RegistryStore::Parse(fuzz::Bytes(data, size)).Serialise();
    const std::string rewritten = RegistryStore::Parse(written).Serialise();
    if (rewritten != written)
    {
        fprintf(stderr, "settings changed on the way back:\n--- written\n%s\n--- read back\n%s\n",
                written.c_str(), rewritten.c_str());
        abort();
    }
    return 0;
}
