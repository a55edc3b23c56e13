// vesk: a trainer for visual meteor observers.
#include "app/VeskApp.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

// The one application object, built before main and destroyed after it.
CVeskApp theApp;

int main(int argc, char** argv) {
    {
        // --help, --version and a refused command line need no window system.
        QCoreApplication commandLine(argc, argv);
        if (const std::optional<int> status =
                AnswerCommandLine(ParseCommandLine(QCoreApplication::arguments())))
            return *status;
    }
    QApplication app(argc, argv);
    // The toolkit's own texts (standard buttons, file dialogs) in Traditional Chinese, like the
    // program's, whatever the user's locale.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QStringLiteral("qtbase_zh_TW"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);
    return theApp.Run(QCoreApplication::arguments());
}
