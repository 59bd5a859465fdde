// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the exercises promise, written down on their own: a small model that
// the walk keeps beside the real window and compares after every action.

#include "toolkit/core/colour.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quizmodel {

using toolkit::Rgb;

enum Bar { RedBar, GreenBar, BlueBar };
inline constexpr int kBarMax = 255;
inline constexpr int kTroughStep = 85;
inline constexpr int kAttemptCap = 32767; // the counter stops at the largest 16-bit value
inline constexpr int kAttemptsAllowed = 5;
inline constexpr int kTimerInterval = 5000;

// The difficulty items, in menu order.
struct Setting {
    const char *caption;
    int passos;
    int arrowStep; // 0: the step is left as it was, and so are the bars
};
inline constexpr std::array<Setting, 5> kSettings{{
    {"Basic", 2, 255},
    {"Iniciació", 3, 128},
    {"Fàcil", 4, 85},
    {"Mitjana", 6, 51},
    {"Difícil", 256, 0},
}};
inline constexpr int kStartSetting = 2; // "Fàcil"

// What a click in the colour frame reaches.
enum Hit { FrameHit, SampleHit, OuterFrameHit, InnerFrameHit };

// Places in pixels of the client area, from the design in twips.
QRect frameRect();
QRect sampleRect();
QRect outerFrameRect(); // marc1
QRect innerFrameRect(); // marc2, inside marc1's one-pixel border

QString levelMessage(int level);
QString sampleWarning();
QString frameWarning();
QString sampleRefusal();
QString frameRefusal();
QString sampleSigns();
QString frameSigns();

// The values a target component can take with `passos` values a channel.
bool allowedComponent(int passos, float component);
// Whether a text is one the program writes into the score box.
bool scoreForm(const QString &text);

class QuizModel {
public:
    // A bar's value changed (the frame follows it).
    void barChanged(Bar bar, int value) { bars_[bar] = value; }
    QStringList chooseSetting(int setting);
    // A level start, with the three numbers (0 <= r < 1) drawn for it.
    QStringList startLevel(int level, const std::array<float, 3> &draws);
    QStringList tick();
    // A click at a point of the client area in the colour frame.
    QStringList clickAt(QPoint at);
    Hit hitAt(QPoint at) const;
    void typed(const QString &text);

    int bar(Bar bar) const { return bars_[bar]; }
    Rgb mixture() const { return {bars_[RedBar], bars_[GreenBar], bars_[BlueBar]}; }
    int setting() const { return setting_; }
    int passos() const { return kSettings[setting_].passos; }
    int arrowStep() const { return arrowStep_; }
    int attempts() const { return attempts_; }
    int level() const { return level_; }
    const std::optional<std::array<float, 3>> &target() const { return target_; }
    int passosOfTarget() const { return passosOfTarget_; }
    bool sampleClickScored() const { return level_ == 1 || level_ == 2; }
    bool frameClickScored() const { return level_ == 3; }
    bool complementScored() const { return level_ == 4; }
    bool sampleShown() const { return sampleShown_; }
    Rgb sampleColour() const { return sampleColour_; }
    bool framesShown() const { return framesShown_; }
    Rgb outerColour() const { return outerColour_; }
    Rgb innerColour() const { return innerColour_; }
    bool timerRunning() const { return timerRunning_; }
    bool scoreShown() const { return scoreShown_; }
    const QString &scoreText() const { return scoreText_; }
    bool scoreTyped() const { return scoreTyped_; }
    const std::optional<int> &punts() const { return punts_; }
    int diferencia() const { return diferencia_; }

private:
    QStringList clickSample();
    QStringList clickFrame();
    QStringList counted(const QString &warning, const QString &refusal, const QString &signs, bool &refused);
    void score(bool complement);

    std::array<int, 3> bars_{};
    int setting_ = kStartSetting;
    int arrowStep_ = kSettings[kStartSetting].arrowStep;
    int attempts_ = 0;
    int level_ = 0; // none started yet
    std::optional<std::array<float, 3>> target_;
    int passosOfTarget_ = 0;
    bool sampleShown_ = false;
    Rgb sampleColour_;
    bool framesShown_ = false;
    Rgb outerColour_, innerColour_;
    bool timerRunning_ = false;
    bool scoreShown_ = false;
    QString scoreText_;
    bool scoreTyped_ = false;
    std::optional<int> punts_;
    int diferencia_ = 0;
};

} // namespace quizmodel
