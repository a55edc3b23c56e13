// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening an address with the user's default program for it: a web page in the browser, a
// "mailto:" link in the mail program. Goes through a replaceable function so that tests record
// the addresses instead of starting programs.

#include <QUrl>
#include <functional>

// Asks the desktop to open `address` and returns at once; failures are not reported.
void ShellOpen(const QUrl& address);
// Replaces the desktop's opener; an empty function restores it.
void SetShellOpener(std::function<void(const QUrl&)> opener);
