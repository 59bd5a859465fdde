// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/tests/benchmodel.h"
#include "toolkit/tests/support/boxlog.h"
#include "toolkit/tests/support/walk.h"

#include <QPoint>

#include <memory>
#include <optional>

namespace bench {
class BenchWindow;
}

// The bench on screen, walked by a person and checked against the model
// after every action.
class BenchWalk final : public testsupport::WalkedProgram {
public:
    BenchWalk();
    ~BenchWalk() override;

    testsupport::Action choose(testsupport::WalkRandom &random) override;
    bool applicable(const testsupport::Action &action) override;
    QString take(const testsupport::Action &action) override;
    QString describe(const testsupport::Action &action) const override;
    QString summary() const override;

    bench::BenchWindow &window() { return *window_; }
    const benchmodel::BenchModel &model() const { return model_; }

private:
    std::optional<QPoint> clickPoint(int control) const;
    QStringList act(const testsupport::Action &action);
    QStringList clicked(int control);
    QStringList selectorMoved(const testsupport::Action &action);
    QString check(const QStringList &expectedBoxes, const QStringList &seenBoxes) const;

    std::unique_ptr<bench::BenchWindow> window_;
    benchmodel::BenchModel model_;
    // The message boxes met, those of the last action apart.
    testsupport::BoxLog boxes_{QStringLiteral("prismaria2")};
    QString fault_;     // what went wrong during the last action itself
    int gripAlong_ = 0; // where along the selector its thumb was gripped
};

// The bench to replay from the start: each call a new window.
std::unique_ptr<testsupport::WalkedProgram> newBenchWalk();
