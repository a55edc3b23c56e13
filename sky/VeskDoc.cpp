#include "sky/VeskDoc.h"

#include "sky/FieldReader.h"
#include "sky/Units.h"

#include <utility>
#include <variant>

namespace {

// Longest words the files may hold, in bytes.
constexpr std::size_t kStarWordLimit = 7;
constexpr std::size_t kLabelWordLimit = 19;

using Kind = CCatalogueError::Kind;

// Reads the fields of one record after another, counting records, and keeps the first fault.
// Once a field is missing or bad every further read fails, so a record is either read whole or
// not at all.
class CRecordReader {
public:
    explicit CRecordReader(const CCatalogueText& text) : m_fields(text.bytes), m_file(text.path) {}

    bool AtEnd() { return m_fields.AtEnd(); }
    void StartRecord() { ++m_record; }
    int Record() const { return m_record; }

    bool Word(std::size_t limit, CString& out) {
        if (!NextField())
            return false;
        if (m_field.size() > limit)
            return Fault(Kind::WordTooLong);
        out = CString(m_field);
        return true;
    }

    bool Integer(int& out) { return Number(out, ParseInteger); }
    bool Real(double& out) { return Number(out, ParseReal); }

    const std::optional<CCatalogueError>& Error() const { return m_error; }

private:
    template <typename T> bool Number(T& out, std::optional<T> (*parse)(std::string_view)) {
        if (!NextField())
            return false;
        const std::optional<T> v = parse(m_field);
        if (!v)
            return Fault(Kind::BadNumber);
        out = *v;
        return true;
    }

    // Notes a fault of the current field; returns false.
    bool Fault(Kind kind) {
        m_error = CCatalogueError{m_file, m_record, kind, std::string(m_field)};
        return false;
    }

    bool NextField() {
        if (m_error)
            return false;
        const std::optional<std::string_view> f = m_fields.Next();
        if (!f)
            return false;
        m_field = *f;
        return true;
    }

    CFieldReader m_fields;
    std::string m_file;
    int m_record = 0;
    std::string_view m_field;
    std::optional<CCatalogueError> m_error;
};

} // namespace

CVeskDoc::CVeskDoc(CEmpty)
    : m_stars(kStarSlots), m_conLines(kConstellations), m_starGrid(kGridLists),
      m_conLabels(kConstellations) {}

CVeskDoc::CVeskDoc(std::vector<std::string> searchDirs) : CVeskDoc(CEmpty{}) {
    // Each file is read only once the ones before it have loaded.
    const std::pair<const char*, bool (CVeskDoc::*)(const CCatalogueText&)> files[] = {
        {"stars.dat", &CVeskDoc::LoadStars},
        {"cnames.dat", &CVeskDoc::LoadConNames},
        {"conlines.dat", &CVeskDoc::LoadConLines},
    };
    for (const auto& [name, load] : files) {
        const auto file = ReadCatalogueFile(name, searchDirs);
        if (const auto* error = std::get_if<CCatalogueError>(&file)) {
            Fail(*error);
            return;
        }
        if (!(this->*load)(std::get<CCatalogueText>(file)))
            return;
    }
}

CVeskDoc::CVeskDoc(const CCatalogueTexts& texts) : CVeskDoc(CEmpty{}) {
    if (LoadStars(texts.stars) && LoadConNames(texts.conNames))
        LoadConLines(texts.conLines);
}

bool CVeskDoc::Fail(CCatalogueError error) {
    m_loadError = std::move(error);
    ClearRecords();
    return false;
}

void CVeskDoc::ClearRecords() {
    for (auto& star : m_stars)
        star.reset();
    m_starCount = 0;
    for (auto& label : m_conLabels)
        label.reset();
    for (auto& list : m_conLines)
        list.clear();
}

CStar* CVeskDoc::AddStar(std::unique_ptr<CStar> star) {
    m_stars[++m_starCount] = std::move(star);
    return m_stars[m_starCount].get();
}

bool CVeskDoc::Accept(const CCatalogueText& text, std::string& path) {
    if (text.bytes.find('\0') != std::string::npos)
        return Fail(CCatalogueError{text.path, 0, Kind::NotText, {}});
    path = text.path;
    return true;
}

bool CVeskDoc::LoadStars(const CCatalogueText& text) {
    if (!Accept(text, m_starsPath))
        return false;

    CRecordReader in(text);
    while (!in.AtEnd()) {
        in.StartRecord();
        CString name, suffix, extra;
        double hours = 0, minutes = 0, degrees = 0, arcminutes = 0, mag = 0;
        int sign = 0;
        // A record cut short by the end of the file is not stored.
        if (!(in.Word(kStarWordLimit, name) && in.Word(kStarWordLimit, suffix) &&
              in.Word(kStarWordLimit, extra) && in.Real(hours) && in.Real(minutes) &&
              in.Real(degrees) && in.Real(arcminutes) && in.Integer(sign) && in.Real(mag)))
            break;
        if (m_starCount + 1 >= kStarSlots)
            return Fail(CCatalogueError{text.path, in.Record(), Kind::TooManyStars, {}});
        // A suffix of exactly "0" means the name has none; "-" with no suffix marks a star
        // without a name.
        if (suffix != "0")
            name += suffix;
        const double ra = hours * kStarHours + minutes * kStarMinutes;
        const double dec = ((degrees + arcminutes * kArcminutes) * sign) * kDegrees;
        m_stars[++m_starCount] = std::make_unique<CStar>(name, extra, ra, dec, mag);
    }
    if (in.Error())
        return Fail(*in.Error());
    return true;
}

bool CVeskDoc::LoadConNames(const CCatalogueText& text) {
    if (!Accept(text, m_conNamesPath))
        return false;

    // Exactly one label per constellation, in file order; whatever follows is not read.
    CRecordReader in(text);
    for (int j = 1; j < kConstellations; ++j) {
        in.StartRecord();
        int ra = 0, dec = 0;
        CString name;
        if (!(in.Integer(ra) && in.Integer(dec) && in.Word(kLabelWordLimit, name))) {
            if (in.Error())
                return Fail(*in.Error());
            return Fail(CCatalogueError{text.path, j, Kind::TooFewLabels, {}});
        }
        m_conLabels[j] = std::make_unique<CConLabel>(ra, dec, name);
    }
    return true;
}

bool CVeskDoc::LoadConLines(const CCatalogueText& text) {
    if (!Accept(text, m_conLinesPath))
        return false;

    CRecordReader in(text);
    while (!in.AtEnd()) {
        in.StartRecord();
        int constellation = 0, ra1 = 0, dec1 = 0, ra2 = 0, dec2 = 0;
        // A record cut short by the end of the file is not stored.
        if (!(in.Integer(constellation) && in.Integer(ra1) && in.Integer(dec1) && in.Integer(ra2) &&
              in.Integer(dec2)))
            break;
        if (constellation < 0 || constellation >= kConstellations)
            return Fail(CCatalogueError{text.path, in.Record(), Kind::BadConstellation,
                                        std::to_string(constellation)});
        m_conLines[constellation].push_back(std::make_unique<CConLine>(ra1, dec1, ra2, dec2));
    }
    if (in.Error())
        return Fail(*in.Error());
    return true;
}
