// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue as the program meets it: the fuzzer's bytes, after a first byte that picks the
// file, are written as that one of the three files into a folder of their own, the other two being
// valid, and loaded from there through the file layer. Whatever fault that gives, and a fault
// whose quoted field is the fuzzer's bytes themselves, is turned into the message the user sees,
// which must name the file, stay short and hold no control character.
#include "Labels.h"
#include "Require.h"
#include "app/CatalogueMessage.h"
#include "platform/ui/ResourceStrings.h"
#include "res/StringTable.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Longer than any message the program writes, but far below what a quoted field of the fuzzer's
// size would give if it were copied whole.
constexpr qsizetype kMessageLimit = 600;

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

VESK_CHECKS void CheckMessage(const QString& message, const std::string& file) {
    Require(!message.isEmpty() && message.size() < kMessageLimit, "message empty or too long");
    Require(message.contains(QString::fromStdString(file)), "message does not name the file");
    for (const QChar c : message)
        Require(c.category() != QChar::Other_Control, "control character in the message");
}

std::string g_folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    SetStringTable(kStringTable, kStringTableSize);
    char pattern[] = "/tmp/vesk-fuzz-XXXXXX";
    Require(mkdtemp(pattern) != nullptr, "no scratch folder");
    g_folder = pattern;
    // The current directory must hold no catalogue, so that the folder is the one found.
    Require(chdir("/") == 0, "cannot leave the current directory");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const std::string labels = CompleteLabels();
    const int which = data[0] % 3;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    Write(g_folder + "/stars.dat", which == 0 ? input : "");
    Write(g_folder + "/cnames.dat", which == 1 ? input : labels);
    Write(g_folder + "/conlines.dat", which == 2 ? input : "");

    const CVeskDoc doc({g_folder});
    const std::string file = g_folder + "/" + kCatalogueFiles[which];
    if (const auto& error = doc.LoadError()) {
        Require(error->file == file, "error names another file");
        Require(error->detail.size() < 300, "detail holds more than the field's beginning");
        CheckMessage(CatalogueMessage(*error), file);
    } else {
        Require(doc.StarCount() >= 0 && doc.StarCount() < CVeskDoc::kStarSlots, "star count");
    }
    // Every kind of fault that quotes a field of the file, quoting the input as that field (a
    // missing file's detail is the list of places looked in, which the program makes itself).
    const auto kind = static_cast<CCatalogueError::Kind>(1 + data[0] % 19);
    CheckMessage(CatalogueMessage({file, data[0] % 2, kind, input, (data[0] & 4) != 0}), file);
    return 0;
}
