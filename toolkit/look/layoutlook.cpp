// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// The look both windows were laid out with. They were laid out on Debian,
// where Qt draws them in its Fusion style with DejaVu Sans at 9 points, and
// the bench's pictures write their words in DejaVu Sans Bold. On Windows,
// and under Wine, Qt would take the system's style and message font
// instead: other sizes that clip or wrap the captions, and a menu bar one
// pixel taller than it says, which takes that pixel from the bench's
// drawing. So the Windows programs take the same style and the DejaVu Sans
// shipped beside them (fonts/), for every widget, menus and boxes included.
// In the browser there are no system fonts at all and Qt's own default is
// larger: the browser's programs take the same look, with the fonts among
// their resources (web/look.cmake). Linked into the Windows and browser
// programs only; on Linux the system gives the same look by itself.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>

namespace {

constexpr int kLayoutPoints = 9;
#ifdef Q_OS_WASM
constexpr char kFontResources[] = ":/prismaria/fonts";
#else
constexpr char kFontFolder[] = "fonts";
#endif
constexpr char kLayoutFamily[] = "DejaVu Sans";
constexpr char kLayoutStyle[] = "Fusion";

// The system's fonts and colours are taken up when the application object
// is made, unless it is told beforehand not to; this runs before main.
const bool kWithoutSystemLook = [] {
    QGuiApplication::setDesktopSettingsAware(false);
    return true;
}();

QDir fontFolder()
{
#ifdef Q_OS_WASM
    return QDir(QLatin1String(kFontResources));
#else
    return QDir(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kFontFolder));
#endif
}

// Runs inside the application object's constructor, once the platform's
// font database is there and before any window.
void useLayoutLook()
{
    QApplication::setStyle(QLatin1String(kLayoutStyle));
    const QDir folder = fontFolder();
    bool found = false;
    for (const QString &file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        found = found || QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(kLayoutFamily));
    }
    if (found) // otherwise the system's font
        QGuiApplication::setFont(QFont(QLatin1String(kLayoutFamily), kLayoutPoints));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useLayoutLook)
