#pragma once

#include <cstddef>

// The built-in resource archive, a zip file compiled into the program.
extern const unsigned char g_resZipData[];
extern const std::size_t g_resZipDataSize;
