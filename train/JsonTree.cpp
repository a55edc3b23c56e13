// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/JsonTree.h"

#include <QJsonArray>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Deeper than any file the program writes; deeper still is left to Qt's reader and its limits.
constexpr int kDeepest = 64;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// Recursive descent over the strict form; every departure from it ends the parse.
class CJsonParser {
public:
    CJsonParser(const char* begin, const char* end, std::vector<CJsonTree::Node>& nodes)
        : m_begin(begin), m_at(begin), m_end(end), m_nodes(nodes) {}

    bool Document() {
        Skip();
        if (m_at == m_end || *m_at != '{' || !Value(0, 0, 0))
            return false;
        Skip();
        return m_at == m_end;
    }

private:
    using Node = CJsonTree::Node;
    using Kind = CJsonTree::Kind;

    void Skip() {
        while (m_at != m_end && IsSpace(*m_at))
            ++m_at;
    }

    bool Literal(const char* word) {
        const std::size_t n = std::strlen(word);
        if (std::size_t(m_end - m_at) < n || std::memcmp(m_at, word, n) != 0)
            return false;
        m_at += n;
        return true;
    }

    // A text of printable ASCII without escapes, after its opening quote.
    bool Text(std::uint32_t* at, std::uint32_t* length) {
        const char* start = m_at;
        while (m_at != m_end && *m_at != '"') {
            const unsigned char c = static_cast<unsigned char>(*m_at);
            if (c < 0x20 || c > 0x7e || c == '\\')
                return false;
            ++m_at;
        }
        if (m_at == m_end)
            return false;
        *at = std::uint32_t(start - m_begin);
        *length = std::uint32_t(m_at - start);
        ++m_at;
        return true;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, valued as Qt values it: a whole number that
    // fits 64 bits as that integer, anything else as the nearest double, and a number beyond the
    // doubles (or lost below them) left to Qt.
    static bool Whole(Node& node, std::int64_t n) {
        node.m_integer = true;
        node.m_whole = n;
        node.m_number = double(n);
        return true;
    }

    bool Number(Node& node) {
        const char* start = m_at;
        if (m_at != m_end && *m_at == '-')
            ++m_at;
        if (m_at == m_end || !IsDigit(*m_at))
            return false;
        if (*m_at == '0')
            ++m_at;
        else
            while (m_at != m_end && IsDigit(*m_at))
                ++m_at;
        bool whole = true;
        if (m_at != m_end && *m_at == '.') {
            whole = false;
            ++m_at;
            if (m_at == m_end || !IsDigit(*m_at))
                return false;
            while (m_at != m_end && IsDigit(*m_at))
                ++m_at;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            whole = false;
            ++m_at;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
                ++m_at;
            if (m_at == m_end || !IsDigit(*m_at))
                return false;
            while (m_at != m_end && IsDigit(*m_at))
                ++m_at;
        }
        node.m_kind = Kind::Number;
        if (whole) {
            std::int64_t n = 0;
            const auto [end, error] = std::from_chars(start, m_at, n);
            if (error == std::errc() && end == m_at)
                return Whole(node, n);
        }
        double d = 0.0;
        const auto [end, error] = std::from_chars(start, m_at, d);
        if (error != std::errc() || end != m_at || !std::isfinite(d))
            return false;
        // Qt keeps any number that comes out whole and within the 64-bit integers as an integer,
        // whatever its text ("2.5e3", "-0.0" as 0), and compares integers and doubles in arrays
        // as different values: so does the tree.
        constexpr double kIntegerEnd = 9223372036854775808.0; // 2^63
        if (std::trunc(d) == d && d >= -kIntegerEnd && d < kIntegerEnd)
            return Whole(node, static_cast<std::int64_t>(d));
        node.m_number = d;
        return true;
    }

    // A value at m_at, as a member with the key given (length 0 and at 0 for none).
    bool Value(int depth, std::uint32_t keyAt, std::uint32_t keyLength) {
        if (m_at == m_end || depth > kDeepest)
            return false;
        const std::size_t index = m_nodes.size();
        m_nodes.push_back(Node{Kind::Null, false, false, keyAt, keyLength, 0, 0, 0, 0, 0.0, 0});
        bool ok = true;
        switch (*m_at) {
        case '{':
            ok = Members(index, depth);
            break;
        case '[':
            ok = Elements(index, depth);
            break;
        case '"':
            ++m_at;
            m_nodes[index].m_kind = Kind::String;
            ok = Text(&m_nodes[index].m_textAt, &m_nodes[index].m_textLength);
            break;
        case 't':
            m_nodes[index].m_kind = Kind::Bool;
            m_nodes[index].m_true = true;
            ok = Literal("true");
            break;
        case 'f':
            m_nodes[index].m_kind = Kind::Bool;
            ok = Literal("false");
            break;
        case 'n':
            ok = Literal("null");
            break;
        default:
            ok = Number(m_nodes[index]);
        }
        m_nodes[index].m_next = std::uint32_t(m_nodes.size());
        return ok;
    }

    bool Members(std::size_t index, int depth) {
        m_nodes[index].m_kind = Kind::Object;
        return Items(index, '}', [&] {
            if (m_at == m_end || *m_at != '"')
                return false;
            ++m_at;
            std::uint32_t keyAt = 0, keyLength = 0;
            if (!Text(&keyAt, &keyLength) || Repeated(index, keyAt, keyLength))
                return false;
            Skip();
            if (m_at == m_end || *m_at != ':')
                return false;
            ++m_at;
            Skip();
            return Value(depth + 1, keyAt, keyLength);
        });
    }

    // Whether the object at index already has the key: Qt's answer to a key given twice is Qt's.
    bool Repeated(std::size_t index, std::uint32_t keyAt, std::uint32_t keyLength) const {
        for (std::size_t k = index + 1; k < m_nodes.size(); k = m_nodes[k].m_next)
            if (m_nodes[k].m_keyLength == keyLength &&
                std::memcmp(m_begin + m_nodes[k].m_keyAt, m_begin + keyAt, keyLength) == 0)
                return true;
        return false;
    }

    bool Elements(std::size_t index, int depth) {
        m_nodes[index].m_kind = Kind::Array;
        return Items(index, ']', [&] { return Value(depth + 1, 0, 0); });
    }

    // The members or elements of the object or array at index, from its opening bracket to
    // `close`: each read by item, separated by commas, and counted into its node.
    template <class Item> bool Items(std::size_t index, char close, Item item) {
        ++m_at;
        Skip();
        if (m_at != m_end && *m_at == close) {
            ++m_at;
            return true;
        }
        std::uint32_t count = 0;
        for (;;) {
            if (!item())
                return false;
            ++count;
            Skip();
            if (m_at != m_end && *m_at == ',') {
                ++m_at;
                Skip();
                continue;
            }
            if (m_at == m_end || *m_at != close)
                return false;
            ++m_at;
            m_nodes[index].m_count = count;
            return true;
        }
    }

    const char* m_begin;
    const char* m_at;
    const char* m_end;
    std::vector<CJsonTree::Node>& m_nodes;
};

std::optional<CJsonTree> CJsonTree::Parse(const QByteArray& json) {
    // Offsets are kept in 32 bits.
    if (json.size() >= qsizetype(UINT32_MAX))
        return std::nullopt;
    CJsonTree tree;
    tree.m_bytes = json.constData();
    // A value takes at least two bytes with its separator, so this is room enough mostly.
    tree.m_nodes.reserve(std::size_t(json.size() / 8));
    CJsonParser parser(json.constData(), json.constData() + json.size(), tree.m_nodes);
    if (!parser.Document())
        return std::nullopt;
    return tree;
}

bool CJsonRef::isNull() const {
    return m_tree && m_tree->m_nodes[m_node].m_kind == CJsonTree::Kind::Null;
}

bool CJsonRef::isBool() const {
    return m_tree && m_tree->m_nodes[m_node].m_kind == CJsonTree::Kind::Bool;
}

bool CJsonRef::isDouble() const {
    return m_tree && m_tree->m_nodes[m_node].m_kind == CJsonTree::Kind::Number;
}

bool CJsonRef::isString() const {
    return m_tree && m_tree->m_nodes[m_node].m_kind == CJsonTree::Kind::String;
}

bool CJsonRef::isArray() const {
    return m_tree && m_tree->m_nodes[m_node].m_kind == CJsonTree::Kind::Array;
}

bool CJsonRef::isObject() const {
    return m_tree && m_tree->m_nodes[m_node].m_kind == CJsonTree::Kind::Object;
}

double CJsonRef::toDouble() const {
    return isDouble() ? m_tree->m_nodes[m_node].m_number : 0.0;
}

bool CJsonRef::toBool() const {
    return isBool() && m_tree->m_nodes[m_node].m_true;
}

QString CJsonRef::toString() const {
    if (!isString())
        return QString();
    const CJsonTree::Node& n = m_tree->m_nodes[m_node];
    return QString::fromLatin1(m_tree->m_bytes + n.m_textAt, qsizetype(n.m_textLength));
}

CJsonRef CJsonRef::value(std::string_view key) const {
    if (!isObject())
        return {};
    const std::vector<CJsonTree::Node>& nodes = m_tree->m_nodes;
    for (std::uint32_t k = m_node + 1; k < nodes[m_node].m_next; k = nodes[k].m_next)
        if (nodes[k].m_keyLength == key.size() &&
            std::memcmp(m_tree->m_bytes + nodes[k].m_keyAt, key.data(), key.size()) == 0)
            return {m_tree, k};
    return {};
}

int CJsonRef::size() const {
    return isArray() || isObject() ? int(m_tree->m_nodes[m_node].m_count) : 0;
}

CJsonRef CJsonRef::operator[](int k) const {
    Iterator i = begin();
    for (; k > 0 && i != end(); --k)
        ++i;
    return i != end() ? *i : CJsonRef();
}

CJsonRef::Iterator& CJsonRef::Iterator::operator++() {
    m_node = m_tree->m_nodes[m_node].m_next;
    return *this;
}

CJsonRef::Iterator CJsonRef::begin() const {
    return size() > 0 ? Iterator(m_tree, m_node + 1) : end();
}

CJsonRef::Iterator CJsonRef::end() const {
    return size() > 0 ? Iterator(m_tree, m_tree->m_nodes[m_node].m_next) : Iterator(m_tree, 0);
}

QJsonValue CJsonRef::ToQt() const {
    if (!m_tree)
        return QJsonValue(QJsonValue::Undefined);
    const CJsonTree::Node& n = m_tree->m_nodes[m_node];
    switch (n.m_kind) {
    case CJsonTree::Kind::Null:
        return QJsonValue(QJsonValue::Null);
    case CJsonTree::Kind::Bool:
        return QJsonValue(n.m_true);
    case CJsonTree::Kind::Number:
        return n.m_integer ? QJsonValue(qint64(n.m_whole)) : QJsonValue(n.m_number);
    case CJsonTree::Kind::String:
        return QJsonValue(toString());
    case CJsonTree::Kind::Array: {
        QJsonArray a;
        for (const CJsonRef e : *this)
            a.append(e.ToQt());
        return a;
    }
    case CJsonTree::Kind::Object: {
        QJsonObject o;
        for (const CJsonRef e : *this) {
            const CJsonTree::Node& m = m_tree->m_nodes[e.m_node];
            o.insert(QString::fromLatin1(m_tree->m_bytes + m.m_keyAt, qsizetype(m.m_keyLength)),
                     e.ToQt());
        }
        return o;
    }
    }
    return QJsonValue();
}
