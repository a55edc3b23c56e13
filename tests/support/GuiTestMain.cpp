// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the suites that use Qt: a QApplication on the offscreen platform, with the test
// mode of QStandardPaths so that no test reads or writes the user's own settings.
#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
