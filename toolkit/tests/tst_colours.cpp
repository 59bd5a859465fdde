// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/core/colour.h"
#include "toolkit/core/colournames.h"
#include "toolkit/core/numbers.h"
#include "toolkit/widgets/qcolour.h"

#include <QApplication>
#include <QTest>

#include <stdexcept>

using namespace toolkit;

// Checks how colours are packed into one number, read from the application's scheme and named in
// Catalan words, in both genders.
class TestColours : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The throwing handler lets QVERIFY_THROWS_EXCEPTION see a run-time error as an exception
        // that it can catch.
        setRunErrorHandler([](RunError) { throw std::runtime_error("run-time error"); });
    }
    // Reset after every test function, so the throwing handler holds only while one test runs.
    void cleanup() { setRunErrorHandler(nullptr); }

    void rgbPacksRedLow_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<uint>("value");
        // The red component takes the lowest byte and blue the highest, so pure red is 0x0000FF
        // and pure blue is 0xFF0000.
        QTest::newRow("black") << 0 << 0 << 0 << 0u;
        QTest::newRow("red") << 255 << 0 << 0 << 0x0000FFu;
        QTest::newRow("blue") << 0 << 0 << 255 << 0xFF0000u;
        // Yellow is red plus green: 255 + 256 × 255 = 65535.
        QTest::newRow("yellow") << 255 << 255 << 0 << 65535u;
        QTest::newRow("pale green") << 192 << 255 << 192 << 0xC0FFC0u;
        // The sum gives 170 + 21760 + 5570560 = 5592490, so each component sits at its own byte.
        QTest::newRow("mixture") << 170 << 85 << 85 << uint(170 + 256 * 85 + 65536 * 85);
    }
    void rgbPacksRedLow()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(uint, value);
        // The same number must come from RGB, turn into the same QColor and come back from it
        // unchanged.
        QCOMPARE(RGB(red, green, blue), value);
        QCOMPARE(toQColor(value), QColor(red, green, blue));
        QCOMPARE(fromQColor(QColor(red, green, blue)), value);
    }

    void componentOutOfRangeIsAnError()
    {
        // 256 and -1 lie just outside 0 to 255, one on each side of the range.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, RGB(256, 0, 0));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, RGB(0, -1, 0));
    }

    void systemColoursFollowTheScheme_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<int>("role");
        // Each row pairs a system colour value with the palette role it must read.
        QTest::newRow("&H80000005& window background") << 0x80000005u << int(QPalette::Base);
        QTest::newRow("&H80000008& window text") << 0x80000008u << int(QPalette::Text);
        QTest::newRow("&H8000000E& highlight text") << 0x8000000Eu << int(QPalette::HighlightedText);
        QTest::newRow("&H8000000F& button face") << 0x8000000Fu << int(QPalette::Button);
        QTest::newRow("&H80000012& button text") << 0x80000012u << int(QPalette::ButtonText);
    }
    void systemColoursFollowTheScheme()
    {
        QFETCH(uint, value);
        QFETCH(int, role);
        const QPalette original = QApplication::palette();
        // The value is read from the Active group of the palette the application has now.
        QCOMPARE(toQColor(value), original.color(QPalette::Active, QPalette::ColorRole(role)));

        // A scheme where every role has its own colour tells the entries apart.
        QPalette scheme = original;
        // The blue component depends on the role, so each row marks its role with a colour of its
        // own.
        const QColor marked(17, 34, 51 + role);
        scheme.setColor(QPalette::ColorRole(role), marked);
        // Changing only this role after the first comparison shows that toQColor reads the scheme
        // at the time of the call.
        QApplication::setPalette(scheme);
        QCOMPARE(toQColor(value), marked);
        // Later rows compare against the application's first scheme, so it is put back.
        QApplication::setPalette(original);
    }

    // Every word of the list, from its own colour, in both genders.
    void everyWordNamesItsOwnColour_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QString>("masculine");
        QTest::addColumn<QString>("feminine");
        // clang-format off
        QTest::newRow("black")        <<   0 <<   0 <<   0 << "negre"        << "negra";
        QTest::newRow("white")        << 255 << 255 << 255 << "blanc"        << "blanca";
        QTest::newRow("grey")         << 128 << 128 << 128 << "gris"         << "grisa";
        QTest::newRow("dark grey")    <<  64 <<  64 <<  64 << "gris fosc"    << "grisa fosca";
        QTest::newRow("light grey")   << 192 << 192 << 192 << "gris clar"    << "grisa clara";
        QTest::newRow("red")          << 255 <<   0 <<   0 << "vermell"      << "vermella";
        QTest::newRow("green")        <<   0 << 255 <<   0 << "verd"         << "verda";
        QTest::newRow("blue")         <<   0 <<   0 << 255 << "blau"         << "blava";
        QTest::newRow("yellow")       << 255 << 255 <<   0 << "groc"         << "groga";
        // Some words, such as cian, granat and taronja, are the same in both genders.
        QTest::newRow("cyan")         <<   0 << 255 << 255 << "cian"         << "cian";
        QTest::newRow("magenta")      << 255 <<   0 << 255 << "magenta"      << "magenta";
        QTest::newRow("maroon")       << 128 <<   0 <<   0 << "granat"       << "granat";
        QTest::newRow("dark green")   <<   0 << 128 <<   0 << "verd fosc"    << "verda fosca";
        QTest::newRow("navy")         <<   0 <<   0 << 128 << "blau marí"    << "blau marí";
        QTest::newRow("olive")        << 128 << 128 <<   0 << "verd oliva"   << "verd oliva";
        QTest::newRow("teal")         <<   0 << 128 << 128 << "verd blavós"  << "verda blavosa";
        QTest::newRow("purple")       << 128 <<   0 << 128 << "morat"        << "morada";
        QTest::newRow("orange")       << 255 << 128 <<   0 << "taronja"      << "taronja";
        QTest::newRow("fuchsia")      << 255 <<   0 << 128 << "fúcsia"       << "fúcsia";
        QTest::newRow("lime")         << 128 << 255 <<   0 << "verd llima"   << "verd llima";
        QTest::newRow("emerald")      <<   0 << 255 << 128 << "verd maragda" << "verd maragda";
        QTest::newRow("sky blue")     <<   0 << 128 << 255 << "blau cel"     << "blau cel";
        QTest::newRow("violet")       << 128 <<   0 << 255 << "violeta"      << "violeta";
        QTest::newRow("pink")         << 255 << 128 << 128 << "rosa"         << "rosa";
        QTest::newRow("light green")  << 128 << 255 << 128 << "verd clar"    << "verda clara";
        QTest::newRow("light blue")   << 128 << 128 << 255 << "blau clar"    << "blava clara";
        QTest::newRow("light yellow") << 255 << 255 << 128 << "groc clar"    << "groga clara";
        QTest::newRow("lilac")        << 255 << 128 << 255 << "lila"         << "lila";
        QTest::newRow("light cyan")   << 128 << 255 << 255 << "cian clar"    << "cian clara";
        QTest::newRow("brown")        << 128 <<  64 <<   0 << "marró"        << "marró";
        // clang-format on
    }
    // The colour is first matched to a name, and only that name is turned into a word, once for
    // each gender.
    void everyWordNamesItsOwnColour()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QString, masculine);
        QFETCH(QString, feminine);
        const ColourName name = nearestColourName(red, green, blue);
        QCOMPARE(colourWord(name, Gender::Masculine), masculine);
        QCOMPARE(colourWord(name, Gender::Feminine), feminine);
    }

    // The nearest of the plain words, in both genders.
    void coloursHaveTheirNearestWord_data()
    {
        QTest::addColumn<QList<int>>("rgb");
        QTest::addColumn<QString>("masculine");
        QTest::addColumn<QString>("feminine");
        QTest::newRow("black") << QList<int>{0, 0, 0} << "negre"
                               << "negra";
        QTest::newRow("yellow") << QList<int>{255, 255, 0} << "groc"
                                << "groga";
        QTest::newRow("blue") << QList<int>{0, 0, 255} << "blau"
                              << "blava";
        // Halfway between red and white is (255, 128, 128), exactly the colour that rosa stands
        // for.
        QTest::newRow("red and white") << QList<int>{255, 128, 128} << "rosa"
                                       << "rosa";
        QTest::newRow("red and black") << QList<int>{128, 0, 0} << "granat"
                                       << "granat";
        QTest::newRow("red and yellow") << QList<int>{255, 128, 0} << "taronja"
                                        << "taronja";
        QTest::newRow("red and blue") << QList<int>{128, 0, 128} << "morat"
                                      << "morada";
        QTest::newRow("green and black") << QList<int>{0, 128, 0} << "verd fosc"
                                         << "verda fosca";
        // Averaging two reds, a yellow and three blacks gives red 765 / 6 ≈ 128, green 255 / 6 ≈
        // 43 and blue 0. Brown (128, 64, 0) is 21 away in green, while maroon (128, 0, 0) is 43
        // away, so the answer is marró.
        QTest::newRow("two reds, a yellow, three blacks") << QList<int>{128, 43, 0} << "marró"
                                                          << "marró";
        QTest::newRow("half of each") << QList<int>{128, 128, 128} << "gris"
                                      << "grisa";
        // 200 is 8 from light grey's 192 in every component, but 55 from white.
        QTest::newRow("pale grey") << QList<int>{200, 200, 200} << "gris clar"
                                   << "grisa clara";
        // 240 is 15 from white's 255 and 48 from light grey's 192, so it is named blanc.
        QTest::newRow("almost white") << QList<int>{240, 240, 240} << "blanc"
                                      << "blanca";
        // 96 is 32 from both grey (128) and dark grey (64) in every component. Grey comes first in
        // the list, so it wins the tie.
        QTest::newRow("a tie goes to the earlier word") << QList<int>{96, 96, 96} << "gris"
                                                        << "grisa";
    }
    void coloursHaveTheirNearestWord()
    {
        QFETCH(QList<int>, rgb);
        QFETCH(QString, masculine);
        QFETCH(QString, feminine);
        // The list holds red, green and blue in that order. Every row gives exactly three.
        const ColourName name = nearestColourName(rgb[0], rgb[1], rgb[2]);
        QCOMPARE(colourWord(name, Gender::Masculine), masculine);
        QCOMPARE(colourWord(name, Gender::Feminine), feminine);
    }
};

// QTEST_MAIN builds the application object whose palette the scheme tests read and change, then
// runs every slot.
QTEST_MAIN(TestColours)
#include "tst_colours.moc"
