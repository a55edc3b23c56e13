// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quick reader of the JSON the program writes itself: one pass over the bytes into a flat
// array of values, no allocation per value and no copy of the texts. It reads only a strict,
// plain form (texts of printable ASCII without escapes, no key twice in an object, little
// nesting) and gives up on anything else, so a caller falls back on Qt's reader for whatever it
// refuses and gets Qt's verdict and Qt's message. A CJsonRef answers as QJsonValue,
// QJsonObject and QJsonArray answer, so one piece of code reads fields through either.

#include <QByteArray>
#include <QJsonObject>
#include <QLatin1String>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class CJsonTree;

// A value of a tree, or nothing (undefined), which also stands in for an empty object or array.
class CJsonRef {
public:
    CJsonRef() = default;

    bool isUndefined() const { return m_tree == nullptr; }
    bool isNull() const;
    bool isBool() const;
    bool isDouble() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    double toDouble() const;
    bool toBool() const;
    QString toString() const;
    CJsonRef toObject() const { return isObject() ? *this : CJsonRef(); }
    CJsonRef toArray() const { return isArray() ? *this : CJsonRef(); }

    // An object's member, undefined when missing.
    CJsonRef value(std::string_view key) const;
    CJsonRef value(QLatin1String key) const {
        return value(std::string_view(key.data(), key.size()));
    }
    CJsonRef value(const char* key) const { return value(std::string_view(key)); }
    template <class K> bool contains(const K& key) const { return !value(key).isUndefined(); }

    // An array's elements or an object's members.
    int size() const;
    // The k-th element, walked to: for short arrays.
    CJsonRef operator[](int k) const;

    class Iterator {
    public:
        CJsonRef operator*() const { return {m_tree, m_node}; }
        Iterator& operator++();
        bool operator!=(const Iterator& o) const { return m_node != o.m_node; }

    private:
        friend class CJsonRef;
        Iterator(const CJsonTree* tree, std::uint32_t node) : m_tree(tree), m_node(node) {}
        const CJsonTree* m_tree;
        std::uint32_t m_node;
    };
    Iterator begin() const;
    Iterator end() const;

    // The same value as Qt's reader would give it, for code that takes Qt's types.
    QJsonValue ToQt() const;

private:
    friend class CJsonTree;
    CJsonRef(const CJsonTree* tree, std::uint32_t node) : m_tree(tree), m_node(node) {}
    const CJsonTree* m_tree = nullptr;
    std::uint32_t m_node = 0;
};

class CJsonTree {
public:
    // The tree of json, whose top is an object, or nothing where the plain form is left. The
    // tree points into json, which must outlive it.
    static std::optional<CJsonTree> Parse(const QByteArray& json);
    CJsonRef Root() const { return {this, 0}; }

private:
    friend class CJsonRef;
    friend class CJsonParser;
    enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
    struct Node {
        Kind m_kind;
        bool m_true;
        bool m_integer; // a number without fraction or exponent that fits 64 bits, as Qt keeps one
        std::uint32_t m_keyAt; // an object member's key, in the bytes
        std::uint32_t m_keyLength;
        std::uint32_t m_textAt; // a text's bytes
        std::uint32_t m_textLength;
        std::uint32_t m_count; // elements or members
        std::uint32_t m_next;  // the node after this value and everything in it
        double m_number;
        std::int64_t m_whole;
    };
    const char* m_bytes = nullptr;
    std::vector<Node> m_nodes;
};
