#pragma once
// What the command line asks for: start with a new document, start and open a file, or only
// answer --help or --version.

#include <QString>
#include <QStringList>
#include <optional>

struct CCommandLineInfo {
    enum class Action { FileNew, FileOpen, Help, Version, Error };

    Action m_nShellCommand = Action::FileNew;
    QString m_strFileName; // FileOpen: the file to open
    QString m_output;      // Help, Version: what to print; Error: why the line is refused
};

// `arguments` as the program received them, the program's name first.
CCommandLineInfo ParseCommandLine(const QStringList& arguments);

// Answers --help and --version on the standard output and a refused command line on the standard
// error, returning the exit status; nothing for a command line that starts the program.
std::optional<int> AnswerCommandLine(const CCommandLineInfo& info);
