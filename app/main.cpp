// SPDX-License-Identifier: GPL-3.0-or-later
// vesk: a trainer for visual meteor observers.
#include "app/CommandLineInfo.h"
#include "app/Language.h"
#include "app/VeskApp.h"

#include <QApplication>

// The one application object, built before main and destroyed after it.
CVeskApp theApp;

int main(int argc, char** argv) {
    const CUiLanguage language = LanguageOfEnvironment();
    {
        // --help and --version need no window system. Anything else on the line is judged once
        // the toolkit has taken its own options off it.
        QCoreApplication commandLine(argc, argv);
        const CTranslations texts(language);
        const CCommandLineInfo info = ParseCommandLine(QCoreApplication::arguments());
        if (info.m_nShellCommand == CCommandLineInfo::Action::Help ||
            info.m_nShellCommand == CCommandLineInfo::Action::Version)
            return *AnswerCommandLine(info);
    }
    QApplication app(argc, argv);
    const CTranslations texts(language);
    // The arguments as bytes: the toolkit has taken its own options out of argv by now.
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return theApp.Run(arguments);
}
