# Turns the archive into a C++ source that defines g_resZipData and its length.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}
"// Generated from ResZip.zip at build time; do not edit.\n"
"#include <cstddef>\n"
"extern const unsigned char g_resZipData[] = {\n${bytes}\n};\n"
"extern const std::size_t g_resZipDataSize = ${byte_count};\n")
