// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the folder of the catalogue and opening its files.

#include "platform/core/RegularFile.h"
#include "sky/CatalogueError.h"
#include "sky/FieldReader.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

// No catalogue file comes anywhere near this; anything longer is refused without being read.
inline constexpr std::size_t kMaxCatalogueBytes = 64u << 20;

// The three names, in the order they are read.
inline constexpr const char* kCatalogueFiles[] = {"stars.dat", "cnames.dat", "conlines.dat"};

// The contents of one catalogue file held in memory.
struct CCatalogueText {
    std::string path;  // where the file was read from
    std::string bytes; // its whole contents
};

// A catalogue file opened for reading: a regular file, at most kMaxCatalogueBytes long.
class CCatalogueFile : public CByteSource {
public:
    CCatalogueFile(std::string path, CRegularFile file)
        : m_path(std::move(path)), m_file(std::move(file)) {}
    const std::string& Path() const { return m_path; }
    long Read(char* buffer, std::size_t size) override { return m_file.Read(buffer, size); }

private:
    std::string m_path;
    CRegularFile m_file;
};

// The folder that holds the catalogue: the first of the current directory ("" here, whose files
// are named by their bare names) and dirs, in that order, in which anything is called stars.dat.
// All three files come from that folder, so that files of different catalogues never mix.
// Nothing found anywhere is a Missing error for stars.dat listing the paths looked for.
std::variant<std::string, CCatalogueError>
FindCatalogueFolder(const std::vector<std::string>& dirs);

// The path of name in folder ("" for the current directory).
std::string CataloguePath(const std::string& folder, const std::string& name);

// Opens name in folder; a file that is missing, is not a regular file or is too large is an
// error naming its path.
std::variant<CCatalogueFile, CCatalogueError> OpenCatalogueFile(const std::string& folder,
                                                                const std::string& name);
