// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/Palette.h"

#include <algorithm>

bool CPalette::CreatePalette(const LOGPALETTE& log) {
    if (log.palVersion != kPaletteVersion || log.palPalEntry.empty())
        return false;
    m_entries = log.palPalEntry;
    return true;
}

unsigned CPalette::GetPaletteEntries(unsigned start, unsigned count, PALETTEENTRY* out) const {
    if (start >= m_entries.size())
        return 0;
    const auto n = static_cast<unsigned>(std::min<std::size_t>(count, m_entries.size() - start));
    std::copy_n(m_entries.begin() + start, n, out);
    return n;
}
