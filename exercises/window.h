// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/controls.h"
#include "exercises/rules.h"
#include "toolkit/core/random.h"
#include "toolkit/widgets/controltable.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;

namespace toolkit {
class Announcer;
class ColourWords;
class ScrollBar;
class Timer;
class WindowZoom;
} // namespace toolkit

namespace exercises {

inline constexpr char kProgramTitle[] = "tintquiz2"; // caption of every message box
inline constexpr char kWindowTitle[] = QT_TRANSLATE_NOOP("exercises::QuizWindow", "Mescla additiva de colors");

// The exercise window: owns the state, the controls and their handlers. The
// random source draws the targets; tests hand in one with known draws.
class QuizWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit QuizWindow(std::unique_ptr<toolkit::RandomSource> random = std::make_unique<toolkit::MersenneRandom>(),
                        QWidget *parent = nullptr);
    ~QuizWindow() override;

    const ExerciseState &state() const { return estat; }
    const toolkit::Controls &controls() const { return controls_; }
    const QuizControls &ui() const { return ui_; }
    // The size at start: the designed client area and the menu bar.
    QSize designedSize() const;
    // The client area, where the controls stand, in its scroll area.
    QWidget *client() const { return client_; }
    toolkit::WindowZoom &zoom() const { return *zoom_; }
    const toolkit::ColourWords &words() const { return *words_; }

private:
    struct Level;
    struct Difficulty;
    static const Level kLevels[];            // one row for each item of "Exercicis"
    static const Difficulty kDifficulties[]; // one row for each item of "Dificultat"

    // Each file of handlers connects its own, beside them.
    void wireBars();
    void wireLevels();
    void wireAnswers();
    void wireDifficulty();
    // A notice with the program's title; what follows it runs once it is closed.
    void notify(const QString &text, std::function<void()> then = {});

    void Form_Load();
    // The sample and the mixture in words, for a screen reader and on screen.
    void describeWhatIsShown();
    void wordsChanged();
    void barreja(); // the frame shows the mixture of the three bars
    void vermell_Change();
    void Verd_Change();
    void Blau_Change();

    void comencanivell(const Level &level);
    void mnuNivell1_Click();
    void mnuNivell2_Click();
    void mnuNivell3_Click();
    void mnuNivell4_Click();
    void Timer1_Timer();

    void mostra_Click();
    void Finestra_Click();
    // An answer once its attempt is counted (and warned of): refused after
    // the fifth, else scored as the level asks.
    void respostamostra();
    void respostafinestra();
    void puntua(bool complement); // scores the bars and shows the score

    void triadificultat(const Difficulty &difficulty);
    void mnuBasic_Click();
    void mnuIniciacio_Click();
    void mnuFacil_Click();
    void mnuMig_Click();
    void mnuDificil_Click();

    ExerciseState estat{};
    std::unique_ptr<toolkit::RandomSource> random_;
    toolkit::Announcer *announcer = nullptr; // says the score to a screen reader
    QWidget *client_ = nullptr;
    toolkit::WindowZoom *zoom_ = nullptr;
    toolkit::ColourWords *words_ = nullptr;
    toolkit::Controls controls_;
    QuizControls ui_; // the same controls, typed
};

} // namespace exercises

// An exercise window's controls, typed: ui(window).mostra.
inline const QuizControls &ui(const exercises::QuizWindow &window) { return window.ui(); }
