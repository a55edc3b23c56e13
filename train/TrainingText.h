// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A trainer's text of res/TrainingTexts.h as the user reads it: translated in the context
// "Training" (the Chinese text itself when no translation is loaded).

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

inline QString TrainingText(const char* source) {
    return QCoreApplication::translate("Training", source);
}

// The same as UTF-8 bytes, for a printf format.
inline QByteArray TrainingFormat(const char* source) {
    return TrainingText(source).toUtf8();
}
