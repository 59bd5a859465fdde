// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/core/colournames.h"

#include <QCoreApplication>

#include <array>
#include <limits>

namespace toolkit {
namespace {

// One row of the table: a colour word, its red, green and blue components (0 to 255), and the
// word's two forms as Catalan source texts that colourWord looks up as translations.
struct Word {
    ColourName name;
    int red, green, blue;
    // QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for extraction, so each
    // context here must match the one colourWord passes to translate, or no translation is found.
    const char *masculine;
    const char *feminine;
};

// Row order matters: nearestColourName keeps the earlier of two equally near rows, and wordOf
// falls back to the first row. For example, (64, 0, 0) lies 4096 from Black and 4096 from Maroon,
// so it is named Black.
constexpr std::array kWords{
    Word{ColourName::Black, 0, 0, 0, QT_TRANSLATE_NOOP("masculine colour", "negre"),
         QT_TRANSLATE_NOOP("feminine colour", "negra")},
    Word{ColourName::White, 255, 255, 255, QT_TRANSLATE_NOOP("masculine colour", "blanc"),
         QT_TRANSLATE_NOOP("feminine colour", "blanca")},
    Word{ColourName::Grey, 128, 128, 128, QT_TRANSLATE_NOOP("masculine colour", "gris"),
         QT_TRANSLATE_NOOP("feminine colour", "grisa")},
    Word{ColourName::DarkGrey, 64, 64, 64, QT_TRANSLATE_NOOP("masculine colour", "gris fosc"),
         QT_TRANSLATE_NOOP("feminine colour", "grisa fosca")},
    Word{ColourName::LightGrey, 192, 192, 192, QT_TRANSLATE_NOOP("masculine colour", "gris clar"),
         QT_TRANSLATE_NOOP("feminine colour", "grisa clara")},
    Word{ColourName::Red, 255, 0, 0, QT_TRANSLATE_NOOP("masculine colour", "vermell"),
         QT_TRANSLATE_NOOP("feminine colour", "vermella")},
    Word{ColourName::Green, 0, 255, 0, QT_TRANSLATE_NOOP("masculine colour", "verd"),
         QT_TRANSLATE_NOOP("feminine colour", "verda")},
    Word{ColourName::Blue, 0, 0, 255, QT_TRANSLATE_NOOP("masculine colour", "blau"),
         QT_TRANSLATE_NOOP("feminine colour", "blava")},
    Word{ColourName::Yellow, 255, 255, 0, QT_TRANSLATE_NOOP("masculine colour", "groc"),
         QT_TRANSLATE_NOOP("feminine colour", "groga")},
    Word{ColourName::Cyan, 0, 255, 255, QT_TRANSLATE_NOOP("masculine colour", "cian"),
         QT_TRANSLATE_NOOP("feminine colour", "cian")},
    Word{ColourName::Magenta, 255, 0, 255, QT_TRANSLATE_NOOP("masculine colour", "magenta"),
         QT_TRANSLATE_NOOP("feminine colour", "magenta")},
    Word{ColourName::Maroon, 128, 0, 0, QT_TRANSLATE_NOOP("masculine colour", "granat"),
         QT_TRANSLATE_NOOP("feminine colour", "granat")},
    Word{ColourName::DarkGreen, 0, 128, 0, QT_TRANSLATE_NOOP("masculine colour", "verd fosc"),
         QT_TRANSLATE_NOOP("feminine colour", "verda fosca")},
    Word{ColourName::Navy, 0, 0, 128, QT_TRANSLATE_NOOP("masculine colour", "blau marí"),
         QT_TRANSLATE_NOOP("feminine colour", "blau marí")},
    Word{ColourName::Olive, 128, 128, 0, QT_TRANSLATE_NOOP("masculine colour", "verd oliva"),
         QT_TRANSLATE_NOOP("feminine colour", "verd oliva")},
    Word{ColourName::Teal, 0, 128, 128, QT_TRANSLATE_NOOP("masculine colour", "verd blavós"),
         QT_TRANSLATE_NOOP("feminine colour", "verda blavosa")},
    Word{ColourName::Purple, 128, 0, 128, QT_TRANSLATE_NOOP("masculine colour", "morat"),
         QT_TRANSLATE_NOOP("feminine colour", "morada")},
    Word{ColourName::Orange, 255, 128, 0, QT_TRANSLATE_NOOP("masculine colour", "taronja"),
         QT_TRANSLATE_NOOP("feminine colour", "taronja")},
    Word{ColourName::Fuchsia, 255, 0, 128, QT_TRANSLATE_NOOP("masculine colour", "fúcsia"),
         QT_TRANSLATE_NOOP("feminine colour", "fúcsia")},
    Word{ColourName::Lime, 128, 255, 0, QT_TRANSLATE_NOOP("masculine colour", "verd llima"),
         QT_TRANSLATE_NOOP("feminine colour", "verd llima")},
    Word{ColourName::Emerald, 0, 255, 128, QT_TRANSLATE_NOOP("masculine colour", "verd maragda"),
         QT_TRANSLATE_NOOP("feminine colour", "verd maragda")},
    Word{ColourName::SkyBlue, 0, 128, 255, QT_TRANSLATE_NOOP("masculine colour", "blau cel"),
         QT_TRANSLATE_NOOP("feminine colour", "blau cel")},
    Word{ColourName::Violet, 128, 0, 255, QT_TRANSLATE_NOOP("masculine colour", "violeta"),
         QT_TRANSLATE_NOOP("feminine colour", "violeta")},
    Word{ColourName::Pink, 255, 128, 128, QT_TRANSLATE_NOOP("masculine colour", "rosa"),
         QT_TRANSLATE_NOOP("feminine colour", "rosa")},
    Word{ColourName::LightGreen, 128, 255, 128, QT_TRANSLATE_NOOP("masculine colour", "verd clar"),
         QT_TRANSLATE_NOOP("feminine colour", "verda clara")},
    Word{ColourName::LightBlue, 128, 128, 255, QT_TRANSLATE_NOOP("masculine colour", "blau clar"),
         QT_TRANSLATE_NOOP("feminine colour", "blava clara")},
    Word{ColourName::LightYellow, 255, 255, 128, QT_TRANSLATE_NOOP("masculine colour", "groc clar"),
         QT_TRANSLATE_NOOP("feminine colour", "groga clara")},
    Word{ColourName::Lilac, 255, 128, 255, QT_TRANSLATE_NOOP("masculine colour", "lila"),
         QT_TRANSLATE_NOOP("feminine colour", "lila")},
    Word{ColourName::LightCyan, 128, 255, 255, QT_TRANSLATE_NOOP("masculine colour", "cian clar"),
         QT_TRANSLATE_NOOP("feminine colour", "cian clara")},
    Word{ColourName::Brown, 128, 64, 0, QT_TRANSLATE_NOOP("masculine colour", "marró"),
         QT_TRANSLATE_NOOP("feminine colour", "marró")},
};

// Squared straight-line distance. Leaving out the root keeps the same order among rows; components
// in 0 to 255 give at most 3 × 255² = 195075.
int squaredDistance(const Word &word, int red, int green, int blue)
{
    const int dr = word.red - red, dg = word.green - green, db = word.blue - blue;
    return dr * dr + dg * dg + db * db;
}

const Word &wordOf(ColourName name)
{
    // Linear search through the 30 rows, one for each enumerator.
    for (const Word &word : kWords)
        if (word.name == name)
            return word;
    // Reached only by a value matching no row, such as one cast from an int; it then reads as
    // black.
    return kWords.front();
}

} // namespace

ColourName nearestColourName(int red, int green, int blue)
{
    const Word *nearest = &kWords.front();
    // Starting at the largest int lets the first row always win, and the strict comparison below
    // keeps the earlier row on a tie. For example, (250, 120, 10) gives Orange at 25 + 64 + 100 =
    // 189.
    int best = std::numeric_limits<int>::max();
    for (const Word &word : kWords) {
        const int distance = squaredDistance(word, red, green, blue);
        if (distance < best) {
            best = distance;
            nearest = &word;
        }
    }
    return nearest->name;
}

QString colourWord(ColourName name, Gender gender)
{
    const Word &word = wordOf(name);
    // translate searches the installed translators under the given context and returns the source
    // text unchanged when none matches, as in Catalan, the source language.
    return gender == Gender::Masculine ? QCoreApplication::translate("masculine colour", word.masculine)
                                       : QCoreApplication::translate("feminine colour", word.feminine);
}

QString componentsText(int red, int green, int blue)
{
    // Each arg fills the lowest-numbered marker left, so the three values fill %1, %2 and %3 in
    // order.
    return QStringLiteral("(%1, %2, %3)").arg(red).arg(green).arg(blue);
}

} // namespace toolkit
