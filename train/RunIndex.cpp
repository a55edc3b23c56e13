// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/RunIndex.h"

#include "platform/ui/SafeSave.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// The first line of an index; another first line (another version) means no index.
constexpr char kHeader[] = "vesk run index 2";
// Far above the index of any real history (about 150 bytes a run): a bigger file is not read.
constexpr qint64 kMaxIndexBytes = 64 * 1024 * 1024;
constexpr std::size_t kFields = 21;

using CFields = std::array<std::string_view, kFields>;

// A number that takes up the whole field, as the index writes it.
template <typename T> bool Parse(std::string_view field, T* value) {
    const char* end = field.data() + field.size();
    const auto [at, failure] = std::from_chars(field.data(), end, *value);
    return failure == std::errc() && at == end;
}

bool ParseOptional(std::string_view field, std::optional<double>* v) {
    if (field.empty()) {
        v->reset();
        return true;
    }
    double value = 0.0;
    if (!Parse(field, &value))
        return false;
    *v = value;
    return true;
}

// A flag stored as 0 or 1.
bool ParseFlag(std::string_view field, bool* flag) {
    int value = 0;
    if (!Parse(field, &value) || (value != 0 && value != 1))
        return false;
    *flag = value == 1;
    return true;
}

// The fields of a line split at its tabs; false when it has another number of them.
bool Split(std::string_view line, CFields* fields) {
    std::size_t n = 0;
    for (;;) {
        const std::size_t tab = line.find('\t');
        if (n == kFields)
            return false;
        (*fields)[n++] = line.substr(0, tab);
        if (tab == std::string_view::npos)
            return n == kFields;
        line.remove_prefix(tab + 1);
    }
}

bool ParseLine(std::string_view line, CRunIndexEntry* e) {
    CFields f;
    if (!Split(line, &f) || f[0].empty())
        return false;
    e->m_name = QByteArray(f[0].data(), qsizetype(f[0].size()));
    CRunSummary& s = e->m_summary;
    int exam = 0;
    // 1 an exam, 2 an exam taken as practice.
    if (!Parse(f[7], &exam) || exam < 0 || exam > 2)
        return false;
    s.m_exam = exam == 1;
    s.m_practice = exam == 2;
    s.m_showers.assign(f[16]);
    return Parse(f[1], &e->m_size) && Parse(f[2], &e->m_modifiedMs) &&
           Parse(f[3], &s.m_startedUtc) && Parse(f[4], &s.m_durationMs) &&
           Parse(f[5], &s.m_frequency) && Parse(f[6], &s.m_seed) && ParseFlag(f[8], &s.m_scored) &&
           ParseOptional(f[9], &s.m_seenPercent) && ParseOptional(f[10], &s.m_plotErrorDeg) &&
           ParseOptional(f[11], &s.m_magnitudeBias) &&
           ParseOptional(f[12], &s.m_examRadiantErrorDeg) && ParseFlag(f[13], &s.m_observerSky) &&
           Parse(f[14], &s.m_hourlyRate) && Parse(f[15], &s.m_sporadicRate) &&
           ParseOptional(f[17], &s.m_faintSeenPercent) &&
           ParseOptional(f[18], &s.m_delayMedianSec) && ParseOptional(f[19], &s.m_speedBias) &&
           ParseOptional(f[20], &s.m_associationPercent);
}

bool ByName(const CRunIndexEntry& a, const CRunIndexEntry& b) {
    return a.m_name < b.m_name;
}

template <typename T> void Append(QByteArray* bytes, T value) {
    char text[32];
    const auto [end, failure] = std::to_chars(text, text + sizeof text, value);
    (void)failure; // 32 characters hold any of these numbers
    bytes->append(text, qsizetype(end - text));
}

// The field, then a tab.
template <typename T> void Field(QByteArray* bytes, T value) {
    Append(bytes, value);
    bytes->append('\t');
}

void OptionalField(QByteArray* bytes, const std::optional<double>& v) {
    if (v)
        Append(bytes, *v);
    bytes->append('\t');
}

} // namespace

CRunIndex ReadRunIndex(const QString& path) {
    QByteArray bytes;
    if (QFileInfo(path).isSymLink() ||
        ReadWholeFile(path, std::size_t(kMaxIndexBytes), &bytes) != FileCheck::Regular)
        return {};
    std::string_view rest(bytes.constData(), std::size_t(bytes.size()));
    const auto nextLine = [&rest] {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        return line;
    };
    if (nextLine() != kHeader)
        return {};
    CRunIndex index;
    index.reserve(std::size_t(std::count(rest.begin(), rest.end(), '\n')) + 1);
    while (!rest.empty()) {
        CRunIndexEntry entry;
        if (ParseLine(nextLine(), &entry))
            index.push_back(std::move(entry));
    }
    // The program writes its index in order; one put together otherwise is put in order here.
    if (!std::is_sorted(index.begin(), index.end(), ByName))
        std::sort(index.begin(), index.end(), ByName);
    return index;
}

const CRunIndexEntry* FindInRunIndex(const CRunIndex& index, const QByteArray& name) {
    CRunIndexEntry key;
    key.m_name = name;
    const auto it = std::lower_bound(index.begin(), index.end(), key, ByName);
    return it != index.end() && it->m_name == name ? &*it : nullptr;
}

bool WriteRunIndex(const QString& path, const CRunIndex& index, QString* error) {
    QByteArray bytes = kHeader;
    bytes += '\n';
    bytes.reserve(qsizetype(index.size()) * 160);
    for (const CRunIndexEntry& e : index) {
        const CRunSummary& s = e.m_summary;
        // A name or shower code the format cannot hold is read from its file every time instead.
        if (e.m_name.contains('\t') || e.m_name.contains('\n') || e.m_name.contains('\r') ||
            s.m_showers.find_first_of("\t\n\r") != std::string::npos)
            continue;
        bytes += e.m_name;
        bytes += '\t';
        Field(&bytes, e.m_size);
        Field(&bytes, e.m_modifiedMs);
        Field(&bytes, s.m_startedUtc);
        Field(&bytes, s.m_durationMs);
        Field(&bytes, s.m_frequency);
        Field(&bytes, s.m_seed);
        Field(&bytes, s.m_practice ? 2 : int(s.m_exam));
        Field(&bytes, int(s.m_scored));
        OptionalField(&bytes, s.m_seenPercent);
        OptionalField(&bytes, s.m_plotErrorDeg);
        OptionalField(&bytes, s.m_magnitudeBias);
        OptionalField(&bytes, s.m_examRadiantErrorDeg);
        Field(&bytes, int(s.m_observerSky));
        Field(&bytes, s.m_hourlyRate);
        Field(&bytes, s.m_sporadicRate);
        bytes += QByteArray::fromStdString(s.m_showers);
        bytes += '\t';
        OptionalField(&bytes, s.m_faintSeenPercent);
        OptionalField(&bytes, s.m_delayMedianSec);
        OptionalField(&bytes, s.m_speedBias);
        if (s.m_associationPercent)
            Append(&bytes, *s.m_associationPercent);
        bytes += '\n';
    }
    return SaveFileSafely(path, bytes, error);
}
