// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line asks for: start with a new document, start and open a file, or only
// answer --help or --version.

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <optional>

struct CCommandLineInfo {
    enum class Action { FileNew, FileOpen, Help, Version, Error };

    Action m_nShellCommand = Action::FileNew;
    QString m_strFileName;  // FileOpen: the file to open, decoded for display
    QByteArray m_fileBytes; // FileOpen: the same name as the file system spells it
    QString m_output;       // Help, Version: what to print; Error: why the line is refused
};

// `arguments` as the program received them, the program's name first: as bytes, so that a file
// name that the file system's encoding cannot decode still names its file.
CCommandLineInfo ParseCommandLine(const QByteArrayList& arguments);
// The same for arguments already decoded.
CCommandLineInfo ParseCommandLine(const QStringList& arguments);
// The arguments in the file system's bytes.
QByteArrayList EncodeArguments(const QStringList& arguments);

// Answers --help and --version on the standard output and a refused command line on the standard
// error, returning the exit status; nothing for a command line that starts the program.
std::optional<int> AnswerCommandLine(const CCommandLineInfo& info);
