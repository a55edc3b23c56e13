// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a name typed to find a star reads: a designation (a Bayer letter with its superscript, or a
// Flamsteed number) followed by a constellation, as in "α Ori", "π3 Ori" or "61 Cyg". Texts are
// UTF-8.

#include <string>
#include <string_view>

struct CStarQuery {
    // As the catalogue writes it: a Greek letter for a Greek letter spelled out ("alpha", "alf",
    // any case), ASCII digits for superscript ones, no space between letter and superscript.
    std::string designation;
    std::string constellation; // the last word, as typed
};

// The text without white space at either end, inner runs of white space made one blank.
std::string NormalizedQuery(std::string_view text);

// Splits a normalised query at its last blank. False when there is no blank (a query of one
// word names no star) or either side is empty.
bool ParseStarQuery(std::string_view query, CStarQuery& out);

// Whether a designation has no digit, so that a star with a superscript may stand for it: "π"
// finds π1 when there is no plain π.
bool IsBareLetter(std::string_view designation);
