// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A byte string. Texts are kept exactly as read: catalogue names stay Big5 bytes and are decoded
// only where they are shown (see Big5.h).

#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char* s) : m_bytes(s ? s : "") {}
    CString(std::string s) : m_bytes(std::move(s)) {}
    CString(std::string_view s) : m_bytes(s) {}

    int GetLength() const { return static_cast<int>(m_bytes.size()); }
    bool IsEmpty() const { return m_bytes.empty(); }
    const char* c_str() const { return m_bytes.c_str(); }
    const std::string& bytes() const { return m_bytes; }

    CString& operator+=(const CString& o) {
        m_bytes += o.m_bytes;
        return *this;
    }
    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend bool operator==(const CString& a, const CString& b) { return a.m_bytes == b.m_bytes; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }

    // printf-style formatting in the C locale, whatever the user's locale (see CFormat.h).
    static CString Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

private:
    std::string m_bytes;
};
