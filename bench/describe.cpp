// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/describe.h"

#include "bench/ray.h"
#include "bench/rules.h"
#include "toolkit/core/colournames.h"
#include "toolkit/core/numbers.h"

#include <QCoreApplication>

namespace bench {
namespace {

using toolkit::ColourName;
using toolkit::Gender;

QString numbers(const Rgb &colour) { return toolkit::componentsText(colour.red, colour.green, colour.blue); }

QString word(const Rgb &colour, Gender gender)
{
    return toolkit::colourWord(toolkit::nearestColourName(colour.red, colour.green, colour.blue), gender);
}

// Light is never black: what comes nearest to it is very dim light.
QString lightWord(const Rgb &light)
{
    if (toolkit::nearestColourName(light.red, light.green, light.blue) == ColourName::Black)
        return QCoreApplication::translate("bench::describe", "molt fosca");
    return word(light, Gender::Feminine);
}

int portions(const BenchState &estat) { return toolkit::CInt(estat.nivellpot / kPortion); }

} // namespace

Rgb lightAtEye(const BenchState &estat)
{
    if (estat.llums == 0)
        return {};
    const Intensities light = raig(estat).light;
    return {light.red, light.green, light.blue};
}

QString eyeDescription(const BenchState &estat)
{
    const Rgb light = lightAtEye(estat);
    if (light == Rgb{})
        //: %1 is the light's components: "(0, 0, 0)".
        return QCoreApplication::translate("bench::describe", "no hi arriba llum %1").arg(numbers(light));
    //: %1 is a feminine colour word (or "very dim"), %2 the light's components: "(255, 255, 0)".
    return QCoreApplication::translate("bench::describe", "hi arriba llum %1 %2").arg(lightWord(light), numbers(light));
}

QString paperDescription(const BenchState &estat)
{
    const Rgb paper{estat.papervermell, estat.paperverd, estat.paperblau};
    //: %1 is a masculine colour word, %2 the paper's components: "(255, 255, 255)".
    return QCoreApplication::translate("bench::describe", "paper %1 %2")
        .arg(word(paper, Gender::Masculine), numbers(paper));
}

QString potDescription(const BenchState &estat)
{
    const int held = portions(estat);
    if (held == 0)
        return QCoreApplication::translate("bench::describe", "el pot és buit");
    const Rgb mixture{estat.mesclavermell, estat.mesclaverd, estat.mesclablau};
    // Catalan's singular is its own text, so that it stands without a translation.
    const QString count =
        (held == 1 ? QCoreApplication::translate("bench::describe", "1 porció de %1")
                   //: %n portions held, out of the %1 that fill the pot.
                   : QCoreApplication::translate("bench::describe", "%n porcions de %1", nullptr, held))
            .arg(toolkit::CInt(kFullPot / kPortion));
    //: %1 is a feminine colour word, %2 the mixture's components, %3 how many portions the pot holds.
    return QCoreApplication::translate("bench::describe", "mescla %1 %2, %3")
        .arg(word(mixture, Gender::Feminine), numbers(mixture), count);
}

} // namespace bench
