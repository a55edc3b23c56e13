#pragma once
// Finding a catalogue file and reading its bytes.

#include "sky/CatalogueError.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

// No catalogue file comes anywhere near this; anything longer is refused rather than read
// without end (a device or a pipe in place of the file).
inline constexpr std::size_t kMaxCatalogueBytes = 64u << 20;

struct CCatalogueText {
    std::string path;  // where the file was read from
    std::string bytes; // its whole contents
};

// Looks for the file by its bare name (the current directory) first, then in each of dirs in
// order, and reads the first one that exists. A file that exists but cannot be read is an error,
// not a reason to look further. The bytes are taken as they are; the document checks that they
// are text.
std::variant<CCatalogueText, CCatalogueError>
ReadCatalogueFile(const std::string& name, const std::vector<std::string>& dirs);
