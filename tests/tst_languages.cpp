// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs in each language they speak: the language chosen from the
// system or the command line, what a pupil reads and hears in it, and every
// caption whole inside its control at the layout's font.
#include "bench/layout.h"
#include "bench/window.h"
#include "exercises/layout.h"
#include "exercises/rules.h"
#include "exercises/window.h"
#include "toolkit/core/colournames.h"
#include "toolkit/core/language.h"
#include "toolkit/core/startoptions.h"
#include "toolkit/tests/support/modal.h"
#include "toolkit/widgets/accessibility.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/picture.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QTest>

#include <array>
#include <map>

namespace {

// The look both windows were laid out with.
constexpr char kLayoutFamily[] = "DejaVu Sans";
constexpr int kLayoutPoints = 9;
constexpr char kLayoutStyle[] = "Fusion";

// Every colour word of the translations, written out by hand beside the
// colour it names: a word swapped in a translation (green called blue) shows.
struct TranslatedColour {
    std::array<int, 3> rgb;
    const char *spanishMasculine;
    const char *spanishFeminine;
    const char *english; // one form for both genders
};
// clang-format off
constexpr TranslatedColour kTranslatedColours[] = {
    {{  0,   0,   0}, "negro", "negra", "black"},
    {{255, 255, 255}, "blanco", "blanca", "white"},
    {{128, 128, 128}, "gris", "gris", "grey"},
    {{ 64,  64,  64}, "gris oscuro", "gris oscura", "dark grey"},
    {{192, 192, 192}, "gris claro", "gris clara", "light grey"},
    {{255,   0,   0}, "rojo", "roja", "red"},
    {{  0, 255,   0}, "verde", "verde", "green"},
    {{  0,   0, 255}, "azul", "azul", "blue"},
    {{255, 255,   0}, "amarillo", "amarilla", "yellow"},
    {{  0, 255, 255}, "cian", "cian", "cyan"},
    {{255,   0, 255}, "magenta", "magenta", "magenta"},
    {{128,   0,   0}, "granate", "granate", "maroon"},
    {{  0, 128,   0}, "verde oscuro", "verde oscura", "dark green"},
    {{  0,   0, 128}, "azul marino", "azul marino", "navy blue"},
    {{128, 128,   0}, "verde oliva", "verde oliva", "olive green"},
    {{  0, 128, 128}, "verde azulado", "verde azulada", "teal"},
    {{128,   0, 128}, "morado", "morada", "purple"},
    {{255, 128,   0}, "naranja", "naranja", "orange"},
    {{255,   0, 128}, "fucsia", "fucsia", "fuchsia"},
    {{128, 255,   0}, "verde lima", "verde lima", "lime green"},
    {{  0, 255, 128}, "verde esmeralda", "verde esmeralda", "emerald green"},
    {{  0, 128, 255}, "azul celeste", "azul celeste", "sky blue"},
    {{128,   0, 255}, "violeta", "violeta", "violet"},
    {{255, 128, 128}, "rosa", "rosa", "pink"},
    {{128, 255, 128}, "verde claro", "verde clara", "light green"},
    {{128, 128, 255}, "azul claro", "azul clara", "light blue"},
    {{255, 255, 128}, "amarillo claro", "amarilla clara", "light yellow"},
    {{255, 128, 255}, "lila", "lila", "lilac"},
    {{128, 255, 255}, "cian claro", "cian clara", "light cyan"},
    {{128,  64,   0}, "marrón", "marrón", "brown"},
};
// clang-format on

// The widest and the narrowest scores: three components all wrong, a match.
constexpr std::int16_t kLowestScore = 100 - 3 * 255;
constexpr std::int16_t kHighestScore = 100;

// An error on the command line that Qt itself words.
constexpr char kQtsOwn[] = "(Qt's own)";

QString spokenBy(QObject *object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); }

QString plain(QString menuText) { return menuText.remove(QLatin1Char('&')); }

// How much room a control's caption takes: the size a button paints it at
// (it shrinks a caption that does not fit), and the width of a label's
// caption on one line.
struct Room {
    QString caption;
    bool whole = true; // inside the control at its own font
    qreal points = 0;  // a button's
    int width = 0;     // a label's
    bool label = false;
};

Room roomOf(QWidget *control, const QRect &laidOut)
{
    Room room;
    if (auto *button = qobject_cast<toolkit::Button *>(control)) {
        room.caption = button->text();
        room.whole = button->captionFits();
        room.points = button->captionPointSize();
    } else if (auto *label = qobject_cast<toolkit::Label *>(control)) {
        room.caption = label->text();
        room.label = true;
        room.width = label->fontMetrics().horizontalAdvance(room.caption);
        // A label sized to its caption must stay where the layout puts it.
        room.whole = label->captionFits() && label->width() <= laidOut.width();
    } else if (auto *frame = qobject_cast<toolkit::Frame *>(control)) {
        room.caption = frame->text();
        room.whole = frame->captionFits();
    }
    return room;
}

// Every captioned control of a window, by name, as the tables lay them down
// and after the clicks that change the two captions that change.
using Rooms = std::map<QString, Room>;

template <class Window>
void addRooms(Rooms &rooms, const char *program, Window &window, std::span<const toolkit::ControlRow> table,
              const toolkit::UnitScale &scale)
{
    for (const toolkit::ControlRow &row : table)
        if (row.caption && *row.caption)
            rooms[QLatin1String(program) + QLatin1Char(' ') + toolkit::controlName(row.name, row.index)] =
                roomOf(window.controls().widget(row.name, row.index), scale.toPixels(row.place));
}

Rooms roomsInLanguage(const QString &code)
{
    toolkit::useLanguage(*QCoreApplication::instance(), code);
    Rooms rooms;
    bench::BenchWindow bench;
    bench.show();
    addRooms(rooms, "prismaria2", bench, bench::benchControls(), bench::kBenchUnits);
    QTest::mouseClick(ui(bench).cmdBlanca, Qt::LeftButton);
    QTest::mouseClick(ui(bench).cmdAnalisi, Qt::LeftButton);
    rooms[QStringLiteral("prismaria2 cmdBlanca, white light on")] = roomOf(ui(bench).cmdBlanca, {});
    rooms[QStringLiteral("prismaria2 cmdAnalisi, analysing")] = roomOf(ui(bench).cmdAnalisi, {});

    exercises::QuizWindow quiz;
    quiz.show();
    addRooms(rooms, "tintquiz2", quiz, exercises::exerciseControls(), toolkit::kTwips);
    QLineEdit *points = ui(quiz).txtpunts;
    const int inside = points->contentsRect().width() - 2 * points->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    for (const std::int16_t punts : {kLowestScore, kHighestScore}) {
        Room &score = rooms[QStringLiteral("tintquiz2 txtpunts, %1").arg(punts)];
        score.caption = exercises::scoreText(punts);
        score.whole = points->fontMetrics().horizontalAdvance(score.caption) <= inside;
    }
    return rooms;
}

// The smallest size at which a button of the control array paints its
// Catalan caption: the members stand side by side, each the same size.
Room smallestOfArray(const Rooms &catalan, const QString &control)
{
    const QString array = control.section(QLatin1Char('('), 0, 0) + QLatin1Char('('); // "prismaria2 cmdfiltre("
    Room smallest = catalan.at(control);
    for (const auto &[name, room] : catalan)
        if (name.startsWith(array) && room.points < smallest.points)
            smallest = room;
    return smallest;
}

// A caption fits when it is whole inside its control at the layout's font,
// or else when it takes no more room than the Catalan captions that the
// windows were laid out with: a button (which shrinks a caption to keep it
// whole) paints it no smaller than its own or its array's Catalan caption,
// and a label's line is no longer than its Catalan one.
QString unfitting(const QString &control, const Room &room, const Room &catalan)
{
    const bool fits = room.whole || (room.label ? room.width <= catalan.width : room.points >= catalan.points);
    if (fits)
        return {};
    return QStringLiteral("%1: \"%2\" (%3 pt, %4 px) where Catalan's \"%5\" takes %6 pt, %7 px")
        .arg(control, room.caption)
        .arg(room.points)
        .arg(room.width)
        .arg(catalan.caption)
        .arg(catalan.points)
        .arg(catalan.width);
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QLatin1String(kLayoutStyle)));
        QApplication::setFont(QFont(QLatin1String(kLayoutFamily), kLayoutPoints));
        if (QFontInfo(QApplication::font()).family() != QLatin1String(kLayoutFamily))
            QSKIP("the layout's font is not installed here");
    }

    void cleanup() { toolkit::useLanguage(*QCoreApplication::instance(), QStringLiteral("ca")); }

    // The system lists its languages by preference; the first one spoken
    // wins, and Catalan stands for every language without a translation.
    void chosenFromTheSystemOrTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("words");
        const QStringList none{QStringLiteral("prismaria2")};
        const auto with = [&none](std::initializer_list<const char *> extra) {
            QStringList arguments = none;
            for (const char *argument : extra)
                arguments << QString::fromUtf8(argument);
            return arguments;
        };
        QTest::newRow("Spanish system") << none << QStringList{"es-ES", "es"} << "es"
                                        << "" << 100 << false;
        QTest::newRow("British system") << none << QStringList{"en-GB", "en"} << "en"
                                        << "" << 100 << false;
        QTest::newRow("Valencian system") << none << QStringList{"ca-ES-valencia"} << "ca"
                                          << "" << 100 << false;
        QTest::newRow("French system") << none << QStringList{"fr-FR", "fr"} << "ca"
                                       << "" << 100 << false;
        QTest::newRow("French, then English") << none << QStringList{"fr-FR", "en-US"} << "en"
                                              << "" << 100 << false;
        QTest::newRow("Spanish, then English") << none << QStringList{"es", "en"} << "es"
                                               << "" << 100 << false;
        QTest::newRow("no language at all") << none << QStringList{"C"} << "ca"
                                            << "" << 100 << false;
        QTest::newRow("--lang es") << with({"--lang", "es"}) << QStringList{"en-GB"} << "es"
                                   << "" << 100 << false;
        QTest::newRow("--lang=EN") << with({"--lang=EN"}) << QStringList{"es-ES"} << "en"
                                   << "" << 100 << false;
        QTest::newRow("--lang es-ES") << with({"--lang", "es-ES"}) << QStringList{"ca"} << "es"
                                      << "" << 100 << false;
        QTest::newRow("--lang ES_es") << with({"--lang", "ES_es"}) << QStringList{"ca"} << "es"
                                      << "" << 100 << false;
        QTest::newRow("--lang=en_GB") << with({"--lang=en_GB"}) << QStringList{"es-ES"} << "en"
                                      << "" << 100 << false;
        QTest::newRow("--lang ca-ES-valencia") << with({"--lang", "ca-ES-valencia"}) << QStringList{"es"} << "ca"
                                               << "" << 100 << false;
        QTest::newRow("--lang fr-FR") << with({"--lang", "fr-FR"}) << QStringList{"es-ES"} << "es"
                                      << "Idioma desconegut: «fr-FR». Els idiomes són: ca (català), en (English), es "
                                         "(español)."
                                      << 100 << false;
        QTest::newRow("--lang ca over Spanish") << with({"--lang", "ca"}) << QStringList{"es-ES"} << "ca"
                                                << "" << 100 << false;
        QTest::newRow("--lang fr") << with({"--lang", "fr"}) << QStringList{"es-ES"} << "es"
                                   << "Idioma desconegut: «fr». Els idiomes són: ca (català), en (English), es "
                                      "(español)."
                                   << 100 << false;
        // Qt words these itself, in its own translation.
        QTest::newRow("--lang without a value")
            << with({"--lang"}) << QStringList{"es"} << "es" << kQtsOwn << 100 << false;
        QTest::newRow("unknown option") << with({"--colour"}) << QStringList{"ca"} << "ca" << kQtsOwn << 100 << false;
        QTest::newRow("--zoom 150") << with({"--zoom", "150"}) << QStringList{"ca"} << "ca"
                                    << "" << 150 << false;
        QTest::newRow("--zoom=300% --words") << with({"--zoom=300%", "--words"}) << QStringList{"es"} << "es"
                                             << "" << 300 << true;
        QTest::newRow("--zoom 175") << with({"--zoom", "175"}) << QStringList{"ca"} << "ca"
                                    << "Mida desconeguda: «175». Les mides són: 100, 125, 150, 200, 250, 300." << 100
                                    << false;
        QTest::newRow("--zoom gran") << with({"--zoom", "gran"}) << QStringList{"ca"} << "ca"
                                     << "Mida desconeguda: «gran». Les mides són: 100, 125, 150, 200, 250, 300." << 100
                                     << false;
        QTest::newRow("--words=yes") << with({"--words=yes"}) << QStringList{"ca"} << "ca" << kQtsOwn << 100 << false;
    }

    void chosenFromTheSystemOrTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, system);
        QFETCH(QString, code);
        QFETCH(QString, error);
        QFETCH(int, zoom);
        QFETCH(bool, words);
        const toolkit::StartOptions choice = toolkit::startOptions(arguments, system);
        QCOMPARE(choice.language, code);
        QCOMPARE(choice.zoom, zoom);
        QCOMPARE(choice.words, words);
        if (error == QLatin1String(kQtsOwn))
            QVERIFY(!choice.error.isEmpty());
        else
            QCOMPARE(choice.error, error);
    }

    // Each translated colour word names its own colour, in both genders.
    void colourWordsInEachLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QString>("masculine");
        QTest::addColumn<QString>("feminine");
        for (const TranslatedColour &colour : kTranslatedColours) {
            const auto [red, green, blue] = colour.rgb;
            QTest::addRow("es %s", colour.spanishMasculine)
                << "es" << red << green << blue << QString::fromUtf8(colour.spanishMasculine)
                << QString::fromUtf8(colour.spanishFeminine);
            QTest::addRow("en %s", colour.english) << "en" << red << green << blue << QString::fromUtf8(colour.english)
                                                   << QString::fromUtf8(colour.english);
        }
    }
    void colourWordsInEachLanguage()
    {
        QFETCH(QString, code);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QString, masculine);
        QFETCH(QString, feminine);
        QVERIFY(toolkit::useLanguage(*QCoreApplication::instance(), code));
        const toolkit::ColourName name = toolkit::nearestColourName(red, green, blue);
        QCOMPARE(toolkit::colourWord(name, toolkit::Gender::Masculine), masculine);
        QCOMPARE(toolkit::colourWord(name, toolkit::Gender::Feminine), feminine);
    }

    // What a pupil reads and hears, language by language: a language with no
    // translation is Catalan.
    void eachLanguageThroughout_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("whiteLight");
        QTest::addColumn<QString>("levelItem");
        QTest::addColumn<QString>("levelText");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("eye");
        QTest::addColumn<QString>("score");
        QTest::newRow("ca") << "ca-ES"
                            << "Mescla additiva de colors"
                            << "Llum Blanca"
                            << "Nivell1"
                            << "Combina els colors del quadre gran per a obtenir els colors del quadre de mostra.Clica "
                               "el quadre de mostra quan ja ho tinguis"
                            << "D'acord"
                            << "hi arriba llum vermella (255, 0, 0)"
                            << "100 punts";
        QTest::newRow("es") << "es-ES"
                            << "Mezcla aditiva de colores"
                            << "Luz Blanca"
                            << "Nivel 1"
                            << "Combina los colores del cuadro grande para obtener los colores del cuadro de muestra. "
                               "Haz clic en el cuadro de muestra cuando lo tengas"
                            << "Aceptar"
                            << "llega luz roja (255, 0, 0)"
                            << "100 puntos";
        QTest::newRow("en") << "en-GB"
                            << "Additive colour mixing"
                            << "White Light"
                            << "Level 1"
                            << "Mix the colours of the large square to get the colours of the sample square. Click the "
                               "sample square when you have it"
                            << "OK"
                            << "red light arrives (255, 0, 0)"
                            << "100 points";
        QTest::newRow("fr, untranslated") << "fr-FR"
                                          << "Mescla additiva de colors"
                                          << "Llum Blanca"
                                          << "Nivell1"
                                          << "Combina els colors del quadre gran per a obtenir els colors del quadre "
                                             "de mostra.Clica el quadre de mostra quan ja ho tinguis"
                                          << "D'acord"
                                          << "hi arriba llum vermella (255, 0, 0)"
                                          << "100 punts";
    }

    void eachLanguageThroughout()
    {
        QFETCH(QString, system);
        QFETCH(QString, title);
        QFETCH(QString, whiteLight);
        QFETCH(QString, levelItem);
        QFETCH(QString, levelText);
        QFETCH(QString, button);
        QFETCH(QString, eye);
        QFETCH(QString, score);
        const QStringList arguments{QStringLiteral("prismaria2")};
        QVERIFY(
            toolkit::useLanguage(*QCoreApplication::instance(), toolkit::startOptions(arguments, {system}).language));
        toolkit::standInForScreenReader(true);
        const auto cleanup = qScopeGuard([] { toolkit::standInForScreenReader(false); });

        bench::BenchWindow bench;
        bench.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bench));
        QCOMPARE(ui(bench).cmdBlanca->text(), whiteLight);
        QTest::mouseClick(ui(bench).button(bench::Light::Red), Qt::LeftButton);
        QCOMPARE(QAccessible::queryAccessibleInterface(ui(bench).Picture1)->text(QAccessible::Description), eye);
        QCOMPARE(spokenBy(bench.findChild<toolkit::Announcer *>()).trimmed(), eye);

        exercises::QuizWindow quiz(std::make_unique<toolkit::SequenceRandom>(std::vector<float>{0.0f}));
        quiz.show();
        QVERIFY(QTest::qWaitForWindowExposed(&quiz));
        QCOMPARE(quiz.windowTitle(), title);
        QCOMPARE(plain(ui(quiz).mnuNivell1->text()), levelItem);
        const auto boxes = testsupport::closingBoxes([&] { ui(quiz).mnuNivell1->trigger(); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, levelText);
        QCOMPARE(boxes[0].buttons, QStringList{button});
        ui(quiz).mostra->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ui(quiz).mostra, Qt::Key_Space);
        QCOMPARE(spokenBy(quiz.findChild<toolkit::Announcer *>()).trimmed(), score);
    }

    // The words written in the bench's pictures (the tins' labels, the pot's
    // buttons) are listed for translation, every one, and are drawn in the
    // language in use: a picture drawn in Catalan again after another
    // language is the Catalan one.
    void picturesWriteTheirWordsInTheLanguage()
    {
        QString written;
        for (const QString &file : QDir(QStringLiteral(":/bench/pictures")).entryList({QStringLiteral("*.svg")})) {
            QFile picture(QStringLiteral(":/bench/pictures/") + file);
            QVERIFY(picture.open(QIODevice::ReadOnly));
            written += QString::fromUtf8(picture.readAll());
        }
        for (const char *word : bench::benchPictureWords())
            QVERIFY2(written.contains(QLatin1Char('>') + QString::fromUtf8(word) + QStringLiteral("</text>")), word);

        const QString tin = QStringLiteral(":/bench/pictures/tin_groc.svg");
        auto &application = *QCoreApplication::instance();
        const QImage catalan = toolkit::renderPicture(tin, 1.0).toImage();
        QVERIFY(toolkit::useLanguage(application, QStringLiteral("es")));
        const QImage spanish = toolkit::renderPicture(tin, 1.0).toImage();
        QVERIFY(toolkit::useLanguage(application, QStringLiteral("ca")));
        QVERIFY(spanish != catalan);
        QCOMPARE(toolkit::renderPicture(tin, 1.0).toImage(), catalan);
    }

    // Every caption whole at the layout's font, in every language: those
    // laid down in the tables, those the handlers put on, and the score.
    void everyCaptionFits_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : toolkit::availableLanguages())
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyCaptionFits()
    {
        QFETCH(QString, code);
        const Rooms catalan = roomsInLanguage(QStringLiteral("ca"));
        const Rooms rooms = roomsInLanguage(code);
        QCOMPARE(rooms.size(), catalan.size());
        QStringList faults;
        for (const auto &[control, room] : rooms)
            if (const QString fault = unfitting(control, room, smallestOfArray(catalan, control)); !fault.isEmpty())
                faults << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
