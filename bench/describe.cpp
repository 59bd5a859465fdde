// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/describe.h"

#include "bench/ray.h"
#include "bench/rules.h"
#include "toolkit/core/colournames.h"
#include "toolkit/core/numbers.h"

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
        return QStringLiteral("molt fosca");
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
        return QStringLiteral("no hi arriba llum ") + numbers(light);
    return QStringLiteral("hi arriba llum ") + lightWord(light) + QLatin1Char(' ') + numbers(light);
}

QString paperDescription(const BenchState &estat)
{
    const Rgb paper{estat.papervermell, estat.paperverd, estat.paperblau};
    return QStringLiteral("paper ") + word(paper, Gender::Masculine) + QLatin1Char(' ') + numbers(paper);
}

QString potDescription(const BenchState &estat)
{
    const int held = portions(estat);
    if (held == 0)
        return QStringLiteral("el pot és buit");
    const Rgb mixture{estat.mesclavermell, estat.mesclaverd, estat.mesclablau};
    const QString count = held == 1 ? QStringLiteral("1 porció") : QStringLiteral("%1 porcions").arg(held);
    return QStringLiteral("mescla ") + word(mixture, Gender::Feminine) + QLatin1Char(' ') + numbers(mixture) +
           QStringLiteral(", ") + count + QStringLiteral(" de %1").arg(toolkit::CInt(kFullPot / kPortion));
}

} // namespace bench
