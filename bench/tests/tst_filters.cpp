#include "bench/tests/benchfixture.h"
#include "toolkit/widgets/qcolour.h"
#include "toolkit/widgets/shape.h"

namespace {

enum Filter { Vermell, Verd, Blau, Cian, Magenta, Groc };
const QString kTooMany = QStringLiteral("només podem posar fins a 3 filtres alhora");

} // namespace

class TestFilters : public QObject {
    Q_OBJECT
private slots:
    // Each filter lets through only the primaries of its colour.
    void eachFilterOnWhiteLight_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QColor>("after");
        QTest::newRow("vermell") << int(Vermell) << QColor(255, 0, 0);
        QTest::newRow("verd") << int(Verd) << QColor(0, 255, 0);
        QTest::newRow("blau") << int(Blau) << QColor(0, 0, 255);
        QTest::newRow("cian") << int(Cian) << QColor(0, 255, 255);
        QTest::newRow("magenta") << int(Magenta) << QColor(255, 0, 255);
        QTest::newRow("groc") << int(Groc) << QColor(255, 255, 0);
    }
    void eachFilterOnWhiteLight()
    {
        QFETCH(int, filter);
        QFETCH(QColor, after);
        Bench b;
        b.white();
        b.filter(filter);
        QCOMPARE(b.middle(500, 3000, 3000, 3000), QColor(255, 255, 255));
        QCOMPARE(b.middle(3400, 3000, 12900, 3000), after);
        QCOMPARE(toolkit::toQColor(b.window.shpFiltre[0]->BackColor()), after); // the bar shows the filter
        QCOMPARE(toolkit::toQColor(b.window.shpFiltre[0]->BorderColor()), QColor(255, 0, 0));
        QCOMPARE(b.window.state().tipusfiltre[0], filter);
        QVERIFY(b.window.cmdForaFiltres->isVisible());
    }

    void complementaryFiltersBlockEverything()
    {
        Bench b;
        b.white();
        b.filter(Vermell);
        b.filter(Cian);
        QCOMPARE(b.middle(3000, 3000, 3200, 3000), QColor(255, 0, 0));
        QCOMPARE(b.middle(3400, 3000, 12900, 3000), QColor(0, 0, 0));
    }

    void sameFilterTwice()
    {
        Bench b;
        b.white();
        b.filter(Groc);
        b.filter(Groc);
        QCOMPARE(b.middle(3200, 3000, 3400, 3000), QColor(255, 255, 0));
        QCOMPARE(b.window.shpFiltre[1]->BackColor(), toolkit::kYellow);
    }

    void filterWithoutLightDrawsNothingUntilALight()
    {
        Bench b;
        b.filter(Verd);
        QVERIFY(b.window.shpFiltre[0]->isVisible());
        QCOMPARE(b.window.state().nfiltres, 1);
        QVERIFY(b.keptIsBlack());
        b.light(0);
        QCOMPARE(b.middle(500, 3000, 3000, 3000), QColor(255, 0, 0));
        QCOMPARE(b.middle(3400, 3000, 12900, 3000), QColor(0, 0, 0));
    }

    // The fourth filter takes the third slot outright: the slot then blocks
    // just what the new filter blocks, as its bar shows.
    void fourthFilterTakesTheThirdSlot()
    {
        Bench b;
        b.white();
        b.filter(Groc);
        b.filter(Groc);
        b.filter(Cian);
        QCOMPARE(b.middle(3400, 3000, 12900, 3000), QColor(0, 255, 0));
        const auto boxes = b.clickClosingBoxes(b.window.cmdfiltre[Magenta]);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, kTooMany);
        QCOMPARE(boxes[0].title, QStringLiteral("prismaria2"));
        QCOMPARE(b.window.state().nfiltres, 3);
        QCOMPARE(b.window.state().tipusfiltre[2], Magenta);
        QCOMPARE(b.window.shpFiltre[2]->BackColor(), toolkit::kMagenta);
        QVERIFY(b.window.cmdForaFiltres->isVisible());
        // Yellow through magenta alone is red; had the cyan stayed, black.
        QCOMPARE(b.middle(3400, 3000, 12900, 3000), QColor(255, 0, 0));
        QCOMPARE(b.middle(3200, 3000, 3400, 3000), QColor(255, 255, 0));
    }

    // The fourth filter goes in once its notice is closed, not before: while
    // the notice shows, the third slot and the ray are as they were.
    void fourthFilterWaitsForItsNotice()
    {
        Bench b;
        b.white();
        for (int kind : {Groc, Groc, Cian})
            b.filter(kind);
        QList<bool> asBefore;
        testsupport::BoxWatch watch;
        watch.whileOpen = [&](const testsupport::SeenBox &) {
            asBefore << (b.window.state().tipusfiltre[2] == Cian && b.window.state().nfiltres == 3
                         && b.window.shpFiltre[2]->BackColor() == toolkit::kCyan
                         && b.middle(3400, 3000, 12900, 3000) == QColor(0, 255, 0));
        };
        const auto boxes = testsupport::closingBoxes([&] { b.click(b.window.cmdfiltre[Magenta]); }, watch);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(asBefore, QList<bool>{true});
        QCOMPARE(b.window.state().tipusfiltre[2], Magenta);
        QCOMPARE(b.middle(3400, 3000, 12900, 3000), QColor(255, 0, 0));
    }

    void fourthFilterWithoutLightOnlyWarns()
    {
        Bench b;
        for (int kind : {Vermell, Verd, Blau})
            b.filter(kind);
        const auto boxes = b.clickClosingBoxes(b.window.cmdfiltre[Groc]);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(b.window.shpFiltre[2]->BackColor(), toolkit::kYellow);
        QCOMPARE(b.window.state().passablau[2], 0);
        QCOMPARE(b.window.state().passavermell[2], 1);
        QVERIFY(b.keptIsBlack());
    }

    void removingFiltersWithLight()
    {
        Bench b;
        b.white();
        b.filter(Vermell);
        b.filter(Verd);
        b.click(b.window.cmdForaFiltres);
        for (int k = 0; k < 3; ++k) {
            QVERIFY(!b.window.shpFiltre[k]->isVisible());
            QCOMPARE(b.window.state().passavermell[k], 1);
            QCOMPARE(b.window.state().passaverd[k], 1);
            QCOMPARE(b.window.state().passablau[k], 1);
        }
        QCOMPARE(b.window.state().nfiltres, 0);
        QVERIFY(!b.window.cmdForaFiltres->isVisible());
        QCOMPARE(b.middle(3400, 3000, 12900, 3000), QColor(255, 255, 255));
        b.filter(Blau); // the next filter goes into slot 0
        QVERIFY(b.window.shpFiltre[0]->isVisible());
        QVERIFY(!b.window.shpFiltre[1]->isVisible());
        QCOMPARE(b.middle(3000, 3000, 3200, 3000), QColor(0, 0, 255));
    }

    void removingFiltersWithoutLightClearsTheBench()
    {
        Bench b;
        b.light(1);
        b.filter(Blau);
        b.lightOff(1);
        b.click(b.window.cmdForaFiltres);
        QVERIFY(b.keptIsBlack());
        QVERIFY(!b.window.cmdForaFiltres->isVisible());
    }
};

QTEST_MAIN(TestFilters)
#include "tst_filters.moc"
