// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/NativePath.h"

#include <climits>
#include <unistd.h>
#include <vector>

std::string AbsolutePath(const std::string& path) {
    if (path.empty() || path[0] == '/')
        return path;
    std::vector<char> buffer(PATH_MAX);
    if (!::getcwd(buffer.data(), buffer.size()))
        return path;
    std::string absolute(buffer.data());
    if (absolute.empty() || absolute.back() != '/')
        absolute += '/';
    return absolute + path;
}
