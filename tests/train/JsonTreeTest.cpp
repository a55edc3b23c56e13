// SPDX-License-Identifier: GPL-3.0-or-later
// The quick JSON reader: what it reads is exactly what Qt's reader reads, to the bit of every
// number, and it hands everything else back; run files read either way give the same run and
// the same refusals.
#include "train/JsonTree.h"
#include "TrainFixture.h"
#include "train/RunFile.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <cstring>

namespace {

using namespace trainfixture;

// The same value, numbers to the bit (Qt's own comparison takes -0 for 0).
bool Same(const QJsonValue& a, const QJsonValue& b) {
    if (a.type() != b.type())
        return false;
    if (a.isDouble()) {
        const double x = a.toDouble(), y = b.toDouble();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    if (a.isArray()) {
        const QJsonArray p = a.toArray(), q = b.toArray();
        if (p.size() != q.size())
            return false;
        for (qsizetype k = 0; k < p.size(); ++k)
            if (!Same(p[k], q[k]))
                return false;
        return true;
    }
    if (a.isObject()) {
        const QJsonObject p = a.toObject(), q = b.toObject();
        if (p.keys() != q.keys())
            return false;
        for (const QString& key : p.keys())
            if (!Same(p.value(key), q.value(key)))
                return false;
        return true;
    }
    return a == b;
}

TEST(JsonTree, ReadsWhatQtReadsAndHandsBackTheRest) {
    const struct {
        const char* json;
        bool quick; // the quick reader takes it
    } cases[] = {
        {R"({})", true},
        {R"( {"a" : [ ] , "b":{} } )", true},
        {"{\"a\":\n\t[1,\r\n2]}", true},
        {R"({"a":null,"b":true,"c":false,"d":"x y-z"})", true},
        {R"({"n":[0,-0,7,-12,9007199254740993,9223372036854775807,-9223372036854775808]})", true},
        {R"({"n":[18446744073709551616,-0.0,0.1,2.5e-3,1E+2,123456789.123456789e-30]})", true},
        {R"({"n":[1.7976931348623157e308,4.9e-324]})", true},
        // Whole numbers written as decimals go into arrays as the integers Qt makes of them.
        {R"({"n":[2555555555555555555.5,2.5e3,-0.0,-9.223372036854775808e18,9.3e18]})", true},
        {R"({"deep":[[[{"a":[{"b":1}]}]]]})", true},
        // Left to Qt: texts beyond plain ASCII, escapes, a key twice, numbers out of the grammar
        // or out of the doubles, another top, anything after it, or nothing.
        {R"({"a":"\u00e9"})", false},
        {"{\"a\":\"\xc3\xa9\"}", false},
        {R"({"a":"x\"y"})", false},
        {R"({"a":1,"a":2})", false},
        {R"({"n":01})", false},
        {R"({"n":1.})", false},
        {R"({"n":.5})", false},
        {R"({"n":+1})", false},
        {R"({"n":1e400})", false},
        {R"({"n":1e-400})", false},
        {R"([1])", false},
        {R"({"a":1} x)", false},
        {R"({"a":1,})", false},
        {R"({"a" 1})", false},
        {R"({"a":tru})", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const QByteArray bytes(c.json);
        const std::optional<CJsonTree> tree = CJsonTree::Parse(bytes);
        EXPECT_EQ(tree.has_value(), c.quick) << c.json;
        if (!tree)
            continue;
        const QJsonDocument qt = QJsonDocument::fromJson(bytes);
        ASSERT_TRUE(qt.isObject()) << c.json;
        EXPECT_TRUE(Same(tree->Root().ToQt(), qt.object())) << c.json;
        // Qt's own comparison, which holds integers and doubles in arrays apart.
        EXPECT_EQ(tree->Root().ToQt(), QJsonValue(qt.object())) << c.json;
    }
}

TEST(JsonTree, AnswersAsQtsValuesDo) {
    const QByteArray bytes = R"({"o":{"k":1},"a":[10,"t",null],"s":"v","z":null})";
    const std::optional<CJsonTree> tree = CJsonTree::Parse(bytes);
    ASSERT_TRUE(tree);
    const CJsonRef root = tree->Root();
    const QJsonObject qt = QJsonDocument::fromJson(bytes).object();
    for (const char* key : {"o", "a", "s", "z", "missing"}) {
        const CJsonRef v = root.value(key);
        const QJsonValue q = qt.value(key);
        EXPECT_EQ(root.contains(key), qt.contains(key)) << key;
        EXPECT_EQ(v.isUndefined(), q.isUndefined()) << key;
        EXPECT_EQ(v.isNull(), q.isNull()) << key;
        EXPECT_EQ(v.isObject(), q.isObject()) << key;
        EXPECT_EQ(v.isArray(), q.isArray()) << key;
        EXPECT_EQ(v.toString(), q.toString()) << key;
        EXPECT_EQ(v.toArray().size(), q.toArray().size()) << key;
        EXPECT_EQ(v.toObject().size(), q.toObject().size()) << key;
        EXPECT_TRUE(v.toObject().value("k").isUndefined() == q.toObject().value("k").isUndefined());
    }
    const CJsonRef a = root.value("a");
    EXPECT_EQ(a[0].toDouble(), 10.0);
    EXPECT_EQ(a[1].toString(), "t");
    EXPECT_TRUE(a[2].isNull());
    EXPECT_TRUE(a[3].isUndefined());
    int seen = 0;
    for (const CJsonRef e : a)
        seen += e.isDouble() || e.isString() || e.isNull();
    EXPECT_EQ(seen, 3);
    // An array is no object, nor an object an array.
    EXPECT_TRUE(a.value("0").isUndefined());
    EXPECT_EQ(root.value("o").toArray().size(), 0);
}

// The run's file with one text written with an escape, which only Qt's reader takes.
QByteArray ForQtsReader(QByteArray json) {
    const QByteArray plain = R"("format":"vesk-run")";
    EXPECT_TRUE(json.contains(plain));
    return json.replace(plain, R"("format":"vesk\u002drun")");
}

TEST(JsonTree, ARunReadsTheSameAndIsRefusedTheSameEitherWay) {
    const QByteArray good = RunToJson(ScoredRun());
    ASSERT_TRUE(CJsonTree::Parse(good));
    ASSERT_FALSE(CJsonTree::Parse(ForQtsReader(good)));
    QString error;
    const std::optional<CRunRecord> quick = RunFromJson(good, &error);
    const std::optional<CRunRecord> qt = RunFromJson(ForQtsReader(good), &error);
    ASSERT_TRUE(quick && qt) << error.toStdString();
    EXPECT_EQ(RunToJson(*quick), RunToJson(*qt));
    EXPECT_EQ(RunToJson(*quick), good);

    const struct {
        const char* from;
        const char* to;
    } edits[] = {
        {R"("magnitude":5)", R"("magnitude":99)"},
        {R"("train":true)", R"("train":1)"},
        {R"("source":"live")", R"("source":"sky")"},
        {R"("startedUtc":)", R"("startedUtc":"1","s":)"},
        {R"("version":)", R"("version":1.5,"v":)"},
        {R"("shown":)", R"("shown":-1,"x":)"},
        {R"("centerRA":)", R"("centerRA":null,"c":)"},
        {R"("pairs":[)", R"("pairs":[[],)"},
    };
    for (const auto& e : edits) {
        QByteArray bad = good;
        bad.replace(e.from, e.to);
        ASSERT_NE(bad, good) << e.from;
        QString quickError, qtError;
        EXPECT_FALSE(RunFromJson(bad, &quickError)) << e.to;
        EXPECT_FALSE(RunFromJson(ForQtsReader(bad), &qtError)) << e.to;
        EXPECT_FALSE(quickError.isEmpty()) << e.to;
        EXPECT_EQ(quickError, qtError) << e.to;
    }
}

} // namespace
