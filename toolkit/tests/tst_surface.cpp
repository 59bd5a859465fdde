// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/core/colour.h"
#include "toolkit/widgets/surface.h"

#include <QTest>

using namespace toolkit;

namespace {

// 100 x 100 units over 100 x 100 pixels keeps the arithmetic plain.
constexpr UnitScale kOneToOne{100, 100, 100, 100};

// Grabs what the widget paints, where surface.pixel is called on the surface directly; some tests
// check both.
QColor at(QWidget &widget, int x, int y) { return widget.grab().toImage().pixelColor(x, y); }

} // namespace

class TestSurface : public QObject {
    Q_OBJECT
private slots:
    void lineIsSolidAndAsWideAsSet()
    {
        KeptSurface surface(kOneToOne);
        surface.resize(100, 100);
        surface.setDrawWidth(3);
        surface.Line(10, 50, 90, 50, kRed);
        for (int y : {49, 50, 51})
            QCOMPARE(surface.pixel({50, y}), QColor(Qt::red));
        for (int y : {48, 52})
            QCOMPARE(surface.pixel({50, y}), QColor(Qt::black));
        surface.setDrawWidth(1);
        // At width 1 a vertical line on x = 50 covers that column only, so x = 51 stays black.
        surface.Line(50, 10, 50, 40, kGreen);
        QCOMPARE(surface.pixel({50, 20}), QColor(Qt::green));
        QCOMPARE(surface.pixel({51, 20}), QColor(Qt::black));
    }

    void clsErasesToTheBackColour()
    {
        KeptSurface surface(kOneToOne);
        surface.resize(100, 100);
        surface.setBackColour(kBlack);
        surface.setDrawWidth(3);
        // A diagonal across the whole surface and a blue line are drawn before the clear. The
        // check points lie on both lines and at two corners.
        surface.Line(0, 0, 99, 99, kWhite);
        surface.Line(10, 80, 90, 80, kBlue);
        surface.Cls();
        for (const QPoint &p : {QPoint(0, 0), QPoint(50, 50), QPoint(99, 99), QPoint(50, 80)})
            QCOMPARE(surface.pixel(p), QColor(Qt::black));
    }

    // However many lines were drawn, and whether drawn one by one or in a
    // batch, a clear leaves nothing but the back colour.
    void clsAfterManyLinesAndInABatch_data()
    {
        // Each count of lines runs both drawn one by one and inside a batch.
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("batched");
        QTest::newRow("a few") << 5 << false;
        QTest::newRow("more than are kept one by one") << 70 << false;
        QTest::newRow("a few, batched") << 5 << true;
        QTest::newRow("many, batched") << 70 << true;
    }
    void clsAfterManyLinesAndInABatch()
    {
        QFETCH(int, lines);
        QFETCH(bool, batched);
        KeptSurface surface(kOneToOne);
        surface.resize(100, 100);
        surface.setDrawWidth(3);
        const auto draw = [&] {
            for (int line = 0; line < lines; ++line)
                surface.Line(float(line % 97), 0, float(99 - line % 89), 99, line % 2 ? kRed : kWhite);
        };
        if (batched) {
            // The batch lasts to the end of this block. The clear and the green line drawn inside
            // it must leave only the green line once the block ends.
            KeptSurface::Batch batch(surface);
            draw();
            surface.Cls();
            surface.Line(10, 50, 90, 50, kGreen); // drawn after the clear, in the same batch
        } else {
            draw();
            surface.Cls();
            surface.Line(10, 50, 90, 50, kGreen);
        }
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const QColor colour = surface.pixel({x, y});
                const bool onGreenLine = y >= 49 && y <= 51 && x >= 9 && x <= 91;
                if (!onGreenLine)
                    QCOMPARE(colour, QColor(Qt::black));
            }
        QCOMPARE(surface.pixel({50, 50}), QColor(Qt::green));
        // The value from surface.pixel and what the widget paints must agree.
        QCOMPARE(at(surface, 50, 50), QColor(Qt::green)); // and on screen
    }

    void drawingSurvivesHideAndShow()
    {
        KeptSurface surface(kOneToOne);
        surface.resize(100, 100);
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        surface.setDrawWidth(3);
        surface.Line(10, 20, 90, 20, kYellow);
        // Hiding and showing again must keep the line; row 60 was never drawn on and stays black.
        surface.hide();
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        QCOMPARE(at(surface, 50, 20), QColor(Qt::yellow));
        QCOMPARE(at(surface, 50, 60), QColor(Qt::black));
    }

    void drawingSurvivesGrowing()
    {
        KeptSurface surface(kOneToOne);
        surface.resize(100, 100);
        surface.setDrawWidth(1);
        surface.Line(10, 20, 90, 20, kCyan);
        // After growing, the earlier line is still there and new lines can reach the added area,
        // here at 300 to 350 on row 250.
        surface.resize(400, 300);
        surface.Line(300, 250, 350, 250, kMagenta);
        QCOMPARE(at(surface, 50, 20), QColor(Qt::cyan));
        QCOMPARE(at(surface, 320, 250), QColor(Qt::magenta));
        QCOMPARE(at(surface, 200, 200), QColor(Qt::black));
    }

    void linesLieBeneathChildren()
    {
        KeptSurface surface(kOneToOne);
        surface.resize(100, 100);
        // The child belongs to the surface and is deleted with it. Filled white and placed over
        // the middle of the line, it must hide that part.
        auto *child = new QWidget(&surface);
        child->setAutoFillBackground(true);
        QPalette palette = child->palette();
        palette.setColor(QPalette::Window, Qt::white);
        child->setPalette(palette);
        child->setGeometry(40, 40, 20, 20);
        surface.setDrawWidth(3);
        surface.Line(0, 50, 99, 50, kRed);
        QCOMPARE(at(surface, 30, 50), QColor(Qt::red));
        QCOMPARE(at(surface, 50, 50), QColor(Qt::white));
    }

    // Controls built on a drawing client stand over its surface: the lines
    // pass beneath them, stay kept there, and go with a clear.
    void linesLieBeneathTheClientsControls()
    {
        // The client's surface fills the client, which is checked here and again after a resize.
        DrawingClient client(kOneToOne);
        client.resize(100, 100);
        auto *control = new QWidget(&client);
        control->setAutoFillBackground(true);
        QPalette palette = control->palette();
        palette.setColor(QPalette::Window, Qt::white);
        control->setPalette(palette);
        control->setGeometry(40, 40, 20, 20);
        client.show();
        QVERIFY(QTest::qWaitForWindowExposed(&client));

        KeptSurface &surface = client.surface();
        QCOMPARE(surface.geometry(), client.rect());
        surface.setDrawWidth(3);
        surface.Line(0, 50, 99, 50, kRed);
        QCOMPARE(at(client, 30, 50), QColor(Qt::red));
        QCOMPARE(at(client, 50, 50), QColor(Qt::white));
        // Hiding the control shows the line beneath it, so the line was kept under the control and
        // not cut off.
        control->hide();
        QCOMPARE(at(client, 50, 50), QColor(Qt::red));
        control->show();
        // The clear happens while the control is shown. Hiding it afterwards shows black beneath,
        // so the clear also reached the covered part.
        surface.Cls();
        control->hide();
        QCOMPARE(at(client, 30, 50), QColor(Qt::black));
        QCOMPARE(at(client, 50, 50), QColor(Qt::black));

        // The surface follows the client's new size.
        client.resize(150, 120);
        QCOMPARE(surface.geometry(), client.rect());
    }
};

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
