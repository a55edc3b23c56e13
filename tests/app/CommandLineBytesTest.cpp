// SPDX-License-Identifier: GPL-3.0-or-later
// The command line read as bytes: a file name keeps the bytes the file system gave, and a
// refused word is quoted escaped, so that it cannot act on the terminal it is printed to.
#include "app/CommandLineInfo.h"
#include "app/VeskApp.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineBytes, TheFileKeepsItsBytesAndRefusedWordsAreEscaped) {
    const CVeskApp app; // registers the program's strings
    // Two names that decode to the same text are told apart by their bytes.
    const QByteArray name("/tmp/\xA5\xAA-\xFF");
    const CCommandLineInfo one = ParseCommandLine(QByteArrayList{"vesk", "--", name});
    EXPECT_EQ(one.m_nShellCommand, CCommandLineInfo::Action::FileOpen);
    EXPECT_EQ(one.m_fileBytes, name);
    const CCommandLineInfo two =
        ParseCommandLine(QByteArrayList{"vesk", "/tmp/\xA5\xAA-\xFE", name});
    EXPECT_EQ(two.m_nShellCommand, CCommandLineInfo::Action::Error);

    const CCommandLineInfo refused = ParseCommandLine(QByteArrayList{"vesk", "--x\x1b[2J"});
    EXPECT_EQ(refused.m_nShellCommand, CCommandLineInfo::Action::Error);
    EXPECT_TRUE(refused.m_output.contains(QStringLiteral("x\\x{1b}[2J")))
        << refused.m_output.toStdString();
    EXPECT_FALSE(refused.m_output.contains(QChar(0x1b)));
}

} // namespace
