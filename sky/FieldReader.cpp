#include "sky/FieldReader.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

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

} // namespace

bool CFieldReader::AtEnd() {
    while (m_pos < m_text.size() && IsSpace(m_text[m_pos]))
        ++m_pos;
    return m_pos == m_text.size();
}

std::optional<std::string_view> CFieldReader::Next() {
    if (AtEnd())
        return std::nullopt;
    const std::size_t start = m_pos;
    while (m_pos < m_text.size() && !IsSpace(m_text[m_pos]))
        ++m_pos;
    return m_text.substr(start, m_pos - start);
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
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
