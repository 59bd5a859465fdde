// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/rules.h"

#include "toolkit/core/numbers.h"
#include "toolkit/core/text.h"

#include <cmath>
#include <limits>

namespace exercises {
namespace {

constexpr float kFullComponent = 255.0f;
constexpr std::int16_t kPerfect = 100;

// The absolute difference between a target component and a bar, in 32-bit floats.
float apart(float target, int bar) { return std::fabs(target - float(bar)); }

} // namespace

float targetComponent(std::int16_t passos, float r)
{
    // The product is taken in double precision, so that a draw just below 1
    // cannot round up to passos.
    const double k = toolkit::Int(double(passos) * double(r));
    return float(k * 255.0 / double(passos - 1));
}

void drawTarget(ExerciseState &estat, toolkit::RandomSource &random)
{
    estat.mostravermell = targetComponent(estat.passos, random.next());
    estat.mostraverd = targetComponent(estat.passos, random.next());
    estat.mostrablau = targetComponent(estat.passos, random.next());
}

void countAttempt(ExerciseState &estat)
{
    if (estat.intents < std::numeric_limits<std::int16_t>::max())
        ++estat.intents;
}

void score(ExerciseState &estat, int red, int green, int blue, bool complement)
{
    const auto target = [complement](const std::optional<float> &component) {
        return complement ? kFullComponent - component.value_or(0) : component.value_or(0);
    };
    float sum = apart(target(estat.mostravermell), red);
    sum += apart(target(estat.mostraverd), green);
    sum += apart(target(estat.mostrablau), blue);
    estat.diferencia = toolkit::CInt(sum);
    estat.punts = std::int16_t(kPerfect - estat.diferencia);
}

QString scoreText(std::int16_t punts)
{
    //: %1 is the score as shown: a blank or a minus sign, then the digits.
    return QCoreApplication::translate("exercises::QuizWindow", "%1 punts", nullptr, punts).arg(toolkit::Str(punts));
}

} // namespace exercises
