// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the largest catalogue the limits let in, and refusing the worst ones a hostile user can
// write: each must be answered within a second whatever its size. The files are written once into
// a folder of their own under the temporary directory.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "sky/VeskDoc.h"

namespace {

namespace fs = std::filesystem;

std::string Repeat(const std::string& record, std::size_t n) {
    std::string s;
    s.reserve(record.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        s += record;
    return s;
}

std::string LongestLabels() {
    std::string s;
    for (int j = 1; j < CVeskDoc::kConstellations; ++j)
        s += std::to_string(j * 250) + " -" + std::to_string(j * 90) + " 1234567890123456789\n";
    return s;
}

// A folder holding the three files, the named one replaced by text; made once per case.
std::string Folder(const std::string& name, const char* file, const std::string& text) {
    static std::map<std::string, std::string> made;
    if (const auto it = made.find(name); it != made.end())
        return it->second;
    const fs::path dir = fs::temp_directory_path() / ("vesk-bench-" + name);
    fs::create_directories(dir);
    const std::pair<const char*, std::string> files[] = {
        {"stars.dat", Repeat("Abcdefg Hijklmn Opqrstu 23 59.9 89 59.9 -1 6.5\n", 5999)},
        {"cnames.dat", LongestLabels()},
        {"conlines.dat", Repeat("89 23999 -8999 1 1\n", CVeskDoc::kMaxSegments)},
    };
    for (const auto& [each, bytes] : files)
        std::ofstream(dir / each, std::ios::binary | std::ios::trunc)
            << (std::string(each) == file ? text : bytes);
    return made[name] = dir.string();
}

void Load(benchmark::State& state, const std::string& dir, bool refused) {
    for (auto _ : state) {
        CVeskDoc doc(std::vector<std::string>{dir});
        if (doc.LoadError().has_value() != refused) {
            state.SkipWithError(refused ? "loaded" : "refused");
            break;
        }
        benchmark::DoNotOptimize(doc.StarCount());
    }
}

void BM_LoadCatalogueAtEveryLimit(benchmark::State& state) {
    Load(state, Folder("limits", "", ""), false);
}
BENCHMARK(BM_LoadCatalogueAtEveryLimit)->Unit(benchmark::kMillisecond);

void BM_RefuseWordOf60Megabytes(benchmark::State& state) {
    Load(state, Folder("word", "stars.dat", std::string(60u << 20, 'W')), true);
}
BENCHMARK(BM_RefuseWordOf60Megabytes)->Unit(benchmark::kMillisecond);

void BM_RefuseNumberOf10Megabytes(benchmark::State& state) {
    Load(state, Folder("number", "conlines.dat", "1 " + std::string(10u << 20, '7') + " 1 1 1\n"),
         true);
}
BENCHMARK(BM_RefuseNumberOf10Megabytes)->Unit(benchmark::kMillisecond);

void BM_RefuseSixMillionSegments(benchmark::State& state) {
    Load(state, Folder("segments", "conlines.dat", Repeat("1 1 1 1 1\n", 6'000'000)), true);
}
BENCHMARK(BM_RefuseSixMillionSegments)->Unit(benchmark::kMillisecond);

void BM_RefuseSixtyMegabytesOfBlanks(benchmark::State& state) {
    Load(state, Folder("blanks", "stars.dat", std::string(60u << 20, ' ') + "A 0 e 1 2 3 4 0 5\n"),
         true);
}
BENCHMARK(BM_RefuseSixtyMegabytesOfBlanks)->Unit(benchmark::kMillisecond);

} // namespace
