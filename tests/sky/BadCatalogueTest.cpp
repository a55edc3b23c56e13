// SPDX-License-Identifier: GPL-3.0-or-later
// Bad catalogue files, one row per case: each stops the load with the file, the record and the
// kind of fault, and leaves nothing half-loaded behind. Every row is run from files on disk and
// from the same texts in memory, which must give the same error.
#include "SkyTestSupport.h"

#include <ostream>

namespace {

using Kind = CCatalogueError::Kind;
using namespace std::string_literals;

struct CBadCatalogue {
    const char* name; // the test case's name
    std::string stars;
    std::string labels; // empty: a complete set
    std::string lines;
    const char* file; // the file the error names
    int record;
    Kind kind;
    std::string detail;
};

// Shown by GoogleTest when a row fails.
std::ostream& operator<<(std::ostream& out, const CBadCatalogue& c) {
    return out << c.name;
}

const std::string kStar = "A 0 e 1 2 3 4 1 5\n";

std::string Repeat(const std::string& record, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += record;
    return s;
}

const CBadCatalogue kCases[] = {
    // stars.dat: words
    {"NameWordOf8Bytes", "Betelgeu 0 e 1 2 3 4 1 5\n", "", "", "stars.dat", 1, Kind::WordTooLong,
     "Betelgeu"},
    {"NameSuffixOf8Bytes", kStar + "A 00000000 e 1 2 3 4 1 5\n", "", "", "stars.dat", 2,
     Kind::WordTooLong, "00000000"},
    {"ExtraWordOf8Bytes", "A 0 Betelgeu 1 2 3 4 1 5\n", "", "", "stars.dat", 1, Kind::WordTooLong,
     "Betelgeu"},
    // stars.dat: reals
    {"RealWithJunk", kStar + "B 0 e 6x 2 3 4 1 5\n", "", "", "stars.dat", 2, Kind::BadNumber, "6x"},
    {"RealAsAWord", "A 0 e 1 2 three 4 1 5\n", "", "", "stars.dat", 1, Kind::BadNumber, "three"},
    {"RealWithTwoPoints", "A 0 e 1 2 3 4 1 5.0.\n", "", "", "stars.dat", 1, Kind::BadNumber,
     "5.0."},
    {"ExponentWithoutDigits", "A 0 e 1 2 3 1e+ 1 5\n", "", "", "stars.dat", 1, Kind::BadNumber,
     "1e+"},
    {"Infinity", "A 0 e 1 2 3 4 1 inf\n", "", "", "stars.dat", 1, Kind::BadNumber, "inf"},
    {"Hexadecimal", "A 0 e 0x1 2 3 4 1 5\n", "", "", "stars.dat", 1, Kind::BadNumber, "0x1"},
    {"ExponentBeyondTheRange", "A 0 e 1e999 2 3 4 1 5\n", "", "", "stars.dat", 1, Kind::BadNumber,
     "1e999"},
    {"NegativeBeyondTheRange", "A 0 e 1 -1e999 3 4 1 5\n", "", "", "stars.dat", 1, Kind::BadNumber,
     "-1e999"},
    {"ExponentOfTwentyDigits", "A 0 e 1 2 1e99999999999999999999 4 1 5\n", "", "", "stars.dat", 1,
     Kind::BadNumber, "1e99999999999999999999"},
    {"NumberOf256Bytes", "A 0 e 1 2 3 " + std::string(256, '1') + " 1 5\n", "", "", "stars.dat", 1,
     Kind::NumberTooLong, std::string(256, '1')},
    // Each number is finite, but degrees and arcminutes add up beyond the double range.
    {"DeclinationBeyondTheRange", "A 0 e 1 2 1.7976931348623157e308 1e308 1 5\n", "", "",
     "stars.dat", 1, Kind::NotFinite, ""},
    // stars.dat: the sign
    {"SignZero", kStar + "A 0 e 1 2 3 4 0 5\n", "", "", "stars.dat", 2, Kind::BadSign, "0"},
    {"SignTwo", "A 0 e 1 2 3 4 2 5\n", "", "", "stars.dat", 1, Kind::BadSign, "2"},
    {"SignMinusZero", "A 0 e 1 2 3 4 -0 5\n", "", "", "stars.dat", 1, Kind::BadSign, "-0"},
    {"SignHuge", "A 0 e 1 2 1e308 4 2147483647 5\n", "", "", "stars.dat", 1, Kind::BadSign,
     "2147483647"},
    // stars.dat: Big5
    {"NameNotBig5", kStar + "\xA4\x30 0 e 1 2 3 4 1 5\n", "", "", "stars.dat", 2, Kind::NotBig5,
     "\xA4\x30"},
    {"ExtraWordCutInsideACharacter", "A 0 \xA4 1 2 3 4 1 5\n", "", "", "stars.dat", 1,
     Kind::NotBig5, "\xA4"},
    {"SignWrittenAsAReal", "A 0 e 1 2 3 4 1.0 5\n", "", "", "stars.dat", 1, Kind::BadNumber, "1.0"},
    {"SignWithJunk", "A 0 e 1 2 3 4 1x 5\n", "", "", "stars.dat", 1, Kind::BadNumber, "1x"},
    {"SignBeyondTheIntRange", "A 0 e 1 2 3 4 2147483648 5\n", "", "", "stars.dat", 1,
     Kind::BadNumber, "2147483648"},
    // stars.dat: layout
    {"BadFieldInACutShortRecord", "A 0 e 1 2 x", "", "", "stars.dat", 1, Kind::BadNumber, "x"},
    {"CrlfFieldEndsBeforeTheCarriageReturn", "A 0 e 1 2 3 4 1 5\r\nB 0 e 1 2 3 4 1 x5\r\n", "", "",
     "stars.dat", 2, Kind::BadNumber, "x5"},
    {"NulByte", kStar + "\0B"s, "", "", "stars.dat", 0, Kind::NotText, ""},
    // cnames.dat
    {"LabelOf20Bytes", "", "1 2 12345678901234567890\n" + LabelRecords(88), "", "cnames.dat", 1,
     Kind::WordTooLong, "12345678901234567890"},
    {"LabelOf20BytesAfterCrlf", "", "1 2 A\r\n3 4 12345678901234567890\r\n", "", "cnames.dat", 2,
     Kind::WordTooLong, "12345678901234567890"},
    // A label file saved as UTF-8: "仙女座" is nine bytes, the last a Big5 lead byte alone.
    {"LabelInUtf8", "", "1 2 \xE4\xBB\x99\xE5\xA5\xB3\xE5\xBA\xA7\n" + LabelRecords(88), "",
     "cnames.dat", 1, Kind::NotBig5, "\xE4\xBB\x99\xE5\xA5\xB3\xE5\xBA\xA7"},
    {"LabelWithAByteThatIsNeverBig5", "", LabelRecords(5) + "1 2 A\xFF\n", "", "cnames.dat", 6,
     Kind::NotBig5, "A\xFF"},
    {"LabelIntegerWithJunk", "", LabelRecords(3) + "100 5o 3\n", "", "cnames.dat", 4,
     Kind::BadNumber, "5o"},
    {"LabelIntegerWrittenAsAReal", "", "1.5 2 x\n", "", "cnames.dat", 1, Kind::BadNumber, "1.5"},
    {"LabelIntegerBeyondTheIntRange", "", "2147483648 0 x\n", "", "cnames.dat", 1, Kind::BadNumber,
     "2147483648"},
    {"JunkInLabel89", "", LabelRecords(88) + "8900 1O C89\n", "", "cnames.dat", 89, Kind::BadNumber,
     "1O"},
    {"Only88Labels", "", LabelRecords(88), "", "cnames.dat", 89, Kind::TooFewLabels, ""},
    {"Label89WithoutItsText", "", LabelRecords(88) + "8900 100", "", "cnames.dat", 89,
     Kind::TooFewLabels, ""},
    {"NoLabels", "", " \n", "", "cnames.dat", 1, Kind::TooFewLabels, ""},
    {"NulByteInTheLabels", "", LabelRecords(89) + "\0"s, "", "cnames.dat", 0, Kind::NotText, ""},
    // conlines.dat
    {"Constellation90", "", "", "1 1 1 1 1\n90 1 1 1 1\n", "conlines.dat", 2,
     Kind::BadConstellation, "90"},
    {"ConstellationMinus1", "", "", "-1 1 1 1 1\n", "conlines.dat", 1, Kind::BadConstellation,
     "-1"},
    {"ConstellationBeyondTheIntRange", "", "", "2147483648 1 1 1 1\n", "conlines.dat", 1,
     Kind::BadNumber, "2147483648"},
    {"SegmentFieldWithJunk", "", "", "1 1 1 1 1\n2 3 +-4 5 6\n", "conlines.dat", 2, Kind::BadNumber,
     "+-4"},
    {"SegmentIntegerOf256Bytes", "", "", "1 1 1 1 " + std::string(256, '2') + "\n", "conlines.dat",
     1, Kind::NumberTooLong, std::string(256, '2')},
    {"OneSegmentTooMany", "", "", Repeat("0 1 1 1 1\n", CVeskDoc::kMaxSegments + 1), "conlines.dat",
     CVeskDoc::kMaxSegments + 1, Kind::TooManySegments, ""},
    {"SegmentIntegerWrittenAsAReal", "", "", "1 1 1 1 1e3\n", "conlines.dat", 1, Kind::BadNumber,
     "1e3"},
    {"NulByteInTheSegments", "", "", "1 1 1 1 1\n\0"s, "conlines.dat", 0, Kind::NotText, ""},
    // The files are read in order and the first fault stops the load.
    {"StarsFaultBeforeLabelFault", "A 0 e x", " ", "", "stars.dat", 1, Kind::BadNumber, "x"},
    {"LabelFaultBeforeSegmentFault", "", " ", "90 1 1 1 1\n", "cnames.dat", 1, Kind::TooFewLabels,
     ""},
};

class BadCatalogue : public testing::TestWithParam<CBadCatalogue> {
protected:
    static std::string Labels() {
        return GetParam().labels.empty() ? LabelRecords(89) : GetParam().labels;
    }

    // The error the row expects, naming the file as path, and nothing loaded.
    static void ExpectRefused(const CVeskDoc& doc, const std::string& path) {
        const CBadCatalogue& c = GetParam();
        ASSERT_TRUE(doc.LoadError());
        const CCatalogueError& e = *doc.LoadError();
        EXPECT_EQ(e.file, path);
        EXPECT_EQ(e.record, c.record);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.detail, c.detail);
        EXPECT_EQ(doc.StarCount(), 0);
        EXPECT_EQ(doc.Stars()[1], nullptr);
        EXPECT_EQ(doc.ConLabels()[1], nullptr);
        EXPECT_TRUE(doc.ConLines()[1].empty());
    }
};

TEST_P(BadCatalogue, FromFiles) {
    CScratchDir dir;
    WriteCatalogue(dir, GetParam().stars, GetParam().lines, Labels());
    const CVeskDoc doc({dir.Data()});
    ExpectRefused(doc, dir.Data() + "/" + GetParam().file);
}

TEST_P(BadCatalogue, FromMemory) {
    const CVeskDoc doc(CCatalogueTexts({"stars.dat", GetParam().stars}, {"cnames.dat", Labels()},
                                       {"conlines.dat", GetParam().lines}));
    ExpectRefused(doc, GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Rows, BadCatalogue, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CBadCatalogue>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
