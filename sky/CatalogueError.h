#pragma once
// Why a catalogue file could not be loaded. The application turns this into a message for the
// user; nothing here is shown as it stands.

#include <string>

struct CCatalogueError {
    enum class Kind {
        Missing,          // found in none of the places looked in; detail: those paths, one a line
        Unreadable,       // found but could not be opened or read
        TooLarge,         // longer than any catalogue file can sensibly be
        NotText,          // holds a NUL byte
        BadNumber,        // a field that must be a number is not one (or is out of range);
                          // detail: the field
        WordTooLong,      // a word longer than its field allows; detail: the word
        TooManyStars,     // more stars than the catalogue has room for
        BadConstellation, // a segment's constellation number outside 0..89; detail: the number
        TooFewLabels,     // fewer label records than constellations; record: the first missing
    };

    std::string file; // path the file was read from; the bare name when it was not found
    int record = 0;   // 1-based record number in the file, 0 when the fault is the whole file
    Kind kind = Kind::Missing;
    std::string detail; // the offending bytes as read, or empty (see the kinds)
};
