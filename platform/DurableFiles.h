#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Helpers for files that replace others by a rename: writing all of a
// buffer, making a rename last, and removing what killed writers left.

// Writes every byte, going on after interruptions.
bool WriteAll(int fd, const char* data, size_t size);
// A rename is only lasting once the folder that holds it is on disk.
void FlushFolder(const std::string& folder);

// Temporary files of ours that a writer killed before its rename left behind.
// A writer holds an exclusive flock on its temporary until the rename, so a
// name that matches and whose file nobody holds is abandoned and goes.
void RemoveAbandonedFiles(const std::string& folder,
                          const std::function<bool(const std::string& name)>& isOurs);

// The name mkostemp makes from prefix and "XXXXXX".
bool IsTemporaryName(const std::string& name, const std::string& prefix);
