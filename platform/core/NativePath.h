// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names as the file system spells them (bytes, not text).

#include <string>

// path made absolute against the current directory; an absolute path is returned as it is.
std::string AbsolutePath(const std::string& path);
