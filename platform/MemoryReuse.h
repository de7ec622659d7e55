#pragma once

namespace platform
{
// A paste of a large Snipple allocates and frees some hundred kilobytes
// (the text read, its UTF-8 bytes), and by default the C library hands such
// blocks back to the kernel at once: the next paste then faults every page
// in anew, which costs more than the paste itself. Blocks of a few
// megabytes stay with the program for reuse; larger ones still go back.
void KeepFreedMemoryForReuse();
} // namespace platform
