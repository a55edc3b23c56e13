// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A logical palette: the colours a bitmap of 256 colours or fewer asks the display for. Our
// surfaces hold 32-bit pixels, so the palette is kept for what it says, not to map colours.

#include <cstdint>
#include <vector>

struct PALETTEENTRY {
    std::uint8_t peRed = 0;
    std::uint8_t peGreen = 0;
    std::uint8_t peBlue = 0;
    std::uint8_t peFlags = 0;
};

constexpr std::uint16_t kPaletteVersion = 0x300;

struct LOGPALETTE {
    std::uint16_t palVersion = kPaletteVersion;
    std::vector<PALETTEENTRY> palPalEntry;
};

class CPalette {
public:
    // Takes the entries of `log`; false (and nothing kept) for another version or no entries.
    bool CreatePalette(const LOGPALETTE& log);
    void DeleteObject() { m_entries.clear(); }
    bool IsValid() const { return !m_entries.empty(); }
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    // Copies up to `count` entries from `start` into out; returns how many were copied.
    unsigned GetPaletteEntries(unsigned start, unsigned count, PALETTEENTRY* out) const;

private:
    std::vector<PALETTEENTRY> m_entries;
};
