/*
 * Sets glibc's malloc through mallopt so that freed blocks of up to 4 MiB stay with the process.
 */
#include "platform/MemoryReuse.h"

#include <malloc.h>

namespace
{
const int kLargestHeapBlock = 4 * 1024 * 1024;
const int kFreeTopKept = 2 * kLargestHeapBlock;
} // namespace

namespace platform
{
void KeepFreedMemoryForReuse()
{
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kFreeTopKept);
}
} // namespace platform
