#include "sky/CatalogueFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

CCatalogueError FileError(const std::string& file, CCatalogueError::Kind kind,
                          std::string detail = {}) {
    return CCatalogueError{file, 0, kind, std::move(detail)};
}

std::variant<CCatalogueText, CCatalogueError> ReadAll(std::FILE* f, const std::string& path) {
    CCatalogueText text{path, {}};
    char buf[65536];
    for (;;) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, f);
        if (n > 0) {
            if (text.bytes.size() + n > kMaxCatalogueBytes)
                return FileError(path, CCatalogueError::Kind::TooLarge);
            text.bytes.append(buf, n);
        }
        if (n < sizeof buf) {
            if (std::ferror(f))
                return FileError(path, CCatalogueError::Kind::Unreadable);
            return text;
        }
    }
}

} // namespace

std::variant<CCatalogueText, CCatalogueError>
ReadCatalogueFile(const std::string& name, const std::vector<std::string>& dirs) {
    std::vector<std::string> candidates{name};
    for (const std::string& dir : dirs) {
        if (!dir.empty())
            candidates.push_back((std::filesystem::path(dir) / name).string());
    }
    std::string looked;
    for (const std::string& path : candidates) {
        errno = 0;
        FilePtr f(std::fopen(path.c_str(), "rb"));
        if (f)
            return ReadAll(f.get(), path);
        if (errno != ENOENT && errno != ENOTDIR)
            return FileError(path, CCatalogueError::Kind::Unreadable);
        if (!looked.empty())
            looked += '\n';
        looked += path;
    }
    return FileError(name, CCatalogueError::Kind::Missing, looked);
}
