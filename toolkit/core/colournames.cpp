// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/core/colournames.h"

#include <array>
#include <limits>

namespace toolkit {
namespace {

struct Word {
    ColourName name;
    int red, green, blue;
    const char *masculine;
    const char *feminine;
};

constexpr std::array kWords{
    Word{ColourName::Black, 0, 0, 0, "negre", "negra"},
    Word{ColourName::White, 255, 255, 255, "blanc", "blanca"},
    Word{ColourName::Grey, 128, 128, 128, "gris", "grisa"},
    Word{ColourName::DarkGrey, 64, 64, 64, "gris fosc", "grisa fosca"},
    Word{ColourName::LightGrey, 192, 192, 192, "gris clar", "grisa clara"},
    Word{ColourName::Red, 255, 0, 0, "vermell", "vermella"},
    Word{ColourName::Green, 0, 255, 0, "verd", "verda"},
    Word{ColourName::Blue, 0, 0, 255, "blau", "blava"},
    Word{ColourName::Yellow, 255, 255, 0, "groc", "groga"},
    Word{ColourName::Cyan, 0, 255, 255, "cian", "cian"},
    Word{ColourName::Magenta, 255, 0, 255, "magenta", "magenta"},
    Word{ColourName::Maroon, 128, 0, 0, "granat", "granat"},
    Word{ColourName::DarkGreen, 0, 128, 0, "verd fosc", "verda fosca"},
    Word{ColourName::Navy, 0, 0, 128, "blau marí", "blau marí"},
    Word{ColourName::Olive, 128, 128, 0, "verd oliva", "verd oliva"},
    Word{ColourName::Teal, 0, 128, 128, "verd blavós", "verda blavosa"},
    Word{ColourName::Purple, 128, 0, 128, "morat", "morada"},
    Word{ColourName::Orange, 255, 128, 0, "taronja", "taronja"},
    Word{ColourName::Fuchsia, 255, 0, 128, "fúcsia", "fúcsia"},
    Word{ColourName::Lime, 128, 255, 0, "verd llima", "verd llima"},
    Word{ColourName::Emerald, 0, 255, 128, "verd maragda", "verd maragda"},
    Word{ColourName::SkyBlue, 0, 128, 255, "blau cel", "blau cel"},
    Word{ColourName::Violet, 128, 0, 255, "violeta", "violeta"},
    Word{ColourName::Pink, 255, 128, 128, "rosa", "rosa"},
    Word{ColourName::LightGreen, 128, 255, 128, "verd clar", "verda clara"},
    Word{ColourName::LightBlue, 128, 128, 255, "blau clar", "blava clara"},
    Word{ColourName::LightYellow, 255, 255, 128, "groc clar", "groga clara"},
    Word{ColourName::Lilac, 255, 128, 255, "lila", "lila"},
    Word{ColourName::LightCyan, 128, 255, 255, "cian clar", "cian clara"},
    Word{ColourName::Brown, 128, 64, 0, "marró", "marró"},
};

int squaredDistance(const Word &word, int red, int green, int blue)
{
    const int dr = word.red - red, dg = word.green - green, db = word.blue - blue;
    return dr * dr + dg * dg + db * db;
}

const Word &wordOf(ColourName name)
{
    for (const Word &word : kWords)
        if (word.name == name)
            return word;
    return kWords.front();
}

} // namespace

ColourName nearestColourName(int red, int green, int blue)
{
    const Word *nearest = &kWords.front();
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
    return QString::fromUtf8(gender == Gender::Masculine ? word.masculine : word.feminine);
}

QString componentsText(int red, int green, int blue)
{
    return QStringLiteral("(%1, %2, %3)").arg(red).arg(green).arg(blue);
}

} // namespace toolkit
