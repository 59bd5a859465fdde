// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/startup.h"

#include "toolkit/core/language.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

#include <cstdio>

namespace toolkit {
namespace {

constexpr int kUsageError = 2; // the usual exit code of a malformed command line

// On the console, and on Windows in a box too: a program started from a
// shortcut there has no console to read.
void tell(const QString &text, std::FILE *stream, QMessageBox::Icon icon)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
#ifdef Q_OS_WIN
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
#else
    Q_UNUSED(icon);
#endif
}

} // namespace

std::optional<int> startInChosenLanguage(QApplication &application)
{
    const QStringList arguments = QApplication::arguments();
    const QStringList system = QLocale::system().uiLanguages();
    useLanguage(application, languageFromArguments(arguments, system).code);
    // Asked again in the language now in use, so that the person reads it.
    const LanguageChoice choice = languageFromArguments(arguments, system);
    if (!choice.error.isEmpty()) {
        tell(choice.error, stderr, QMessageBox::Warning);
        return kUsageError;
    }
    if (!choice.help.isEmpty()) {
        tell(choice.help, stdout, QMessageBox::Information);
        return 0;
    }
    return std::nullopt;
}

} // namespace toolkit
