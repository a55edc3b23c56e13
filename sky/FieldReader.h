// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splits catalogue text into fields: runs of bytes separated by white space (blank, tab, line
// feed, carriage return, vertical tab, form feed). Line breaks are ordinary white space, so a
// record may span lines or share one with others, and CRLF or a lone CR reads like LF.
//
// The text is pulled from its source in chunks as the fields are asked for, so a file is never
// held whole and a field is never read further than its limit.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the bytes come from: a file or text in memory.
class CByteSource {
public:
    virtual ~CByteSource() = default;
    // Up to size bytes into buffer; 0 at the end, -1 on a read error.
    virtual long Read(char* buffer, std::size_t size) = 0;
};

class CFieldReader {
public:
    enum class Status {
        Ok,
        NotText,    // the text holds a NUL byte
        Unreadable, // the source failed
        TooLarge,   // the source gave more than maxBytes
    };
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max() - 1;

    // Text in memory; it must outlive the reader.
    explicit CFieldReader(std::string_view text, std::size_t maxBytes = kNoLimit);
    // Bytes pulled from source, which must outlive the reader.
    CFieldReader(CByteSource& source, std::size_t maxBytes);
    CFieldReader(const CFieldReader&) = delete;
    CFieldReader& operator=(const CFieldReader&) = delete;

    // Whether only white space remains (or the text cannot be read further: see GetStatus).
    bool AtEnd();
    // The next field, or nothing when only white space remains. A field longer than limit
    // comes back as its first limit + 1 bytes, and the rest of it is not read.
    std::optional<std::string_view> Next(std::size_t limit = kNoLimit);
    // Reads what is left only to learn whether it is text.
    void CheckRest();
    Status GetStatus() const { return m_status; }

private:
    class CMemorySource : public CByteSource {
    public:
        explicit CMemorySource(std::string_view text) : m_text(text) {}
        long Read(char* buffer, std::size_t size) override;

    private:
        std::string_view m_text;
    };

    // Refills the buffer; false at the end of the text or on a fault.
    bool Fill();
    // The byte at the read position, filling the buffer as needed; nothing at the end.
    std::optional<char> Peek();

    CMemorySource m_memory{{}};
    CByteSource& m_source;
    std::size_t m_maxBytes;
    std::size_t m_total = 0;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_eof = false;
    Status m_status = Status::Ok;
    std::string m_field;
};

// Parses the whole field as an optionally signed decimal integer that fits an int.
std::optional<int> ParseInteger(std::string_view field);

// Parses the whole field as an optionally signed decimal real with optional fraction and
// exponent ("12", "-0.5", ".5", "3.", "1e-3"). Infinities, NaNs, hexadecimal forms and values
// beyond the double range are refused; a value too small for a double reads as the nearest one
// there is (zero, or the nearest subnormal). The decimal point is always '.', whatever the
// locale.
std::optional<double> ParseReal(std::string_view field);
