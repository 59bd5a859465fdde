// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/controltable.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/surface.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <span>

using namespace toolkit;

namespace {

// A unit is a pixel.
constexpr UnitScale kOneToOne{100, 100, 100, 100};
constexpr QSize kClient(160, 100);
constexpr QPoint kCorner(20, 20); // where a window stands on its screen

// 8 x 8 pixels of red and blue stripes, each half a pixel wide: sharp only
// where rendered at twice the density, an even purple at one.
constexpr char kStripes[] = ":/test/stripes.svg";

// Too long for a 60 x 30 button at the usual size: the button makes it
// smaller to fit, so that what fits is kept too.
constexpr char kLongCaption[] = "Anàlisi de la llum";

// The controls that keep what they paint, each put alone on a window whose
// surface shows two lines. "surface" names that window's own surface.
constexpr ControlRow kControls[] = {
    {.name = "captioned",
     .kind = Kind::Button,
     .place = {10, 10, 60, 30},
     .caption = kLongCaption,
     .back = kWhite,
     .style = Graphical},
    {.name = "pictured", .kind = Kind::Button, .place = {10, 10, 40, 40}, .picture = kStripes, .style = Graphical},
    {.name = "standard", .kind = Kind::Button, .place = {10, 10, 60, 30}, .caption = kLongCaption},
    {.name = "label", .kind = Kind::Label, .place = {10, 10, 60, 30}, .caption = kLongCaption, .style = Sunken},
    {.name = "box", .kind = Kind::PictureBox, .place = {10, 10, 30, 30}, .picture = kStripes},
};

// One thing that changes what a control looks like.
enum class Change { Palette, Style, Font, Caption, Size, Ratio };

// Light schemes whose every colour differs from the style's own and from
// each other's; captions stay black on both.
QPalette sandyScheme() { return QPalette(QColor(0xe0, 0xc0, 0x80)); }
QPalette duskyScheme() { return QPalette(QColor(0x90, 0xa0, 0xb8)); }

// A style that brings its own scheme, as desktop styles may: what a style
// changes in controls that paint their own faces.
class SchemedStyle : public QProxyStyle {
public:
    SchemedStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
    using QProxyStyle::polish;
    void polish(QPalette &palette) override { palette = duskyScheme(); }
};

// The two screens that main() lays out, found by name: their order is Qt's.
QScreen *screen(QStringView name)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const auto found = std::find_if(screens.begin(), screens.end(), [&](QScreen *s) { return s->name() == name; });
    return found == screens.end() ? nullptr : *found;
}

// A window with one control of the table, or none, standing over its drawing
// surface.
struct Scene {
    explicit Scene(const QByteArray &control) : client(kOneToOne)
    {
        client.setGeometry(QRect(screen(u"plain")->geometry().topLeft() + kCorner, kClient));
        for (const ControlRow &row : kControls)
            if (control == row.name)
                subject = buildControls(std::span(&row, 1), &client, kOneToOne).widget(row.name);
        // A focus mark would show whenever the window happens to be made
        // active, and a thin dotted line tells ratios apart by itself.
        subject->setFocusPolicy(Qt::NoFocus);
    }

    // What the window shows once the events a change posted have arrived
    // (a new palette reaches the widgets that way), its surface cleared and
    // two crossing lines drawn corner to corner, as the programs clear and
    // draw after a change.
    QImage shown()
    {
        QCoreApplication::sendPostedEvents();
        KeptSurface &surface = client.surface();
        const float right = float(client.width() - 1);
        const float bottom = float(client.height() - 1);
        surface.Cls();
        surface.Line(0, 0, right, bottom, kYellow);
        surface.Line(0, bottom, right, 0, kCyan);
        return client.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The part of a picture of the window where the subject stands.
    QImage ofSubject(const QImage &window) const
    {
        const qreal ratio = window.devicePixelRatio();
        return window.copy(QRect(subject->mapTo(&client, QPoint(0, 0)) * ratio, subject->size() * ratio));
    }

    DrawingClient client;
    QWidget *subject = &client; // what a change of font, caption or size is made to
};

// Makes the change to a scene. A palette or style is the application's:
// made once, it holds for every scene until the row's cleanup.
void make(Change change, Scene &scene)
{
    QWidget &subject = *scene.subject;
    switch (change) {
    case Change::Palette: QApplication::setPalette(sandyScheme()); break;
    case Change::Style:
        if (!dynamic_cast<SchemedStyle *>(QApplication::style()))
            QApplication::setStyle(new SchemedStyle);
        break;
    case Change::Font: { // smaller than any caption is made to fit
        QFont smaller = subject.font();
        smaller.setPointSizeF(smaller.pointSizeF() / 2);
        subject.setFont(smaller);
        break;
    }
    case Change::Caption:
        if (auto *button = qobject_cast<Button *>(&subject))
            button->setText(QStringLiteral("Groc"));
        else if (auto *label = qobject_cast<Label *>(&subject))
            label->setText(QStringLiteral("Groc"));
        break;
    case Change::Size: subject.resize(subject.size() * 3 / 2); break;
    case Change::Ratio: // the window is moved to the other screen
        scene.client.move(screen(u"dense")->geometry().topLeft() + kCorner);
        break;
    }
}

// The image as it would look at another pixel ratio with each of its pixels
// repeated: what a look kept from before a ratio change would show.
QImage repeatedTo(const QImage &image, qreal ratio)
{
    const qreal scale = ratio / image.devicePixelRatio();
    QImage repeated = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    repeated.setDevicePixelRatio(ratio);
    return repeated;
}

// Where two pictures of a window differ; empty when they are the same.
QString difference(const QImage &shown, const QImage &fresh)
{
    if (shown.size() != fresh.size())
        return QStringLiteral("%1 x %2 pixels where a fresh window has %3 x %4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(fresh.width())
            .arg(fresh.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != fresh.pixel(x, y))
                return QStringLiteral("%1 at (%2, %3) where a fresh window paints %4")
                    .arg(shown.pixelColor(x, y).name())
                    .arg(x)
                    .arg(y)
                    .arg(fresh.pixelColor(x, y).name());
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Change)

// Each row paints a control, changes one thing its kept look depends on and
// paints it again: it must show the change, and show exactly what a control
// built after the change paints with every kept face thrown away.
class TestCaches : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        style_ = QApplication::style()->name();
        QVERIFY(screen(u"plain") && screen(u"dense"));
        QCOMPARE(screen(u"plain")->devicePixelRatio(), 1.0);
        QCOMPARE(screen(u"dense")->devicePixelRatio(), 2.0);
    }

    void cleanup()
    {
        if (QApplication::style()->name() != style_)
            QApplication::setStyle(style_);
        QApplication::setPalette(QPalette()); // back to the style's own scheme
    }

    void keptLooksFollowTheChange_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<Change>("change");
        const struct {
            const char *control;
            Change change;
            const char *name;
        } rows[] = {
            {"captioned", Change::Palette, "captioned button, palette"},
            {"captioned", Change::Style, "captioned button, style"},
            {"captioned", Change::Font, "captioned button, font"},
            {"captioned", Change::Caption, "captioned button, caption"},
            {"captioned", Change::Size, "captioned button, size"},
            {"captioned", Change::Ratio, "captioned button, pixel ratio"},
            {"pictured", Change::Palette, "picture button, palette"},
            {"pictured", Change::Size, "picture button, size"},
            {"pictured", Change::Ratio, "picture button, pixel ratio"},
            {"standard", Change::Palette, "standard button, palette"},
            {"standard", Change::Style, "standard button, style"},
            {"label", Change::Palette, "label, palette"},
            {"label", Change::Style, "label, style"},
            {"label", Change::Font, "label, font"},
            {"label", Change::Caption, "label, caption"},
            {"label", Change::Size, "label, size"},
            {"label", Change::Ratio, "label, pixel ratio"},
            {"box", Change::Ratio, "picture box, pixel ratio"},
            {"surface", Change::Size, "drawing surface, size"},
            {"surface", Change::Ratio, "drawing surface, pixel ratio"},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << QByteArray(row.control) << row.change;
    }

    void keptLooksFollowTheChange()
    {
        QFETCH(QByteArray, control);
        QFETCH(Change, change);

        Scene scene(control);
        scene.client.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.client));
        const QImage before = scene.shown(); // painted, and so kept
        make(change, scene);
        const QImage after = scene.shown();
        QVERIFY2(scene.ofSubject(after) != scene.ofSubject(repeatedTo(before, after.devicePixelRatio())),
                 "the change does not show on the control");

        QPixmapCache::clear();
        Scene fresh(control);
        make(change, fresh);
        fresh.client.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh.client));
        QCOMPARE(fresh.client.devicePixelRatioF(), scene.client.devicePixelRatioF());
        const QString stale = difference(after, fresh.shown());
        QVERIFY2(stale.isEmpty(), qPrintable(stale));
    }

private:
    QString style_;
};

int main(int argc, char *argv[])
{
    // Two screens side by side, the second at twice the pixel density, so
    // that a window moves to another pixel ratio while the program runs.
    QTemporaryFile screens;
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [
        {"name": "plain", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96},
        {"name": "dense", "x": 800, "y": 0, "width": 800, "height": 600, "logicalDpi": 192}]})");
    screens.flush();
    // Qt cuts the platform's arguments at every colon, a Windows drive's
    // too, so the file goes by its bare name from its own folder while the
    // application object reads it.
    const QFileInfo file(screens.fileName());
    const QString testFolder = QDir::currentPath();
    if (!QDir::setCurrent(file.absolutePath()))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file.fileName()));
    QApplication app(argc, argv);
    QDir::setCurrent(testFolder);
    TestCaches test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_caches.moc"
