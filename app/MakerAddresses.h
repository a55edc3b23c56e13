// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The makers' web page and mail box, as the build was given them (both may be empty), and what
// the About box's two buttons open.

#include <QString>
#include <QUrl>

struct CMakerAddresses {
    QString webSite; // https://..., or empty
    QString email;   // an e-mail address, or empty
};

// The addresses this build was configured with.
CMakerAddresses BuiltInMakerAddresses();

// The page the web button opens: the web site, or else the installed documentation page as a
// local file; an empty address when there is neither.
QUrl WebButtonAddress(const CMakerAddresses& addresses);

// The documentation page installed with the program, or an empty string when none is found.
QString InstalledDocumentationPage();
