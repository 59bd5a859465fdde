// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/controls.h"
#include "bench/kinds.h"
#include "bench/state.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/controltable.h"

#include <QAccessible>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QAction;

namespace toolkit {
class Announcer;
class Button;
class ColourWords;
class DrawingClient;
class KeptSurface;
class WindowZoom;
} // namespace toolkit

namespace bench {

inline constexpr char kProgramTitle[] = "prismaria2"; // caption of every message box
inline constexpr char kWindowTitle[] = "Prismaria 2";

// The bench window: owns the state, the controls and their handlers.
class BenchWindow : public QMainWindow, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit BenchWindow(QWidget *parent = nullptr);
    ~BenchWindow() override;

    const BenchState &state() const { return estat; }
    toolkit::KeptSurface &surface() { return *drawing; }
    const toolkit::KeptSurface &surface() const { return *drawing; }
    const toolkit::Controls &controls() const { return controls_; }
    const BenchControls &ui() const { return ui_; }

    // The restored size: the designed client area and the menu bar.
    QSize designedSize() const;
    // The client area, where the controls stand, in its scroll area.
    QWidget *client() const;
    toolkit::WindowZoom &zoom() const { return *zoom_; }
    const toolkit::ColourWords &words() const { return *words_; }

private:
    // What the eye, the paper and the pot show, told to a screen reader.
    enum Shown : unsigned { Ull = 1u << 0, Paper = 1u << 1, Pot = 1u << 2 };

    // A handler as it is wired: it runs, with the arguments given, then a
    // listening screen reader is told what it changed, what `asked` names first.
    template <typename... Args>
    auto announcing(Shown asked, void (BenchWindow::*handler)(Args...), Args... args)
    {
        return [this, asked, handler, args...] { runAnnouncing(asked, [&] { (this->*handler)(args...); }); };
    }

    // Connects each button of an array to the array's handler, which gets
    // the button's index, for every kind the array holds.
    template <typename Kind, std::size_t N>
    void wireArray(const std::array<toolkit::Button *, N> &buttons, const std::array<Kind, N> &kinds,
                   void (BenchWindow::*handler)(std::int16_t), Shown asked)
    {
        for (const Kind kind : kinds) {
            const std::int16_t k = indexOf(kind);
            connect(buttons[k], &toolkit::Button::clicked, this, announcing(asked, handler, k));
        }
    }

    // Each file of handlers connects its own, beside them.
    void wireLights();
    void wireFilters();
    void wirePot();
    void wireRay();
    void wireMenus();

    void Form_Load();
    void buidamescla();
    void dibuixaraig();
    void repintafiltres();
    // A notice with the program's title; what follows it runs once it is closed.
    void notify(const QString &text, std::function<void()> then = {});

    void describeWhatIsShown();
    // A screen reader that starts listening is told of changes from then on.
    void accessibilityActiveChanged(bool active) override;
    // Runs the handler, then announces what it changed.
    void runAnnouncing(Shown asked, const std::function<void()> &handler);
    // What follows a notice that the running handler stopped at, announced
    // in the handler's place.
    std::function<void()> afterNotice(std::function<void()> then);
    // Tells a listening screen reader which of the three changed, and says
    // aloud those asked for and any other that changed.
    void announceChanges(unsigned asked);

    void cmdAnalisi_Click();
    void VSllum_Change();
    void cmdLlum_Click(std::int16_t Index);
    void cmdLlumOff_Click(std::int16_t Index);
    void cmdBlanca_Click();
    void cmdTorna_Click();
    void cmdfiltre_Click(std::int16_t Index);
    void posafiltre(Filter filter); // the filter into the next slot
    void cmdForaFiltres_Click();
    void cmdTinta_Click(std::int16_t Index);
    void cmdBuidaPot_Click();
    void cmdPinta_Click();
    void cmdFull_Click();
    void mnuSortir_Click();
    void mnusobre_Click();
    void mnuComFunciona_Click();

    BenchState estat{}; // zero-filled; Form_Load gives the start values
    toolkit::KeptSurface *drawing = nullptr;
    toolkit::DrawingClient *client_ = nullptr;
    toolkit::WindowZoom *zoom_ = nullptr;
    toolkit::ColourWords *words_ = nullptr; // what the eye, the paper and the pot show, on screen
    toolkit::Announcer *announcer = nullptr;
    struct Told {
        Shown shown;
        QWidget *control;
        QString (*describe)(const BenchState &);
        std::optional<QString> description; // as a screen reader was last told it
    };
    std::array<Told, 3> told{};
    unsigned asking = 0;       // what the handler running now announces
    bool heldByNotice = false; // the handler running now stopped at a notice
    toolkit::Controls controls_;
    BenchControls ui_; // the same controls, typed
};

} // namespace bench

// A bench window's controls, typed: ui(window).cmdLlum[0].
inline const BenchControls &ui(const bench::BenchWindow &window) { return window.ui(); }
