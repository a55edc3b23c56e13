// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/CatalogueFile.h"

#include <filesystem>

namespace {

using Kind = CCatalogueError::Kind;

Kind KindOf(FileCheck check) {
    switch (check) {
    case FileCheck::Missing:
        return Kind::Missing;
    case FileCheck::DanglingLink:
        return Kind::DanglingLink;
    case FileCheck::Directory:
        return Kind::Directory;
    case FileCheck::Pipe:
        return Kind::Pipe;
    case FileCheck::Device:
        return Kind::Device;
    case FileCheck::NotRegular:
        return Kind::NotRegular;
    case FileCheck::TooLarge:
        return Kind::TooLarge;
    case FileCheck::Regular:
    case FileCheck::Unreadable:
        break;
    }
    return Kind::Unreadable;
}

} // namespace

std::string CataloguePath(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : (std::filesystem::path(folder) / name).string();
}

std::variant<std::string, CCatalogueError>
FindCatalogueFolder(const std::vector<std::string>& dirs) {
    std::vector<std::string> folders{""};
    for (const std::string& dir : dirs) {
        if (!dir.empty())
            folders.push_back(dir);
    }
    const std::string name = kCatalogueFiles[0];
    std::string looked;
    for (const std::string& folder : folders) {
        const std::string path = CataloguePath(folder, name);
        // Whatever goes by the name decides, a dangling link or a pipe too: those are faults to
        // report, not reasons to take another catalogue further along.
        if (CheckFileKind(path) != FileCheck::Missing)
            return folder;
        if (!looked.empty())
            looked += '\n';
        looked += path;
    }
    return CCatalogueError{name, 0, Kind::Missing, looked};
}

std::variant<CCatalogueFile, CCatalogueError> OpenCatalogueFile(const std::string& folder,
                                                                const std::string& name) {
    const std::string path = CataloguePath(folder, name);
    CRegularFile file = CRegularFile::Open(path, kMaxCatalogueBytes);
    if (!file.IsOpen())
        return CCatalogueError{path, 0, KindOf(file.Check()), {}};
    return CCatalogueFile(path, std::move(file));
}
