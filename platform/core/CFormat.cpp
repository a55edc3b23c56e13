// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/CFormat.h"

#include "platform/core/CString.h"

#include <clocale>
#include <cstdio>
#include <locale.h>
#include <vector>

namespace {

locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

} // namespace

std::string FormatCV(const char* fmt, va_list args) {
    locale_t previous = uselocale(CLocale());
    va_list copy;
    va_copy(copy, args);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    std::string out;
    if (n >= 0 && static_cast<size_t>(n) < sizeof small) {
        out.assign(small, static_cast<size_t>(n));
    } else if (n >= 0) {
        std::vector<char> big(static_cast<size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), fmt, args);
        out.assign(big.data(), static_cast<size_t>(n));
    }
    uselocale(previous);
    return out;
}

std::string FormatC(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = FormatCV(fmt, args);
    va_end(args);
    return s;
}

CString CString::Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = FormatCV(fmt, args);
    va_end(args);
    return CString(std::move(s));
}
