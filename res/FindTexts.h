#pragma once
// Texts of finding a star or constellation by name (UTF-8).

// When nothing has the name typed; %s is the name.
constexpr const char* kFindNotFoundFormat = "找不到「%s」";
