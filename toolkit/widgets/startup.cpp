// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/startup.h"

#include "toolkit/core/language.h"
#include "toolkit/core/startoptions.h"
#include "toolkit/widgets/zoom.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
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

Start startFromCommandLine(QApplication &application)
{
    const QStringList arguments = QApplication::arguments();
    const QStringList system = QLocale::system().uiLanguages();
    useLanguage(application, startOptions(arguments, system).language);
    // Read again in the language now in use, so that the person reads it.
    const StartOptions options = startOptions(arguments, system);
    if (!options.error.isEmpty()) {
        tell(options.error, stderr, QMessageBox::Warning);
        return {kUsageError};
    }
    if (!options.help.isEmpty()) {
        tell(options.help, stdout, QMessageBox::Information);
        return {0};
    }
    return {std::nullopt, options.zoom, options.words};
}

void startView(QMainWindow &window, int percent, bool words)
{
    window.findChild<WindowZoom *>()->setPercent(percent);
    window.menuBar()->findChild<QAction *>(QStringLiteral("mnuWords"))->setChecked(words);
}

} // namespace toolkit
