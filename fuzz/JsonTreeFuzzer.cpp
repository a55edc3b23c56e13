// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the fuzzer's bytes with the quick JSON reader of run files and with Qt's. Whatever the
// quick reader takes, Qt's must take too and give the same values (numbers as the doubles the
// run reader takes them as: Qt keeps whole numbers as 64-bit integers); what it refuses goes to
// Qt's reader, so refusing is always safe.
#include "Require.h"
#include "train/JsonTree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cstdint>

namespace {

bool Same(const QJsonValue& a, const QJsonValue& b) {
    if (a.type() != b.type())
        return false;
    if (a.isDouble())
        return a.toDouble() == b.toDouble();
    if (a.isArray()) {
        const QJsonArray x = a.toArray(), y = b.toArray();
        if (x.size() != y.size())
            return false;
        for (qsizetype k = 0; k < x.size(); ++k)
            if (!Same(x[k], y[k]))
                return false;
        return true;
    }
    if (a.isObject()) {
        const QJsonObject x = a.toObject(), y = b.toObject();
        if (x.keys() != y.keys())
            return false;
        for (auto it = x.begin(); it != x.end(); ++it)
            if (!Same(it.value(), y.value(it.key())))
                return false;
        return true;
    }
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<CJsonTree> tree = CJsonTree::Parse(bytes);
    if (!tree)
        return 0;
    QJsonParseError error{};
    const QJsonDocument qt = QJsonDocument::fromJson(bytes, &error);
    Require(error.error == QJsonParseError::NoError && qt.isObject(),
            "taken by the quick reader, refused by Qt's");
    Require(Same(tree->Root().ToQt(), QJsonValue(qt.object())),
            "the quick reader's values differ from Qt's");
    return 0;
}
