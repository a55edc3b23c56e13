// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Big5.h"

#include <cerrno>
#include <iconv.h>

namespace {

// Opens a converter, preferring code page 950 (Big5 with the Microsoft extensions) over plain Big5.
iconv_t OpenConverter(const char* to, const char* fromPreferred, const char* fromFallback) {
    iconv_t cd = iconv_open(to, fromPreferred);
    if (cd == reinterpret_cast<iconv_t>(-1))
        cd = iconv_open(to, fromFallback);
    return cd;
}

// Converts in, replacing each byte that cannot be converted by `replacement`; *clean tells
// whether none had to be.
std::string Convert(iconv_t cd, const std::string& in, const std::string& replacement,
                    bool* clean = nullptr) {
    if (clean)
        *clean = true;
    std::string out;
    if (cd == reinterpret_cast<iconv_t>(-1))
        return in;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buf[256];
    while (srcLeft > 0) {
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, static_cast<size_t>(dst - buf));
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (a sequence cut short at the end): skip one byte.
            out += replacement;
            if (clean)
                *clean = false;
            ++src;
            --srcLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(buf, static_cast<size_t>(dst - buf));
    return out;
}

iconv_t Big5Decoder() {
    static iconv_t cd = OpenConverter("UTF-8", "CP950", "BIG5");
    return cd;
}

} // namespace

std::string Big5ToUtf8(const std::string& big5) {
    return Convert(Big5Decoder(), big5, "\xEF\xBF\xBD");
}

bool IsBig5(const std::string& big5) {
    // Plain ASCII is Big5 as it stands; most words are, and need no converter.
    bool ascii = true;
    for (const char c : big5)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return true;
    bool clean = true;
    Convert(Big5Decoder(), big5, {}, &clean);
    return clean;
}

std::string Utf8ToBig5(const std::string& utf8) {
    static iconv_t cd = iconv_open("CP950", "UTF-8");
    return Convert(cd, utf8, "?");
}
