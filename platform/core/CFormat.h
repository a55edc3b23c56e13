// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// printf formatting that always uses the C locale, so "%.3f" prints a point even when the user's
// locale writes decimal commas.

#include <cstdarg>
#include <string>

std::string FormatC(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatCV(const char* fmt, va_list args);
