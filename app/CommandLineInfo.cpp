// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLineInfo.h"

#include "app/MakerAddresses.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/ResourceStrings.h"
#include "res/Resource.h"
#include "res/StringTable.h"

#include <QCommandLineParser>
#include <QFile>
#include <cstdio>

namespace {
void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}
} // namespace

QByteArrayList EncodeArguments(const QStringList& arguments) {
    QByteArrayList raw;
    for (const QString& argument : arguments)
        raw.append(QFile::encodeName(argument));
    return raw;
}

CCommandLineInfo ParseCommandLine(const QStringList& arguments) {
    return ParseCommandLine(EncodeArguments(arguments));
}

CCommandLineInfo ParseCommandLine(const QByteArrayList& raw) {
    QStringList arguments;
    for (const QByteArray& argument : raw)
        arguments.append(QFile::decodeName(argument));
    QCommandLineParser parser;
    parser.setApplicationDescription(LoadResString(IDS_CMDLINE_SUMMARY));
    const QCommandLineOption help({"h", "help"}, LoadResString(IDS_CMDLINE_HELP));
    const QCommandLineOption version({"v", "version"}, LoadResString(IDS_CMDLINE_VERSION));
    parser.addOption(help);
    parser.addOption(version);
    const QString file = LoadResString(IDS_CMDLINE_FILE);
    parser.addPositionalArgument(file.section('\n', 0, 0), file.section('\n', 1, 1),
                                 '[' + file.section('\n', 0, 0) + ']');

    CCommandLineInfo info;
    const QString program = LoadResString(AFX_IDS_APP_TITLE);
    // --help and --version are answered even beside words the parser refuses: before the toolkit
    // has taken its own options (-platform, -style, ...) off the line, those look unknown.
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        info.m_nShellCommand = CCommandLineInfo::Action::Help;
        info.m_output = parser.helpText();
    } else if (parser.isSet(version)) {
        info.m_nShellCommand = CCommandLineInfo::Action::Version;
        const CMakerAddresses addresses = BuiltInMakerAddresses();
        const QString notSet = LoadResString(IDS_ABOUT_NOT_SET);
        info.m_output = program + ' ' + QStringLiteral(VESK_VERSION) + '\n' +
                        LoadResString(IDS_VERSION_ADDRESSES)
                            .arg(addresses.webSite.isEmpty() ? notSet : addresses.webSite,
                                 addresses.email.isEmpty() ? notSet : addresses.email) +
                        '\n';
    } else if (!parsed) {
        info.m_nShellCommand = CCommandLineInfo::Action::Error;
        // The refused word is quoted in it: escaped, so that it cannot act on the terminal.
        info.m_output = program + ": " + EscapeControls(parser.errorText()) + '\n';
    } else if (parser.positionalArguments().size() > 1) {
        info.m_nShellCommand = CCommandLineInfo::Action::Error;
        info.m_output = program + ": " + LoadResString(IDS_CMDLINE_TOO_MANY) + '\n';
    } else if (parser.positionalArguments().size() == 1) {
        info.m_nShellCommand = CCommandLineInfo::Action::FileOpen;
        info.m_strFileName = parser.positionalArguments().first();
        // Decoding may have merged different bytes into the same text; the file is the last
        // argument that reads as its name, since no other file and no option that lets the
        // program start can follow it.
        for (qsizetype i = arguments.size() - 1; i > 0; --i) {
            if (arguments[i] == info.m_strFileName) {
                info.m_fileBytes = raw[i];
                break;
            }
        }
    }
    return info;
}

std::optional<int> AnswerCommandLine(const CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::Action::Help:
    case CCommandLineInfo::Action::Version:
        Print(stdout, info.m_output);
        return 0;
    case CCommandLineInfo::Action::Error:
        Print(stderr, info.m_output);
        return 1;
    case CCommandLineInfo::Action::FileNew:
    case CCommandLineInfo::Action::FileOpen:
        break;
    }
    return std::nullopt;
}
