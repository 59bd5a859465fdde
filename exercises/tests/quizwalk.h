// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/tests/quizmodel.h"
#include "toolkit/tests/support/boxlog.h"
#include "toolkit/tests/support/walk.h"

#include "toolkit/core/random.h"

#include <QObject>

#include <memory>
#include <random>
#include <vector>

namespace exercises {
class QuizWindow;
}

// Numbers for the targets, from a seed, kept so that the model can work the
// targets out; reseeding from the clock is counted and otherwise ignored, so
// that a walk replays the same.
class RecordingRandom final : public toolkit::RandomSource {
public:
    explicit RecordingRandom(std::uint64_t seed) : engine_(seed) {}
    void randomize(float) override { ++reseeds_; }
    float next() override;
    const std::vector<float> &draws() const { return draws_; }
    int reseeds() const { return reseeds_; }

private:
    std::mt19937_64 engine_;
    std::vector<float> draws_;
    int reseeds_ = 0;
};

// Holds back the timer's own ticks: in the walk, time passes only when the
// walk says so, through the timer's real timeout signal.
class HeldClock final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The exercises on screen, walked by a person and checked against the model
// after every action.
class QuizWalk final : public testsupport::WalkedProgram {
public:
    explicit QuizWalk(std::uint64_t seed);
    ~QuizWalk() override;

    testsupport::Action choose(testsupport::WalkRandom &random) override;
    bool applicable(const testsupport::Action &action) override;
    QString take(const testsupport::Action &action) override;
    QString describe(const testsupport::Action &action) const override;
    QString summary() const override;

    exercises::QuizWindow &window() { return *window_; }

private:
    testsupport::Action chooseClick(testsupport::WalkRandom &random);
    testsupport::Action chooseBar(testsupport::WalkRandom &random);
    QStringList act(const testsupport::Action &action);
    QStringList levelStarted(int level);
    QStringList barMoved(const testsupport::Action &action, int before);
    void typeInto(int textSeed);
    QString check(const QStringList &expectedBoxes) const;

    RecordingRandom *random_ = nullptr; // owned by the window
    std::unique_ptr<exercises::QuizWindow> window_;
    HeldClock held_;
    quizmodel::QuizModel model_;
    // The message boxes met, those of the last action apart.
    testsupport::BoxLog boxes_{QStringLiteral("tintquiz2")};
    QString fault_;
    int gripAlong_ = 0;           // where along its bar the dragged thumb was gripped
    std::size_t drawsBefore_ = 0; // what the random source had handed out before a level start
    int reseedsBefore_ = 0;
};

std::unique_ptr<testsupport::WalkedProgram> newQuizWalk(std::uint64_t seed);
