// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/window.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/focusring.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/qcolour.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/shape.h"
#include "toolkit/widgets/surface.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace toolkit;

namespace {

// What colourOf returns for a control that shows no back colour of its own, and the table's value
// for such controls.
constexpr ColourValue kNoColour = 0xFFFFFFFFu;
constexpr ColourValue kFace = 0x8000000Fu;
constexpr ColourValue kWindowText = 0x80000008u;
constexpr ColourValue kHighlightText = 0x8000000Eu;

// Every control as it must stand at start, in pixels of the client area,
// topmost first.
struct Expected {
    // The objectName looked up among the client's children.
    const char *name;
    // Geometry relative to the client.
    QRect pixels;
    const char *caption; // null where the control has none
    bool visible;
    ColourValue colour; // back colour; the fill colour of the mixture
};

// The order matters. everyControlAsBuilt checks the client's stacking against it, topmost first,
// and checks that no other direct child exists besides the drawing surface and the focus ring.
const Expected kExpected[] = {
    {"PicAvall", {32, 176, 57, 57}, nullptr, false, kFace},
    {"cmdForaFiltres", {136, 592, 137, 17}, "Retira Filtres", false, 0xFFFFFF},
    {"cmdTinta(7)", {696, 0, 63, 65}, "", true, 0xFF0000},
    {"cmdTinta(6)", {632, 0, 63, 65}, "", true, 0x00FF00},
    {"cmdBuidaPot", {416, 96, 49, 49}, "", true, kFace},
    {"cmdPinta", {544, 96, 41, 53}, "", true, 0xFFFFFF},
    {"VSllum", {8, 200, 17, 41}, nullptr, true, kNoColour},
    {"cmdLlumOff(2)", {72, 80, 25, 17}, "Off", false, 0xFF0000},
    {"cmdLlumOff(1)", {48, 80, 25, 17}, "Off", false, 0x00FF00},
    {"cmdLlumOff(0)", {24, 80, 25, 17}, "Off", false, 0x0000FF},
    {"cmdTorna", {24, 368, 65, 57}, "BORRA TOT ", true, kFace},
    {"Picture2", {32, 176, 57, 57}, nullptr, true, kFace},
    {"cmdBlanca", {24, 96, 73, 41}, "Llum Blanca", true, 0xFFFFFF},
    {"cmdLlum(2)", {72, 48, 25, 33}, "B", true, 0xFF0000},
    {"cmdLlum(1)", {48, 48, 25, 33}, "V", true, 0x00FF00},
    {"cmdLlum(0)", {24, 48, 25, 33}, "R", true, 0x0000FF},
    {"cmdAnalisi", {112, 104, 81, 33}, "Anàlisi de la llum", true, 0xC0FFC0},
    {"Picture1", {840, 192, 32, 32}, nullptr, true, kFace},
    {"cmdTinta(5)", {376, 0, 64, 65}, "", true, 0x00FFFF},
    {"cmdTinta(4)", {312, 0, 64, 65}, "", true, 0xFF00FF},
    {"cmdTinta(3)", {248, 0, 64, 65}, "", true, 0xFFFF00},
    {"cmdTinta(2)", {504, 0, 63, 65}, "", true, 0x000000},
    {"cmdTinta(1)", {440, 0, 63, 65}, "", true, 0xFFFFFF},
    {"cmdTinta(0)", {568, 0, 63, 65}, "", true, 0x0000FF},
    {"cmdFull", {400, 528, 65, 49}, "FULL NOU", true, 0xFFFFFF},
    {"cmdfiltre(5)", {232, 544, 41, 41}, "groc", true, 0x00FFFF},
    {"cmdfiltre(4)", {184, 544, 41, 41}, "magenta", true, 0xFF00FF},
    {"cmdfiltre(3)", {136, 544, 41, 41}, "cian", true, 0xFFFF00},
    {"cmdfiltre(2)", {232, 496, 41, 41}, "blau", true, 0xFF0000},
    {"cmdfiltre(1)", {184, 496, 41, 41}, "verd", true, 0x00FF00},
    {"cmdfiltre(0)", {136, 496, 41, 41}, "vermell", true, 0x0000FF},
    {"frmFiltres", {128, 472, 153, 145}, "FILTRES", true, 0x000000},
    // Start-up empties the pot: the mixture is 0 high with its top at 2100.
    {"shpMescla", {472, 144, 65, 0}, nullptr, true, 0x80FF80},
    {"shpPotMescla", {472, 77, 67, 69}, nullptr, true, kNoColour},
    {"shpPaper", {333, 343, 227, 69}, nullptr, true, 0xFFFFFF},
    {"Label2", {176, 8, 65, 25}, "PIGMENTS", true, 0x000000},
    {"shpFiltre(2)", {227, 64, 9, 321}, nullptr, false, 0x0000FF},
    {"shpFiltre(1)", {213, 64, 9, 321}, nullptr, false, 0x0000FF},
    {"shpFiltre(0)", {200, 64, 9, 321}, nullptr, false, 0x0000FF},
};

// Only Button, Frame and Label have captions here. Anything else gives an empty string, and a null
// caption in the table skips the check for those controls.
QString captionOf(QWidget *widget)
{
    if (auto *button = qobject_cast<Button *>(widget))
        return button->text();
    if (auto *frame = qobject_cast<Frame *>(widget))
        return frame->text();
    if (auto *label = qobject_cast<Label *>(widget))
        return label->text();
    return {};
}

// Chooses the colour the table compares with, by widget type. Buttons, picture boxes, frames and
// labels give their back colour. Shapes give their fill colour if named shpMescla, otherwise their
// back colour only when the back style is opaque. Everything else, such as VSllum, gives
// kNoColour.
ColourValue colourOf(QWidget *widget)
{
    if (auto *button = qobject_cast<Button *>(widget))
        return button->backColour();
    if (auto *box = qobject_cast<PictureBox *>(widget))
        return box->backColour();
    if (auto *frame = qobject_cast<Frame *>(widget))
        return frame->backColour();
    if (auto *label = qobject_cast<Label *>(widget))
        return label->backColour();
    if (auto *shape = qobject_cast<Shape *>(widget))
        return shape->objectName() == QLatin1String("shpMescla") ? shape->fillColour()
               : shape->backStyleOpaque()                        ? shape->backColour()
                                                                 : kNoColour;
    return kNoColour;
}

} // namespace

// Each test gets its own window from init, shown and exposed before use and deleted in cleanup.
class TestBenchLayout : public QObject {
    Q_OBJECT

    bench::BenchWindow *window = nullptr;
    QWidget *client = nullptr; // the client area: the drawing at the bottom, the controls over it

    // Grabs the client with its child controls drawn over the surface, so it reads what is on
    // screen at that client pixel.
    QColor pixel(QPoint at) { return client->grab().toImage().pixelColor(at); }

private slots:
    void init()
    {
        window = new bench::BenchWindow;
        window->show();
        // Waits for exposure so that grabs and visibility checks see a window that has really been
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        client = window->client();
    }
    void cleanup() { delete window; }

    void everyControlAsBuilt()
    {
        QList<QWidget *> topmostFirst;
        for (const Expected &control : kExpected) {
            // findChild searches recursively, so the parent check below is what pins each control
            // as a direct child of the client.
            QWidget *widget = client->findChild<QWidget *>(QString::fromUtf8(control.name));
            QVERIFY2(widget, control.name);
            topmostFirst << widget;
            QCOMPARE(widget->parentWidget(), client);
            QCOMPARE(widget->geometry(), control.pixels);
            if (control.caption)
                QCOMPARE(captionOf(widget), QString::fromUtf8(control.caption));
            QCOMPARE(widget->isVisible(), control.visible);
            QCOMPARE(colourOf(widget), control.colour);
        }
        // No control beyond those of the table; the drawing lies beneath them
        // all, the focus ring above them.
        topmostFirst << &window->surface();
        // With the surface at the bottom and the focus ring on top, the list is the full set of
        // direct children, so a control added without a table row fails the count. A missing focus
        // ring puts a null in the list and fails the comparisons.
        topmostFirst.prepend(client->findChild<toolkit::FocusRing *>());
        QCOMPARE(client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), topmostFirst.size());

        // Stacking: the client's children from the bottom up are the drawing,
        // then the table read backwards.
        QList<QWidget *> bottomUp;
        // Qt keeps sibling widgets in children() in stacking order, bottom first, so prepending
        // each one gives topmost first.
        for (QObject *child : client->children())
            if (auto *widget = qobject_cast<QWidget *>(child))
                bottomUp.prepend(widget);
        QCOMPARE(bottomUp, topmostFirst);
    }

    // Places worked out by hand from the window units: 867/13000 of a pixel
    // across and 618/9000 down.
    void placesWorkedOutByHand()
    {
        // 855 x 830 units: 57.02 x 56.99 pixels.
        QCOMPARE(ui(*window).Picture2->size(), QSize(57, 57));
        // The eye's 30 x 30 picture and its one-pixel border.
        QCOMPARE(ui(*window).Picture1->size(), QSize(32, 32));
        // Light buttons from x 360, 720, 1080 (24, 48, 72), each 25 wide:
        // neighbours share a pixel column, which shows the later index.
        QCOMPARE(ui(*window).button(bench::Light::Red)->geometry().right(),
                 ui(*window).button(bench::Light::Green)->geometry().left());
        // Both shared columns, 48 (between R and V) and 72 (between V and B), show the light left
        // edge of the later button.
        const QColor leftEdgeOfGreen = window->palette().color(QPalette::Light);
        QCOMPARE(pixel({48, 64}), leftEdgeOfGreen);
        QCOMPARE(pixel({72, 64}), leftEdgeOfGreen);
    }

    void lampShowsItsTopLeftWithTheBarrelAtTheEdge()
    {
        // Only the rightmost column, x 56, is checked: black at rows 5 and 50, and at row 30 a
        // colour with strong blue and red, the barrel at the lamp's edge.
        const QImage lamp = ui(*window).Picture2->grab().toImage();
        QCOMPARE(lamp.size(), QSize(57, 57));
        QCOMPARE(lamp.pixelColor(56, 5), QColor(Qt::black));
        const QColor barrel = lamp.pixelColor(56, 30);
        QVERIFY2(barrel.blue() > 150 && barrel.red() > 100, qPrintable(barrel.name()));
        QCOMPARE(lamp.pixelColor(56, 50), QColor(Qt::black));
    }

    // Read inside the focus mark, which the first filter carries at start.
    void graphicalButtonsShowTheirColourOnTheirFace()
    {
        // The focus is checked first, because the sample at (5, 5) is meant to fall inside the
        // focus mark that the first filter carries.
        QVERIFY(ui(*window).button(bench::Filter::Red)->hasFocus());
        for (auto *button : ui(*window).cmdfiltre)
            QCOMPARE(button->grab().toImage().pixelColor(5, 5), toQColor(button->backColour()));
        QCOMPARE(ui(*window).cmdTorna->grab().toImage().pixelColor(5, 5), window->palette().color(QPalette::Button));
    }

    void benchIsBlackAndEmptyAtStart()
    {
        const QImage kept = window->surface().image();
        QCOMPARE(kept.pixelColor(0, 0), QColor(Qt::black));
        // Row 206 is the ray's height: 3000 units times 618/9000 is 206. Every seventh column is
        // sampled.
        for (int x = 0; x < kept.width(); x += 7)
            QCOMPARE(kept.pixelColor(x, 206), QColor(Qt::black)); // the ray's height: nothing drawn
        // Read through the client grab, so the controls over the drawing are included.
        QCOMPARE(pixel({700, 300}), QColor(Qt::black));
    }

    void windowSettings()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Prismaria 2"));
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(client->size(), QSize(867, 618)); // restored: the designed client area
        // The client starts right below the menu bar.
        QCOMPARE(client->mapTo(window, QPoint(0, 0)).y(), window->menuBar()->height());
    }

    void menusAndAccessKeys()
    {
        const QList<QAction *> bar = window->menuBar()->actions();
        QCOMPARE(bar.size(), 3); // and the view menu, in tst_view
        QCOMPARE(bar[0]->text(), QStringLiteral("&Sortir"));
        QVERIFY(!bar[0]->menu()); // a command on the bar itself
        QCOMPARE(bar[1]->text(), QStringLiteral("&Informació"));
        QVERIFY(bar[1]->menu());
        const QList<QAction *> items = bar[1]->menu()->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("Sobre aquest programa"));
        QCOMPARE(items[1]->text(), QStringLiteral("Com funciona"));
    }

    void onlyTheEyeHasATooltip()
    {
        // findChildren searches all descendants, not only direct children, and only Picture1 may
        // carry a tooltip, "ull".
        for (QWidget *widget : client->findChildren<QWidget *>())
            QCOMPARE(widget->toolTip(), widget == ui(*window).Picture1 ? QStringLiteral("ull") : QString());
    }

    void scrollBarStartsAtItsLowerEnd()
    {
        // With a range of 0 to 1 and steps of 1, the bar has two positions and starts at 1, its
        // maximum.
        QCOMPARE(ui(*window).VSllum->value(), 1);
        QCOMPARE(ui(*window).VSllum->minimum(), 0);
        QCOMPARE(ui(*window).VSllum->maximum(), 1);
        QCOMPARE(ui(*window).VSllum->singleStep(), 1);
        QCOMPARE(ui(*window).VSllum->pageStep(), 1);
    }
};

QTEST_MAIN(TestBenchLayout)
#include "tst_layout.moc"
