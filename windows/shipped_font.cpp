// Both windows were laid out with DejaVu Sans at 9 points, the font Qt
// gives them on Debian, and the bench's pictures write their words in
// DejaVu Sans Bold. Windows, and Wine, would give their own message font in
// its place, at sizes that clip or wrap the captions; so the Windows
// programs take the DejaVu Sans shipped beside them (fonts/) for every
// widget, menus and boxes included. Linked into the Windows programs only.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>

namespace {

constexpr int kLayoutPoints = 9;
constexpr char kFontFolder[] = "fonts";
constexpr char kLayoutFamily[] = "DejaVu Sans";

// The system's fonts for menus and boxes are taken up when the application
// object is made, unless it is told beforehand not to; this runs before main.
const bool kWithoutSystemFonts = [] {
    QGuiApplication::setDesktopSettingsAware(false);
    return true;
}();

// Runs inside the application object's constructor, once the platform's
// font database is there and before any window.
void useShippedFont()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kFontFolder));
    bool found = false;
    for (const QString &file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        found = found || QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(kLayoutFamily));
    }
    if (found) // otherwise the system's font
        QGuiApplication::setFont(QFont(QLatin1String(kLayoutFamily), kLayoutPoints));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useShippedFont)
