// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/NameQuery.h"

#include <cctype>
#include <cstring>

namespace {

struct CGreekLetter {
    const char* letter; // UTF-8
    const char* names[3];
};

// The Greek letters with their names and the three-letter forms that star lists use.
constexpr CGreekLetter kGreek[] = {
    {"α", {"alpha", "alp", "alf"}},     {"β", {"beta", "bet", nullptr}},
    {"γ", {"gamma", "gam", nullptr}},   {"δ", {"delta", "del", nullptr}},
    {"ε", {"epsilon", "eps", nullptr}}, {"ζ", {"zeta", "zet", nullptr}},
    {"η", {"eta", nullptr, nullptr}},   {"θ", {"theta", "the", "tet"}},
    {"ι", {"iota", "iot", nullptr}},    {"κ", {"kappa", "kap", nullptr}},
    {"λ", {"lambda", "lam", nullptr}},  {"μ", {"mu", nullptr, nullptr}},
    {"ν", {"nu", nullptr, nullptr}},    {"ξ", {"xi", "ksi", nullptr}},
    {"ο", {"omicron", "omi", nullptr}}, {"π", {"pi", nullptr, nullptr}},
    {"ρ", {"rho", nullptr, nullptr}},   {"σ", {"sigma", "sig", nullptr}},
    {"τ", {"tau", nullptr, nullptr}},   {"υ", {"upsilon", "ups", nullptr}},
    {"φ", {"phi", nullptr, nullptr}},   {"χ", {"chi", "khi", nullptr}},
    {"ψ", {"psi", nullptr, nullptr}},   {"ω", {"omega", "ome", nullptr}},
};

// Superscript digits 0..9 in UTF-8.
constexpr const char* kSuperscripts[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsAsciiLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// The Greek letter spelled out by name (any case), or null.
const char* GreekLetterNamed(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const CGreekLetter& g : kGreek) {
        for (const char* n : g.names) {
            if (n && lower == n)
                return g.letter;
        }
    }
    return nullptr;
}

// The designation as the catalogue writes it: blanks dropped, superscript digits made ASCII, a
// leading spelled-out Greek letter replaced by the letter.
std::string CatalogueDesignation(std::string_view typed) {
    std::string s;
    for (std::size_t i = 0; i < typed.size();) {
        bool superscript = false;
        for (int d = 0; d < 10; ++d) {
            const std::size_t n = std::strlen(kSuperscripts[d]);
            if (typed.compare(i, n, kSuperscripts[d]) == 0) {
                s += static_cast<char>('0' + d);
                i += n;
                superscript = true;
                break;
            }
        }
        if (superscript)
            continue;
        if (!IsSpace(typed[i]))
            s += typed[i];
        ++i;
    }
    std::size_t letters = 0;
    while (letters < s.size() && IsAsciiLetter(s[letters]))
        ++letters;
    // A single Latin letter is a Bayer letter of its own (A, b, ...), never a spelled-out name.
    if (letters >= 2) {
        if (const char* greek = GreekLetterNamed(std::string_view(s).substr(0, letters)))
            return greek + s.substr(letters);
    }
    return s;
}

} // namespace

std::string NormalizedQuery(std::string_view text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (IsSpace(c)) {
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

bool ParseStarQuery(std::string_view query, CStarQuery& out) {
    const std::size_t blank = query.rfind(' ');
    if (blank == std::string_view::npos)
        return false;
    out.designation = CatalogueDesignation(query.substr(0, blank));
    out.constellation = std::string(query.substr(blank + 1));
    return !out.designation.empty() && !out.constellation.empty();
}

bool IsBareLetter(std::string_view designation) {
    for (char c : designation) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return !designation.empty();
}
