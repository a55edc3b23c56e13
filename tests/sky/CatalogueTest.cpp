// SPDX-License-Identifier: GPL-3.0-or-later
#include "SkyTestSupport.h"

#include "sky/FieldReader.h"
#include "sky/Units.h"

#include <gmock/gmock.h>

namespace {

using Kind = CCatalogueError::Kind;

// Three stars, one record a line, the last line ending with a line break.
const char kThreeStars[] = "Alp Ori HR2061 5 55.2 7 24 1 0.5\n"
                           "- 0 x 6 45 16 43 -1 -1.46\n"
                           "Bet 00 y 0 0 0 30 -1 2\n";

struct LayoutCase {
    const char* what;
    std::string text;
};

TEST(LoadStars, RecordsAreToldApartOnlyByCountingFields) {
    const LayoutCase layouts[] = {
        {"one record a line", kThreeStars},
        {"no final line break", std::string(kThreeStars, sizeof kThreeStars - 2)},
        {"CRLF", "Alp Ori HR2061 5 55.2 7 24 1 0.5\r\n- 0 x 6 45 16 43 -1 -1.46\r\n"
                 "Bet 00 y 0 0 0 30 -1 2\r\n"},
        {"records over several lines", "Alp\nOri\tHR2061 5\n55.2 7\n\n24 1 0.5 -\n0 x 6 45\n"
                                       "16 43 -1 -1.46 Bet 00\ny 0 0 0 30 -1 2"},
        {"all on one line", "  Alp Ori HR2061 5 55.2 7 24 1 0.5 - 0 x 6 45 16 43 -1 -1.46 Bet "
                            "00 y 0 0 0 30 -1 2  "},
    };
    for (const LayoutCase& layout : layouts) {
        SCOPED_TRACE(layout.what);
        CScratchDir dir;
        WriteCatalogue(dir, layout.text);
        CVeskDoc doc({dir.Data()});
        ASSERT_FALSE(doc.LoadError());
        ASSERT_EQ(doc.StarCount(), 3);
        EXPECT_EQ(doc.Stars()[0], nullptr);
        EXPECT_EQ(doc.Stars()[4], nullptr);
        const CStar& a = *doc.Stars()[1];
        EXPECT_EQ(a.m_name, "AlpOri"); // joined without a blank
        EXPECT_EQ(a.m_extraName, "HR2061");
        EXPECT_EQ(a.m_ra, 5 * 0.26179166666666664 + 55.2 * 0.004363194444444445);
        EXPECT_EQ(a.m_dec, ((7 + 24 * 0.016666666666666666) * 1) * 0.017453333333333335);
        EXPECT_EQ(a.m_mag, 0.5);
        EXPECT_EQ(doc.Stars()[2]->m_name, "-"); // "- 0": a star without a name
        EXPECT_EQ(doc.Stars()[2]->m_mag, -1.46);
        EXPECT_EQ(doc.Stars()[3]->m_name, "Bet00"); // only a lone "0" adds nothing
        EXPECT_EQ(doc.Stars()[3]->m_dec, -0.5 * 0.017453333333333335);
    }
}

TEST(LoadStars, UnitsAreConvertedWithoutRangeChecks) {
    CScratchDir dir;
    WriteCatalogue(dir, "A 0 e 24 0 0 0 1 1\n"
                        "B 0 e 0 0 95 0 -1 1\n"
                        "C 0 e 1.5e1 .5 3. 0 1 +2\n");
    CVeskDoc doc({dir.Data()});
    ASSERT_EQ(doc.StarCount(), 3);
    EXPECT_EQ(doc.Stars()[1]->m_name, "A");
    EXPECT_EQ(doc.Stars()[1]->m_ra, 24 * kStarHours); // about 6.283, not reduced
    EXPECT_EQ(doc.Stars()[2]->m_dec, -95 * kDegrees);
    EXPECT_EQ(doc.Stars()[3]->m_ra, 15 * kStarHours + 0.5 * kStarMinutes);
    EXPECT_EQ(doc.Stars()[3]->m_dec, 3 * kDegrees);
    EXPECT_EQ(doc.Stars()[3]->m_mag, 2.0);
}

// What the files have always been allowed to hold stays allowed: line ends of every kind, minus
// zero, a leading plus, minutes and degrees out of their ranges, and values too small for a
// double, which read as the nearest double there is.
TEST(LoadStars, EveryFormTheFilesMayHoldStillLoads) {
    CScratchDir dir;
    WriteCatalogue(dir, "A 0 e 1 75 -0 0 -1 +1\r"
                        "B 0 e +2 -0.0 185 120 +1 -0\r"
                        "C 0 e 1e-400 0 2.5e-320 0 1 -1e-400\r\n"
                        "D 0 e 0 0 1e-310 0 -1 0");
    CVeskDoc doc({dir.Data()});
    ASSERT_FALSE(doc.LoadError());
    ASSERT_EQ(doc.StarCount(), 4);
    EXPECT_EQ(doc.Stars()[1]->m_ra, 1 * kStarHours + 75 * kStarMinutes);
    EXPECT_EQ(doc.Stars()[1]->m_dec, 0.0);
    EXPECT_EQ(doc.Stars()[1]->m_mag, 1.0);
    EXPECT_EQ(doc.Stars()[2]->m_ra, 2 * kStarHours);
    EXPECT_EQ(doc.Stars()[2]->m_dec, (185 + 120 * kArcminutes) * kDegrees);
    EXPECT_EQ(doc.Stars()[3]->m_ra, 0.0);
    EXPECT_EQ(doc.Stars()[3]->m_dec, 2.5e-320 * kDegrees); // a subnormal, kept as read
    EXPECT_TRUE(std::signbit(doc.Stars()[3]->m_mag));      // -1e-400 is minus zero
    EXPECT_EQ(doc.Stars()[4]->m_dec, -1e-310 * kDegrees);
}

TEST(LoadStars, EmptyFileAndCutShortLastRecord) {
    for (const char* text : {"", "\n  \r\n", "A 0 e 1 2 3 4 1 5\nB 0 e 1 2 3 4 1"}) {
        SCOPED_TRACE(text);
        CScratchDir dir;
        WriteCatalogue(dir, text);
        CVeskDoc doc({dir.Data()});
        EXPECT_FALSE(doc.LoadError());
        EXPECT_EQ(doc.StarCount(), text[0] == 'A' ? 1 : 0);
        EXPECT_EQ(doc.Stars()[0], nullptr);
        EXPECT_EQ(doc.Stars()[2], nullptr);
        EXPECT_EQ(doc.ConLabels()[0], nullptr);
        EXPECT_NE(doc.ConLabels()[89], nullptr);
    }
}

TEST(LoadConNames, ReadsExactly89LabelsInFileOrder) {
    CScratchDir dir;
    // A label text of Big5 bytes stays bytes; whatever follows label 89 is not read, not even
    // checked.
    std::string labels = "6000 -4500 \xA5\xAA\xAE\x79\n";
    for (int j = 2; j <= 89; ++j)
        labels += std::to_string(j) + " " + std::to_string(-j) + " L" + std::to_string(j) + "\n";
    labels += "bad record beyond the last label, a word far too long to be read\n";
    WriteCatalogue(dir, "", "", labels);
    CVeskDoc doc({dir.Data()});
    ASSERT_FALSE(doc.LoadError());
    EXPECT_EQ(doc.ConLabels()[0], nullptr);
    const CConLabel& first = *doc.ConLabels()[1];
    EXPECT_EQ(first.m_ra, 6000 * 0.00026179999999999997);
    EXPECT_EQ(first.m_dec, -4500 * 0.00017453333333333334);
    EXPECT_EQ(first.m_name, "\xA5\xAA\xAE\x79");
    for (int j = 2; j <= 89; ++j) {
        ASSERT_NE(doc.ConLabels()[j], nullptr);
        EXPECT_EQ(doc.ConLabels()[j]->m_name, CString("L" + std::to_string(j)));
        EXPECT_EQ(doc.ConLabels()[j]->m_dec, -j * kCentidegrees);
    }
}

TEST(LoadConLines, SegmentsGoToTheirConstellationsListInFileOrder) {
    CScratchDir dir;
    WriteCatalogue(dir, "", "5 1 2 3 4\n0 9 9 9 9\n89 6000 -4500 0 0\n5 10 20 30 40\n5 7 7");
    CVeskDoc doc({dir.Data()});
    ASSERT_FALSE(doc.LoadError());
    ASSERT_EQ(doc.ConLines().size(), 90u);
    ASSERT_EQ(doc.ConLines()[5].size(), 2u); // the cut-short last record is not stored
    EXPECT_EQ(doc.ConLines()[5][0]->m_ra1, 1 * kMillihours);
    EXPECT_EQ(doc.ConLines()[5][0]->m_dec2, 4 * kCentidegrees);
    EXPECT_EQ(doc.ConLines()[5][1]->m_ra2, 30 * kMillihours);
    ASSERT_EQ(doc.ConLines()[0].size(), 1u); // number 0 is kept in list 0
    ASSERT_EQ(doc.ConLines()[89].size(), 1u);
    EXPECT_EQ(doc.ConLines()[89][0]->m_dec1, -4500 * 0.00017453333333333334);
    EXPECT_TRUE(doc.ConLines()[1].empty());
}

TEST(LoadCatalogue, AllThreeFilesComeFromTheFirstFolderThatHoldsTheStars) {
    CScratchDir dir;
    const std::string second = dir.Data() + "/second";
    std::filesystem::create_directory(second);
    WriteCatalogue(dir, "Far 0 e 1 0 0 0 1 1\n", "2 2 2 2 2\n");
    // The second folder holds only segments; it is passed over, having no stars.
    dir.Write("conlines.dat", "1 1 1 1 1\n", second);

    CVeskDoc doc({"", "/nonexistent/vesk", second, dir.Data()});
    ASSERT_FALSE(doc.LoadError());
    EXPECT_EQ(doc.Stars()[1]->m_name, "Far");
    EXPECT_EQ(doc.StarsPath(), dir.Data() + "/stars.dat");
    EXPECT_EQ(doc.ConNamesPath(), dir.Data() + "/cnames.dat");
    EXPECT_EQ(doc.ConLinesPath(), dir.Data() + "/conlines.dat");
    EXPECT_EQ(doc.ConLines()[2].size(), 1u);
    EXPECT_TRUE(doc.ConLines()[1].empty());

    // Stars in the current directory take all three from there: the set beside it is not mixed
    // in, and a file missing there is refused naming that file in that folder.
    dir.Write("stars.dat", "Near 0 e 1 0 0 0 1 1\n", dir.Cwd());
    dir.Write("cnames.dat", LabelRecords(89), dir.Cwd());
    const CVeskDoc near({second, dir.Data()});
    ASSERT_TRUE(near.LoadError());
    EXPECT_EQ(near.LoadError()->kind, Kind::Missing);
    EXPECT_EQ(near.LoadError()->file, "conlines.dat");
    EXPECT_EQ(near.StarCount(), 0);

    dir.Write("conlines.dat", "3 3 3 3 3\n", dir.Cwd());
    CVeskDoc here({second, dir.Data()});
    ASSERT_FALSE(here.LoadError());
    EXPECT_EQ(here.Stars()[1]->m_name, "Near");
    EXPECT_EQ(here.StarsPath(), "stars.dat");
    EXPECT_EQ(here.ConLinesPath(), "conlines.dat");
    EXPECT_EQ(here.ConLines()[3].size(), 1u);
    EXPECT_TRUE(here.OnNewDocument());
    EXPECT_EQ(here.Stars()[1]->m_name, "Near"); // New keeps the catalogue
}

TEST(LoadCatalogue, TextsInMemoryLoadLikeTheirFiles) {
    const std::string lines = "5 1 2 3 4\n0 9 9 9 9\n5 7 7 7 7\n";
    CScratchDir dir;
    WriteCatalogue(dir, kThreeStars, lines);
    const CVeskDoc files({dir.Data()});
    const CVeskDoc memory(CCatalogueTexts({"in/stars.dat", kThreeStars},
                                          {"in/cnames.dat", LabelRecords(89)},
                                          {"in/conlines.dat", lines}));
    ASSERT_FALSE(files.LoadError());
    ASSERT_FALSE(memory.LoadError());
    ASSERT_EQ(memory.StarCount(), files.StarCount());
    for (int i = 1; i <= files.StarCount(); ++i) {
        EXPECT_EQ(memory.Stars()[i]->m_name, files.Stars()[i]->m_name);
        EXPECT_EQ(memory.Stars()[i]->m_extraName, files.Stars()[i]->m_extraName);
        EXPECT_EQ(memory.Stars()[i]->m_ra, files.Stars()[i]->m_ra);
        EXPECT_EQ(memory.Stars()[i]->m_dec, files.Stars()[i]->m_dec);
        EXPECT_EQ(memory.Stars()[i]->m_mag, files.Stars()[i]->m_mag);
    }
    for (int j = 1; j <= 89; ++j) {
        EXPECT_EQ(memory.ConLabels()[j]->m_name, files.ConLabels()[j]->m_name);
        EXPECT_EQ(memory.ConLabels()[j]->m_ra, files.ConLabels()[j]->m_ra);
    }
    EXPECT_EQ(memory.ConLines()[5].size(), 2u);
    EXPECT_EQ(memory.ConLines()[5][1]->m_ra1, files.ConLines()[5][1]->m_ra1);
    EXPECT_EQ(memory.ConLines()[0].size(), 1u);
    // The texts' paths stand for the files.
    EXPECT_EQ(memory.StarsPath(), "in/stars.dat");
    EXPECT_EQ(memory.ConNamesPath(), "in/cnames.dat");
    EXPECT_EQ(memory.ConLinesPath(), "in/conlines.dat");
}

TEST(LoadCatalogue, WordsAtTheirLimitsAreAccepted) {
    CScratchDir dir;
    WriteCatalogue(dir, "Alphaxy Betaxyz Gammaxy 1 2 3 4 1 5\n", "89 1 1 1 1\n",
                   "1 2 1234567890123456789\n" + LabelRecords(88));
    CVeskDoc doc({dir.Data()});
    ASSERT_FALSE(doc.LoadError());
    EXPECT_EQ(doc.Stars()[1]->m_name, "AlphaxyBetaxyz");
    EXPECT_EQ(doc.ConLabels()[1]->m_name, "1234567890123456789");
}

TEST(LoadCatalogue, AtMost5999Stars) {
    std::string stars;
    for (int i = 0; i < 5999; ++i)
        stars += "S 0 e 1 2 3 4 1 5\n";
    {
        CScratchDir dir;
        WriteCatalogue(dir, stars + "S 0 e 1 2 3"); // a cut-short 6000th record is not stored
        CVeskDoc doc({dir.Data()});
        ASSERT_FALSE(doc.LoadError());
        EXPECT_EQ(doc.StarCount(), 5999);
        EXPECT_NE(doc.Stars()[5999], nullptr);
    }
    CScratchDir dir;
    WriteCatalogue(dir, stars + "S 0 e 1 2 3 4 1 5\n");
    CVeskDoc doc({dir.Data()});
    ASSERT_TRUE(doc.LoadError());
    EXPECT_EQ(doc.LoadError()->kind, Kind::TooManyStars);
    EXPECT_EQ(doc.LoadError()->record, 6000);
    EXPECT_EQ(doc.StarCount(), 0);
}

TEST(LoadCatalogue, MissingUnreadableAndOversizedFiles) {
    {
        CScratchDir dir;
        CVeskDoc doc({dir.Data(), "/nonexistent"});
        ASSERT_TRUE(doc.LoadError());
        EXPECT_EQ(doc.LoadError()->kind, Kind::Missing);
        EXPECT_EQ(doc.LoadError()->file, "stars.dat");
        EXPECT_EQ(doc.LoadError()->record, 0);
        EXPECT_EQ(doc.LoadError()->detail,
                  "stars.dat\n" + dir.Data() + "/stars.dat\n/nonexistent/stars.dat");
    }
    {
        CScratchDir dir;
        WriteCatalogue(dir, "A 0 e 1 2 3 4 1 5\n");
        std::filesystem::remove(std::filesystem::path(dir.Data()) / "conlines.dat");
        CVeskDoc doc({dir.Data()});
        ASSERT_TRUE(doc.LoadError());
        EXPECT_EQ(doc.LoadError()->kind, Kind::Missing);
        EXPECT_EQ(doc.LoadError()->file, dir.Data() + "/conlines.dat");
        EXPECT_EQ(doc.StarCount(), 0);
    }
    {
        // A directory in place of a file is refused as one; the copy further along the search
        // is not used.
        CScratchDir dir;
        WriteCatalogue(dir, "A 0 e 1 2 3 4 1 5\n");
        dir.Write("stars.dat", "A 0 e 1 2 3 4 1 5\n", dir.Cwd());
        std::filesystem::create_directory(std::filesystem::path(dir.Cwd()) / "cnames.dat");
        CVeskDoc doc({dir.Data()});
        ASSERT_TRUE(doc.LoadError());
        EXPECT_EQ(doc.LoadError()->kind, Kind::Directory);
        EXPECT_EQ(doc.LoadError()->file, "cnames.dat");
    }
    {
        CScratchDir dir;
        WriteCatalogue(dir, std::string(kMaxCatalogueBytes + 1, ' '));
        CVeskDoc doc({dir.Data()});
        ASSERT_TRUE(doc.LoadError());
        EXPECT_EQ(doc.LoadError()->kind, Kind::TooLarge);
    }
}

TEST(FieldReader, NumbersMustFillTheWholeField) {
    const struct {
        const char* field;
        bool ok;
        double value;
    } reals[] = {
        {"12", true, 12},
        {"-0.5", true, -0.5},
        {"+3", true, 3},
        {".5", true, 0.5},
        {"3.", true, 3},
        {"1e-3", true, 1e-3},
        {"2E+2", true, 200},
        {"007", true, 7},
        {"", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"1e", false, 0},
        {"1.2.3", false, 0},
        {"1,5", false, 0},
        {"nan", false, 0},
        {"+-1", false, 0},
        {"--1", false, 0},
        {"0x10", false, 0},
        {"1e999", false, 0},
        {"5 ", false, 0},
        {"e5", false, 0},
        {"infinity", false, 0},
        // Too small for a double: the nearest double, zero or subnormal.
        {"1e-400", true, 0},
        {"-1e-99999999999999999999", true, 0},
        {"4.9e-324", true, 4.9e-324},
        {"1e-310", true, 1e-310},
    };
    for (const auto& c : reals) {
        const std::optional<double> v = ParseReal(c.field);
        EXPECT_EQ(v.has_value(), c.ok) << '"' << c.field << '"';
        if (v && c.ok) {
            EXPECT_EQ(*v, c.value) << c.field;
        }
    }
    const struct {
        const char* field;
        std::optional<int> value;
    } integers[] = {
        {"1", 1},
        {"-1", -1},
        {"+17", 17},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"1.0", {}},
        {"1e3", {}},
        {"+-5", {}},
        {"12a", {}},
        {"", {}},
        {"-", {}},
        {"++1", {}},
    };
    for (const auto& c : integers)
        EXPECT_EQ(ParseInteger(c.field), c.value) << '"' << c.field << '"';
}

// A source that never ends: one endless word, or endless blanks.
class CEndless : public CByteSource {
public:
    explicit CEndless(char c) : m_c(c) {}
    long Read(char* buffer, std::size_t size) override {
        std::fill(buffer, buffer + size, m_c);
        m_given += size;
        return static_cast<long>(size);
    }
    std::size_t m_given = 0;

private:
    char m_c;
};

TEST(FieldReader, AFieldPastItsLimitIsNotReadFurther) {
    CEndless word('x');
    CFieldReader reader(word, CFieldReader::kNoLimit);
    const auto field = reader.Next(7);
    ASSERT_TRUE(field);
    EXPECT_EQ(*field, "xxxxxxxx"); // the limit and one byte more
    EXPECT_LE(word.m_given, 1u << 20);

    // Blanks without end stop at the byte limit.
    CEndless blanks(' ');
    CFieldReader limited(blanks, 1u << 20);
    EXPECT_TRUE(limited.AtEnd());
    EXPECT_EQ(limited.GetStatus(), CFieldReader::Status::TooLarge);
    EXPECT_LE(blanks.m_given, 2u << 20);
}

TEST(FieldReader, SplitsOnEveryKindOfWhiteSpace) {
    CFieldReader reader(" a\tbb\r\ncc\v\fd \xA5\xAA ");
    std::vector<std::string> fields;
    while (auto f = reader.Next())
        fields.emplace_back(*f);
    EXPECT_THAT(fields, testing::ElementsAre("a", "bb", "cc", "d", "\xA5\xAA"));
    EXPECT_TRUE(reader.AtEnd());
}

} // namespace
