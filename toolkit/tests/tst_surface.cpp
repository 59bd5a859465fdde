#include "core/colour.h"
#include "widgets/surface.h"

#include <QTest>

using namespace toolkit;

namespace {

// 100 x 100 units over 100 x 100 pixels keeps the arithmetic plain.
constexpr UnitScale kOneToOne{100, 100, 100, 100};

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
        surface.Line(50, 10, 50, 40, kGreen);
        QCOMPARE(surface.pixel({50, 20}), QColor(Qt::green));
        QCOMPARE(surface.pixel({51, 20}), QColor(Qt::black));
    }

    void clsErasesToTheBackColour()
    {
        KeptSurface surface(kOneToOne);
        surface.resize(100, 100);
        surface.setBackColor(kBlack);
        surface.setDrawWidth(3);
        surface.Line(0, 0, 99, 99, kWhite);
        surface.Line(10, 80, 90, 80, kBlue);
        surface.Cls();
        for (const QPoint &p : {QPoint(0, 0), QPoint(50, 50), QPoint(99, 99), QPoint(50, 80)})
            QCOMPARE(surface.pixel(p), QColor(Qt::black));
    }

    void drawingSurvivesHideAndShow()
    {
        KeptSurface surface(kOneToOne);
        surface.resize(100, 100);
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        surface.setDrawWidth(3);
        surface.Line(10, 20, 90, 20, kYellow);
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
};

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
