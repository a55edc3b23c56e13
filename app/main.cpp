// vesk: a trainer for visual meteor observers.
#include "app/VeskApp.h"

#include <QApplication>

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
    return theApp.Run(QCoreApplication::arguments());
}
