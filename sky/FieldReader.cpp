// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/FieldReader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <system_error>

namespace {

constexpr std::size_t kChunk = 64 * 1024;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips a run of digits from pos; returns how many there were.
std::size_t SkipDigits(std::string_view s, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < s.size() && IsDigit(s[pos]))
        ++pos;
    return pos - start;
}

// std::from_chars takes a leading '-' but not a '+'.
std::string_view WithoutPlus(std::string_view s) {
    return !s.empty() && s[0] == '+' ? s.substr(1) : s;
}

// Whether s is [sign] digits [. digits] [e [sign] digits], with at least one mantissa digit.
bool IsDecimalReal(std::string_view s) {
    std::size_t pos = 0;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
        ++pos;
    std::size_t digits = SkipDigits(s, pos);
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        digits += SkipDigits(s, pos);
    }
    if (digits == 0)
        return false;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        ++pos;
        if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
            ++pos;
        if (SkipDigits(s, pos) == 0)
            return false;
    }
    return pos == s.size();
}

// The correctly rounded value of a decimal real that from_chars found out of range: the C
// library's conversion in the C locale gives the nearest double, which is infinite on overflow
// and zero or subnormal on underflow.
double NearestDouble(std::string_view s) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string text(s);
    return strtod_l(text.c_str(), nullptr, cLocale);
}

} // namespace

long CFieldReader::CMemorySource::Read(char* buffer, std::size_t size) {
    const std::size_t n = std::min(size, m_text.size());
    std::memcpy(buffer, m_text.data(), n);
    m_text.remove_prefix(n);
    return static_cast<long>(n);
}

CFieldReader::CFieldReader(std::string_view text, std::size_t maxBytes)
    : m_memory(text), m_source(m_memory), m_maxBytes(maxBytes) {}

CFieldReader::CFieldReader(CByteSource& source, std::size_t maxBytes)
    : m_source(source), m_maxBytes(maxBytes) {}

bool CFieldReader::Fill() {
    if (m_eof || m_status != Status::Ok)
        return false;
    m_buffer.resize(kChunk);
    const long n = m_source.Read(m_buffer.data(), m_buffer.size());
    m_pos = 0;
    m_end = 0;
    if (n < 0) {
        m_status = Status::Unreadable;
        return false;
    }
    if (n == 0) {
        m_eof = true;
        return false;
    }
    m_total += static_cast<std::size_t>(n);
    if (m_total > m_maxBytes) {
        m_status = Status::TooLarge;
        return false;
    }
    // A NUL byte anywhere in a chunk makes the whole file not text; it is caught before any
    // field of that chunk is parsed.
    if (std::memchr(m_buffer.data(), '\0', static_cast<std::size_t>(n))) {
        m_status = Status::NotText;
        return false;
    }
    m_end = static_cast<std::size_t>(n);
    return true;
}

std::optional<char> CFieldReader::Peek() {
    if (m_pos == m_end && !Fill())
        return std::nullopt;
    return m_buffer[m_pos];
}

bool CFieldReader::AtEnd() {
    for (;;) {
        while (m_pos < m_end && IsSpace(m_buffer[m_pos]))
            ++m_pos;
        if (m_pos < m_end)
            return false;
        if (!Fill())
            return true;
    }
}

std::optional<std::string_view> CFieldReader::Next(std::size_t limit) {
    if (AtEnd())
        return std::nullopt;
    m_field.clear();
    while (m_field.size() <= limit) {
        const std::optional<char> c = Peek();
        if (!c || IsSpace(*c))
            break;
        // Whole runs of the buffer at a time: fields are short, but words at their limit and
        // the run of a far too long one should not cost a call per byte.
        std::size_t end = m_pos;
        const std::size_t room = limit + 1 - m_field.size();
        while (end < m_end && end - m_pos < room && !IsSpace(m_buffer[end]))
            ++end;
        m_field.append(m_buffer.data() + m_pos, end - m_pos);
        m_pos = end;
    }
    if (m_status != Status::Ok)
        return std::nullopt;
    return std::string_view(m_field);
}

void CFieldReader::CheckRest() {
    while (Fill()) {
    }
}

std::optional<int> ParseInteger(std::string_view field) {
    const std::string_view s = WithoutPlus(field);
    // from_chars takes the '-' itself; a second sign as in "+-5" is refused.
    if (s.size() != field.size() && !s.empty() && s[0] == '-')
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::optional<double> ParseReal(std::string_view field) {
    if (!IsDecimalReal(field))
        return std::nullopt;
    const std::string_view s = WithoutPlus(field);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range)
        value = NearestDouble(s);
    else if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}
