#pragma once
// Splits catalogue text into fields: runs of bytes separated by white space (blank, tab, line
// feed, carriage return, vertical tab, form feed). Line breaks are ordinary white space, so a
// record may span lines or share one with others, and CRLF reads like LF.

#include <optional>
#include <string_view>

class CFieldReader {
public:
    // The text must outlive the reader.
    explicit CFieldReader(std::string_view text) : m_text(text) {}

    // Whether only white space remains.
    bool AtEnd();
    // The next field, or nothing when only white space remains.
    std::optional<std::string_view> Next();

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Parses the whole field as an optionally signed decimal integer that fits an int.
std::optional<int> ParseInteger(std::string_view field);

// Parses the whole field as an optionally signed decimal real with optional fraction and
// exponent ("12", "-0.5", ".5", "3.", "1e-3"). Infinities, NaNs, hexadecimal forms and values
// beyond the double range are refused. The decimal point is always '.', whatever the locale.
std::optional<double> ParseReal(std::string_view field);
