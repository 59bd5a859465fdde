// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/core/random.h"

#include "toolkit/core/bits.h"

#include <QTime>

namespace toolkit {

void MersenneRandom::randomize(float seed) { engine_.seed(sameBits<std::uint32_t>(seed)); }

float MersenneRandom::next()
{
    // 24 random bits fill a float's mantissa exactly: the result is never 1.
    constexpr float kScale = 1.0f / float(1u << 24);
    return float(engine_() >> 8) * kScale;
}

float SequenceRandom::next()
{
    if (values_.empty())
        return 0.0f;
    const float value = values_[position_];
    position_ = (position_ + 1) % values_.size();
    return value;
}

float secondsSinceMidnight() { return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f; }

} // namespace toolkit
