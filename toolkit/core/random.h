// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace toolkit {

// Pseudo-random numbers in [0, 1), reseeded from a number (the time of day).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void randomize(float seed) = 0;
    virtual float next() = 0;
};

class MersenneRandom final : public RandomSource {
public:
    void randomize(float seed) override;
    float next() override;

private:
    std::mt19937 engine_;
};

// A fixed sequence, repeated, for tests that need known draws.
class SequenceRandom final : public RandomSource {
public:
    explicit SequenceRandom(std::vector<float> values) : values_(std::move(values)) {}
    void randomize(float) override { ++reseeds_; }
    float next() override;
    int reseeds() const { return reseeds_; }

private:
    std::vector<float> values_;
    std::size_t position_ = 0;
    int reseeds_ = 0;
};

// Seconds since midnight, with the fraction, local time.
float secondsSinceMidnight();

} // namespace toolkit
