// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trainer's texts as shown: each of res/TrainTexts.h (or a message of the run files) through
// the translation of the "CTrainer" context.

#include <QCoreApplication>
#include <QString>

inline QString Tr(const char* text) {
    return QCoreApplication::translate("CTrainer", text);
}
