// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding of Big5 (code page 950) bytes for display. Catalogue texts stay bytes everywhere else.

#include <string>

// UTF-8 text of the Big5 bytes; a byte sequence that does not decode becomes U+FFFD, so nothing
// is dropped silently. Plain ASCII passes through unchanged.
std::string Big5ToUtf8(const std::string& big5);
// Whether every byte sequence of big5 decodes (plain ASCII does). Catalogue words are checked
// with this when they are read, so that every stored word can be shown.
bool IsBig5(const std::string& big5);
// The Big5 bytes of UTF-8 text, the other way round; the program itself only decodes, the tests
// use this to write catalogue texts and to compare with them.
std::string Utf8ToBig5(const std::string& utf8);
