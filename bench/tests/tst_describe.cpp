// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/tests/benchfixture.h"
#include "bench/window.h"
#include "toolkit/widgets/accessibility.h"
#include "toolkit/widgets/shape.h"

#include <QAccessible>

#include <functional>
#include <map>

namespace {

using bench::Filter;
using bench::Light;
using bench::Pigment;

// What a pupil does, one step a word or two: the lights "R", "V", "B" and
// "white", a filter ("filter yellow"), a tin ("tin red"), "down",
// "analysis", "paint", "clear", "empty".
void act(Bench &bench, const QString &step)
{
    // Built once, on the first call. Each key is a word or phrase used in the step tables below,
    // and its lambda makes the Bench call or the button click that the word stands for.
    static const std::map<QString, std::function<void(Bench &)>> kSteps = {
        {"R", [](Bench &b) { b.light(Light::Red); }},
        {"V", [](Bench &b) { b.light(Light::Green); }},
        {"B", [](Bench &b) { b.light(Light::Blue); }},
        {"white", [](Bench &b) { b.white(); }},
        {"filter green", [](Bench &b) { b.filter(Filter::Green); }},
        {"filter magenta", [](Bench &b) { b.filter(Filter::Magenta); }},
        {"filter yellow", [](Bench &b) { b.filter(Filter::Yellow); }},
        {"tin red", [](Bench &b) { b.pigment(Pigment::Red); }},
        {"tin white", [](Bench &b) { b.pigment(Pigment::White); }},
        {"tin black", [](Bench &b) { b.pigment(Pigment::Black); }},
        {"tin cyan", [](Bench &b) { b.pigment(Pigment::Cyan); }},
        {"tin magenta", [](Bench &b) { b.pigment(Pigment::Magenta); }},
        {"tin yellow", [](Bench &b) { b.pigment(Pigment::Yellow); }},
        {"tin green", [](Bench &b) { b.pigment(Pigment::Green); }},
        {"tin blue", [](Bench &b) { b.pigment(Pigment::Blue); }},
        {"down", [](Bench &b) { b.down(); }},
        {"analysis", [](Bench &b) { b.analysis(); }},
        {"paint", [](Bench &b) { b.click(ui(b.window).cmdPinta); }},
        {"clear", [](Bench &b) { b.click(ui(b.window).cmdTorna); }},
        {"empty", [](Bench &b) { b.click(ui(b.window).cmdBuidaPot); }},
    };
    // An unknown word aborts the whole run through qFatal instead of being skipped, so a misspelt
    // step cannot leave a row testing less than it claims.
    const auto found = kSteps.find(step);
    if (found == kSteps.end())
        qFatal("unknown step %s", qPrintable(step));
    found->second(bench);
}

// Returns the text a screen reader would read as the control's description. The control must have
// an accessible interface, because the result of queryAccessibleInterface is used without a check.
QString description(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

// The light the drawn ray brings to the eye: the kept image's colours at
// points of the lines that end there, added together.
QColor drawnLightAtEye(const Bench &bench, const QList<QPointF> &points)
{
    // Channels are summed as ints and capped at 255 only at the end, so separate lines read at
    // several points, as with kStraightLines, combine into one colour. With one point, as in
    // kStraight, the colour read there is returned unchanged.
    int red = 0, green = 0, blue = 0;
    for (const QPointF &at : points) {
        const QColor seen = bench.kept(at.x(), at.y());
        red += seen.red();
        green += seen.green();
        blue += seen.blue();
    }
    return QColor(std::min(red, 255), std::min(green, 255), std::min(blue, 255));
}

// Reads the last parenthesised triple of a description. "hi arriba llum groga (255, 255, 0)" gives
// "255, 255, 0)" after the last '(', then "255, 255, 0" once the closing bracket is chopped, then
// the numbers 255, 255 and 0. It expects text that ends in ')' after three numbers split by ", ",
// as every eye description in the tables does.
QColor fromDescription(const QString &text)
{
    const QStringList numbers = text.section(QLatin1Char('('), -1).chopped(1).split(QStringLiteral(", "));
    return QColor(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt());
}

// Counts the times the announcer comes into sight: each time a screen
// reader speaks what it says.
struct Spoken : QObject {
    // The filter is installed in the constructor, so only Show events that come after construction
    // are counted. The tests create it once the announcement they start from has already been
    // made.
    explicit Spoken(toolkit::Announcer *announcer) { announcer->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Adding a bool adds 0 or 1. Returning false passes every event, Show included, on to the
        // announcer unchanged.
        times += event->type() == QEvent::Show;
        return false;
    }
    int times = 0;
};

// Points in bench units where the kept image is read. kStraight is on the ray's height, 3000, a
// little before the eye, which stands at pixel x 840 (about 12600 units at 13000/867 units a
// pixel). kStraightLines adds points 100 above and 100 below it, and the analysis row uses them.
const QList<QPointF> kStraight{{12000, 3000}};
const QList<QPointF> kStraightLines{{12000, 2900}, {12000, 3000}, {12000, 3100}};
const QList<QPointF> kReflected{{12280, 3250}}; // nine tenths of the way from the paper to the eye

} // namespace

class TestDescribe : public QObject {
    Q_OBJECT
private slots:
    // What is said is worked out only while a screen reader listens.
    void initTestCase() { toolkit::standInForScreenReader(true); }

    // The eye's, the paper's and the pot's descriptions, and the eye's
    // agrees with the colour of the ray drawn where it reaches the eye.
    void descriptionsFollowWhatIsShown_data()
    {
        // Each row gives the steps to act out, where to read the drawn ray, and the descriptions
        // expected afterwards for the eye (Picture1), the paper (shpPaper) and the pot
        // (shpMescla).
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<QPointF>>("eyeLines");
        QTest::addColumn<QString>("eye");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("pot");
        const QString white = QStringLiteral("paper blanc (255, 255, 255)");
        const QString empty = QStringLiteral("el pot és buit");
        const QString none = QStringLiteral("no hi arriba llum (0, 0, 0)");
        // With no light the eye gets (0, 0, 0), and the paper and the pot keep their start texts.
        QTest::newRow("no light") << QStringList{} << kStraight << none << white << empty;
        QTest::newRow("red") << QStringList{"R"} << kStraight << "hi arriba llum vermella (255, 0, 0)" << white
                             << empty;
        QTest::newRow("white through a yellow filter") << QStringList{"white", "filter yellow"} << kStraight
                                                       << "hi arriba llum groga (255, 255, 0)" << white << empty;
        // A yellow filter lets white through as (255, 255, 0), that is red and green only, so pure
        // blue is stopped and the eye gets nothing.
        QTest::newRow("blue stopped by yellow")
            << QStringList{"B", "filter yellow"} << kStraight << none << white << empty;
        // One red and one white portion give (255, 128, 128) in the pot and, once painted, on the
        // paper. The white light sent down reflects off the paper with that colour, and the colour
        // is read at kReflected.
        QTest::newRow("down onto a painted paper") << QStringList{"tin red", "tin white", "paint", "white", "down"}
                                                   << kReflected << "hi arriba llum rosa (255, 128, 128)"
                                                   << "paper rosa (255, 128, 128)"
                                                   << "mescla rosa (255, 128, 128), 2 porcions de 10";
        // One white portion among ten: 255 over ten is 25.5, and the expected channel is 25. The
        // pot is full at 10 of 10, and the paper, the reflected light and the pot all carry (25,
        // 25, 25).
        QTest::newRow("dim light off a nearly black paper")
            << QStringList{"tin white", "tin black", "tin black", "tin black", "tin black", "tin black", "tin black",
                           "tin black", "tin black", "tin black", "paint",     "white",     "down"}
            << kReflected << "hi arriba llum molt fosca (25, 25, 25)"
            << "paper negre (25, 25, 25)"
            << "mescla negra (25, 25, 25), 10 porcions de 10";
        // White through magenta is (255, 0, 255). After analysis, the drawn colour is the sum over
        // the three points of kStraightLines.
        QTest::newRow("analysis through magenta")
            << QStringList{"white", "filter magenta", "analysis"} << kStraightLines
            << "hi arriba llum magenta (255, 0, 255)" << white << empty;
        // BORRA TOT takes the light away, so the eye gets nothing. The pot keeps its one yellow
        // portion and the paper stays white.
        QTest::newRow("after BORRA TOT") << QStringList{"white", "tin yellow", "clear"} << kStraight << none << white
                                         << "mescla groga (255, 255, 0), 1 porció de 10";
        // Emptying the pot after two portions brings back the empty-pot text.
        QTest::newRow("pot emptied") << QStringList{"tin yellow", "tin black", "empty"} << kStraight << none << white
                                     << empty;
    }
    void descriptionsFollowWhatIsShown()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<QPointF>, eyeLines);
        QFETCH(QString, eye);
        QFETCH(QString, paper);
        QFETCH(QString, pot);
        // A fresh bench for each row, so only the row's own steps decide what is described.
        Bench bench;
        for (const QString &step : steps)
            act(bench, step);
        QCOMPARE(description(ui(bench.window).Picture1), eye);
        QCOMPARE(description(ui(bench.window).shpPaper), paper);
        QCOMPARE(description(ui(bench.window).shpMescla), pot);
        // The cross-check: the triple inside the eye's text must equal the colour actually drawn
        // where the ray reaches the eye, so the text cannot drift away from the picture.
        QCOMPARE(drawnLightAtEye(bench, eyeLines), fromDescription(eye));
    }

    // Two tins half and half, every pair of the eight: the pot names the
    // mixture, and the paper painted with it names it as well.
    void everyHalfAndHalfMixtureIsNamed_data()
    {
        // One row for each unordered pair of the eight tins, counting a tin with itself: 8 + 28 =
        // 36 rows.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("components");
        QTest::addColumn<QString>("potWord");   // feminine: "mescla ..."
        QTest::addColumn<QString>("paperWord"); // masculine: "paper ..."
        // clang-format off
        QTest::newRow("red twice")       << "red"     << "red"     << "(255, 0, 0)"     << "vermella"      << "vermell";
        QTest::newRow("white twice")     << "white"   << "white"   << "(255, 255, 255)" << "blanca"        << "blanc";
        QTest::newRow("black twice")     << "black"   << "black"   << "(0, 0, 0)"       << "negra"         << "negre";
        QTest::newRow("cyan twice")      << "cyan"    << "cyan"    << "(0, 255, 255)"   << "cian"          << "cian";
        QTest::newRow("magenta twice")   << "magenta" << "magenta" << "(255, 0, 255)"   << "magenta"       << "magenta";
        QTest::newRow("yellow twice")    << "yellow"  << "yellow"  << "(255, 255, 0)"   << "groga"         << "groc";
        QTest::newRow("green twice")     << "green"   << "green"   << "(0, 255, 0)"     << "verda"         << "verd";
        QTest::newRow("blue twice")      << "blue"    << "blue"    << "(0, 0, 255)"     << "blava"         << "blau";
        // Mixing is channel by channel. Red (255, 0, 0) with white (255, 255, 255) gives 255 and
        // two channels of 127.5, listed as (255, 128, 128).
        QTest::newRow("red, white")      << "red"     << "white"   << "(255, 128, 128)" << "rosa"          << "rosa";
        QTest::newRow("red, black")      << "red"     << "black"   << "(128, 0, 0)"     << "granat"        << "granat";
        // Complementary tins meet at grey. Red (255, 0, 0) and cyan (0, 255, 255) average to (128,
        // 128, 128), the same as white with black or yellow with blue.
        QTest::newRow("red, cyan")       << "red"     << "cyan"    << "(128, 128, 128)" << "grisa"         << "gris";
        QTest::newRow("red, magenta")    << "red"     << "magenta" << "(255, 0, 128)"   << "fúcsia"        << "fúcsia";
        QTest::newRow("red, yellow")     << "red"     << "yellow"  << "(255, 128, 0)"   << "taronja"       << "taronja";
        QTest::newRow("red, green")      << "red"     << "green"   << "(128, 128, 0)"   << "verd oliva"    << "verd oliva";
        QTest::newRow("red, blue")       << "red"     << "blue"    << "(128, 0, 128)"   << "morada"        << "morat";
        QTest::newRow("white, black")    << "white"   << "black"   << "(128, 128, 128)" << "grisa"         << "gris";
        QTest::newRow("white, cyan")     << "white"   << "cyan"    << "(128, 255, 255)" << "cian clara"    << "cian clar";
        QTest::newRow("white, magenta")  << "white"   << "magenta" << "(255, 128, 255)" << "lila"          << "lila";
        QTest::newRow("white, yellow")   << "white"   << "yellow"  << "(255, 255, 128)" << "groga clara"   << "groc clar";
        QTest::newRow("white, green")    << "white"   << "green"   << "(128, 255, 128)" << "verda clara"   << "verd clar";
        QTest::newRow("white, blue")     << "white"   << "blue"    << "(128, 128, 255)" << "blava clara"   << "blau clar";
        QTest::newRow("black, cyan")     << "black"   << "cyan"    << "(0, 128, 128)"   << "verda blavosa" << "verd blavós";
        QTest::newRow("black, magenta")  << "black"   << "magenta" << "(128, 0, 128)"   << "morada"        << "morat";
        QTest::newRow("black, yellow")   << "black"   << "yellow"  << "(128, 128, 0)"   << "verd oliva"    << "verd oliva";
        QTest::newRow("black, green")    << "black"   << "green"   << "(0, 128, 0)"     << "verda fosca"   << "verd fosc";
        QTest::newRow("black, blue")     << "black"   << "blue"    << "(0, 0, 128)"     << "blau marí"     << "blau marí";
        QTest::newRow("cyan, magenta")   << "cyan"    << "magenta" << "(128, 128, 255)" << "blava clara"   << "blau clar";
        QTest::newRow("cyan, yellow")    << "cyan"    << "yellow"  << "(128, 255, 128)" << "verda clara"   << "verd clar";
        QTest::newRow("cyan, green")     << "cyan"    << "green"   << "(0, 255, 128)"   << "verd maragda"  << "verd maragda";
        QTest::newRow("cyan, blue")      << "cyan"    << "blue"    << "(0, 128, 255)"   << "blau cel"      << "blau cel";
        QTest::newRow("magenta, yellow") << "magenta" << "yellow"  << "(255, 128, 128)" << "rosa"          << "rosa";
        QTest::newRow("magenta, green")  << "magenta" << "green"   << "(128, 128, 128)" << "grisa"         << "gris";
        QTest::newRow("magenta, blue")   << "magenta" << "blue"    << "(128, 0, 255)"   << "violeta"       << "violeta";
        QTest::newRow("yellow, green")   << "yellow"  << "green"   << "(128, 255, 0)"   << "verd llima"    << "verd llima";
        QTest::newRow("yellow, blue")    << "yellow"  << "blue"    << "(128, 128, 128)" << "grisa"         << "gris";
        QTest::newRow("green, blue")     << "green"   << "blue"    << "(0, 128, 128)"   << "verda blavosa" << "verd blavós";
        // clang-format on
    }
    void everyHalfAndHalfMixtureIsNamed()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, components);
        QFETCH(QString, potWord);
        QFETCH(QString, paperWord);
        Bench bench;
        // Two tins make two portions of ten, hence "2 porcions de 10" in the expected pot text.
        act(bench, QStringLiteral("tin ") + first);
        act(bench, QStringLiteral("tin ") + second);
        // The pot's text puts the feminine word after "mescla", then the triple. White and blue
        // give "mescla blava clara (128, 128, 255), 2 porcions de 10".
        QCOMPARE(description(ui(bench.window).shpMescla),
                 QStringLiteral("mescla %1 %2, 2 porcions de 10").arg(potWord, components));
        // Painting puts the pot's mixture on the paper. The paper's text uses the masculine word
        // with the same triple, for example "paper blau clar (128, 128, 255)".
        act(bench, QStringLiteral("paint"));
        QCOMPARE(description(ui(bench.window).shpPaper), QStringLiteral("paper %1 %2").arg(paperWord, components));
    }

    // After each step a screen reader hears what it changed, at once:
    // the light at the eye, the paper or the pot, what was asked first.
    void eachStepIsAnnounced_data()
    {
        // said is the announcer's text after the last step. When one step changes two things, both
        // parts are joined by "; ", as in the row where the paper comes before the eye.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("said");
        QTest::newRow("a light") << QStringList{"R"} << "hi arriba llum vermella (255, 0, 0)";
        // Red through a green filter is stopped, and that change at the eye is what gets
        // announced.
        QTest::newRow("a filter that stops it") << QStringList{"R", "filter green"} << "no hi arriba llum (0, 0, 0)";
        QTest::newRow("a pigment") << QStringList{"tin yellow"} << "mescla groga (255, 255, 0), 1 porció de 10";
        QTest::newRow("the pot emptied") << QStringList{"tin yellow", "empty"} << "el pot és buit";
        // With the ray straight, painting changes only the paper, so only the paper is announced.
        QTest::newRow("the paper painted, the ray straight")
            << QStringList{"R", "tin yellow", "paint"} << "paper groc (255, 255, 0)";
        // Because the ray has been sent down onto the paper, white light reflects with the paper's
        // new yellow. Painting then changes both the paper and the eye, and both are said.
        QTest::newRow("the paper painted under the ray")
            << QStringList{"white", "down", "tin yellow", "paint"}
            << "paper groc (255, 255, 0); hi arriba llum groga (255, 255, 0)";
        // Red light turned down onto green paper brings nothing to the eye, and the turn is
        // announced that way.
        QTest::newRow("the direction") << QStringList{"R", "tin green", "paint", "down"}
                                       << "no hi arriba llum (0, 0, 0)";
        QTest::newRow("BORRA TOT") << QStringList{"white", "clear"} << "no hi arriba llum (0, 0, 0)";
    }
    void eachStepIsAnnounced()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, said);
        Bench bench;
        // The QVERIFY ends the row before use if the window has no announcer child.
        auto *announcer = bench.window.findChild<toolkit::Announcer *>();
        QVERIFY(announcer);
        for (const QString &step : steps)
            act(bench, step);
        // said() gives the latest announcement, so only the last step's text is compared.
        QCOMPARE(announcer->said(), said);
    }

    // A fourth filter waits for its notice to be closed, then takes the third
    // slot: a screen reader hears of it then, and not while the notice is open.
    void aFilterHeldByItsNoticeIsAnnouncedAfterIt()
    {
        // Three yellow filters fill the three slots. White through them is (255, 255, 0), the
        // announcement the test starts from.
        Bench bench;
        for (const QString &step : QStringList{"white", "filter yellow", "filter yellow", "filter yellow"})
            act(bench, step);
        auto *announcer = bench.window.findChild<toolkit::Announcer *>();
        QCOMPARE(announcer->said(), QStringLiteral("hi arriba llum groga (255, 255, 0)"));
        // Created only now, so earlier announcements are not counted.
        const Spoken spoken(announcer);
        // Stays -1 if the callback never runs, which then fails the comparison with 0.
        int spokenWhileOpen = -1;
        // The green button is clicked as a fourth filter. The callback records the Show count
        // while the notice box is still open.
        const auto boxes =
            bench.clickClosingBoxes(ui(bench.window).button(Filter::Green),
                                    {testsupport::kAtOnce, [&](const auto &) { spokenWhileOpen = spoken.times; }});
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("només podem posar fins a 3 filtres alhora"));
        // Nothing is spoken while the box is open, and one Show happens after it closes. The new
        // text is what yellow, yellow and green in the three slots leave of white: (0, 255, 0).
        QCOMPARE(spokenWhileOpen, 0);
        QCOMPARE(spoken.times, 1);
        QCOMPARE(announcer->said(), QStringLiteral("hi arriba llum verda (0, 255, 0)"));
    }

    // A tin that a full pot refuses changes nothing, and nothing is announced.
    void aTinRefusedByAFullPotIsNotAnnounced()
    {
        Bench bench;
        // Ten white portions fill the pot to 10 of 10.
        for (int portion = 0; portion < 10; ++portion)
            act(bench, "tin white");
        auto *announcer = bench.window.findChild<toolkit::Announcer *>();
        QCOMPARE(announcer->said(), QStringLiteral("mescla blanca (255, 255, 255), 10 porcions de 10"));
        const Spoken spoken(announcer);
        // A black tin on a full pot only brings up the notice. No Show reaches the announcer, and
        // its text stays the same.
        const auto boxes = bench.clickClosingBoxes(ui(bench.window).button(Pigment::Black));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("el pot de mescla ja està ple"));
        QCOMPARE(spoken.times, 0);
        QCOMPARE(announcer->said(), QStringLiteral("mescla blanca (255, 255, 255), 10 porcions de 10"));
    }
};

QTEST_MAIN(TestDescribe)
#include "tst_describe.moc"
