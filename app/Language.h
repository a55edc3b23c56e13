// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the interface, chosen from the user's language list: English when English
// comes before Chinese in it, Traditional Chinese otherwise (and with no preference at all, as in
// the C locale). The program's texts are written in Traditional Chinese; English comes from the
// translation linked into the program.

#include <QString>
#include <QTranslator>

enum class CUiLanguage { TraditionalChinese, English };

// The user's language list is LANGUAGE (names separated by ':'), then the locale of messages:
// the first that is set of LC_ALL, LC_MESSAGES and LANG. Each name is read by its language part
// ("en_GB.UTF-8" is English, "zh_TW" and "zh_CN" are Chinese); other languages are passed over.
CUiLanguage ChooseLanguage(const QString& language, const QString& lcAll, const QString& lcMessages,
                           const QString& lang);

// The same for the running program's environment.
CUiLanguage LanguageOfEnvironment();

// The program's and the toolkit's translations for `language`, installed on the application
// while the object lives.
class CTranslations {
public:
    explicit CTranslations(CUiLanguage language);
    ~CTranslations();
    CTranslations(const CTranslations&) = delete;
    CTranslations& operator=(const CTranslations&) = delete;

    // Whether the program's own translation could be loaded (always true for Chinese, whose
    // texts need none).
    bool Loaded() const { return m_loaded; }

private:
    QTranslator m_program;
    QTranslator m_toolkit;
    bool m_loaded = false;
};
