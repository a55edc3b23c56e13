// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the fuzzer's bytes as a run file. Whatever is read must be a run the program could have
// written, so it is written again and must read back exactly, within the largest file a run
// can take; whatever is refused must say why. Whatever the quick JSON reader takes, Qt's reader
// must read as the same document.
#include "Require.h"
#include "train/JsonTree.h"
#include "train/RunFile.h"

#include <QJsonDocument>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<CJsonTree> tree = CJsonTree::Parse(bytes)) {
        QJsonParseError parse{};
        const QJsonDocument qt = QJsonDocument::fromJson(bytes, &parse);
        Require(parse.error == QJsonParseError::NoError && qt.isObject(),
                "the quick reader took what Qt's refuses");
        Require(tree->Root().ToQt().toObject() == qt.object(),
                "the quick reader read another document than Qt's");
    }
    QString error;
    const std::optional<CRunRecord> run = RunFromJson(bytes, &error);
    if (!run) {
        Require(!error.isEmpty(), "refused without a reason");
        return 0;
    }
    Require(run->m_meteors.size() <= std::size_t(kMaxRunMeteors), "too many meteors");
    Require(run->m_log.size() <= std::size_t(kMaxRunSightings), "too many sightings");
    Require(run->m_settings.m_clientWidth <= kMaxClientSide &&
                run->m_settings.m_clientHeight <= kMaxClientSide,
            "chart larger than a screen");
    if (run->m_score)
        for (const CPairScore& p : run->m_score->m_pairs)
            Require(p.m_meteor < int(run->m_meteors.size()) &&
                        p.m_sighting < int(run->m_log.size()),
                    "pair beyond the run");
    const QByteArray again = RunToJson(*run);
    Require(again.size() <= kMaxRunFileBytes, "written larger than the largest run file");
    const std::optional<CRunRecord> back = RunFromJson(again, &error);
    Require(back.has_value(), "a run written does not read back");
    Require(RunToJson(*back) == again, "a run read back differs");
    return 0;
}
