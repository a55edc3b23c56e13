// vesk: a trainer for visual meteor observers.
#include "app/CommandLineInfo.h"
#include "app/VeskApp.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

// The one application object, built before main and destroyed after it.
CVeskApp theApp;

int main(int argc, char** argv) {
    {
        // --help and --version need no window system. Anything else on the line is judged once
        // the toolkit has taken its own options off it.
        QCoreApplication commandLine(argc, argv);
        const CCommandLineInfo info = ParseCommandLine(QCoreApplication::arguments());
        if (info.m_nShellCommand == CCommandLineInfo::Action::Help ||
            info.m_nShellCommand == CCommandLineInfo::Action::Version)
            return *AnswerCommandLine(info);
    }
    QApplication app(argc, argv);
    // The toolkit's own texts (standard buttons, file dialogs) in Traditional Chinese, like the
    // program's, whatever the user's locale.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QStringLiteral("qtbase_zh_TW"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);
    // The arguments as bytes: the toolkit has taken its own options out of argv by now.
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return theApp.Run(arguments);
}
