// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/layout.h"

#include <QtGlobal>

#include <array>

namespace exercises {
namespace {

using toolkit::ControlRow;
using toolkit::Kind;
using namespace toolkit; // colours and styles read like the table

constexpr ColourValue kWindowBackground = systemColour(SystemColour::WindowBackground);
constexpr ColourValue kButtonText = systemColour(SystemColour::ButtonText);
constexpr Range kComponent{.min = 0, .max = 255, .value = 0, .smallChange = 1, .largeChange = 1};

// Topmost first; places in twips from the container's top-left corner. The
// labels lie beneath every other control.
// clang-format off
constexpr std::array kControls = std::to_array<ControlRow>({
    {.name = "txtpunts", .kind = Kind::TextBox, .place = {3120, 0, 1695, 375}, .caption = "",
     .style = Hidden | Centred,
     .spoken = QT_TRANSLATE_NOOP("exercises::QuizWindow", "puntuació")},
    {.name = "Finestra", .kind = Kind::Frame, .place = {960, 480, 5415, 5775}, .back = kBlack,
     .spoken = QT_TRANSLATE_NOOP("exercises::QuizWindow", "quadre gran: la mescla de colors")},
    {.name = "mostra", .kind = Kind::PictureBox, .container = "Finestra", .place = {1920, 2400, 1335, 1215},
     .back = kWindowBackground, .style = Hidden | FlatBorder,
     .spoken = QT_TRANSLATE_NOOP("exercises::QuizWindow", "quadre de mostra")},
    {.name = "marc1", .kind = Kind::PictureBox, .container = "Finestra", .place = {660, 1200, 3855, 3615},
     .back = kWindowBackground, .style = Hidden | FlatBorder,
     .spoken = QT_TRANSLATE_NOOP("exercises::QuizWindow", "marc exterior de la mostra")},
    {.name = "marc2", .kind = Kind::PictureBox, .container = "marc1", .place = {600, 480, 2535, 2535},
     .back = kWindowBackground, .style = Hidden | FlatBorder,
     .spoken = QT_TRANSLATE_NOOP("exercises::QuizWindow", "marc interior de la mostra")},
    {.name = "Verd", .kind = Kind::VScrollBar, .place = {600, 480, 255, 5775}, .range = kComponent,
     .spoken = QT_TRANSLATE_NOOP("exercises::QuizWindow", "VERD")},
    {.name = "Blau", .kind = Kind::VScrollBar, .place = {6720, 240, 255, 5895}, .range = kComponent,
     .spoken = QT_TRANSLATE_NOOP("exercises::QuizWindow", "BLAU")},
    {.name = "vermell", .kind = Kind::HScrollBar, .place = {720, 6480, 6135, 255}, .range = kComponent,
     .spoken = QT_TRANSLATE_NOOP("exercises::QuizWindow", "VERMELL")},
    {.name = "Label3", .kind = Kind::Label, .place = {6960, 2400, 615, 255}, .caption = QT_TRANSLATE_NOOP("exercises::QuizWindow", "BLAU"),
     .back = kBlue, .fore = kWhite, .style = Centred},
    {.name = "Label2", .kind = Kind::Label, .place = {0, 2400, 570, 195}, .caption = QT_TRANSLATE_NOOP("exercises::QuizWindow", "VERD"),
     .back = kGreen, .fore = kButtonText, .style = Centred | AutoSize},
    {.name = "Label1", .kind = Kind::Label, .place = {3480, 6960, 855, 195}, .caption = QT_TRANSLATE_NOOP("exercises::QuizWindow", "VERMELL"),
     .back = kRed, .fore = kYellow, .style = Centred | AutoSize},
});

// The two surfaces that answer a level come last, the frame before the
// sample inside it, so that Tab reaches them after the bars and what the
// level shows.
constexpr std::array kTabOrder = std::to_array<toolkit::TabStop>({
    {"vermell"}, {"Blau"}, {"Verd"}, {"Label1"}, {"Label2"}, {"Label3"},
    {"txtpunts"}, {"marc1"}, {"marc2"}, {"Finestra"}, {"mostra"},
});

// The difficulty settings are checked, one at a time; "Fàcil" at start.
constexpr std::array kMenus = std::to_array<toolkit::MenuRow>({
    {.name = "mnuExercicis", .caption = QT_TRANSLATE_NOOP("exercises::QuizWindow", "&Exercicis"), .opens = true},
    {.name = "mnuNivell1", .caption = QT_TRANSLATE_NOOP("exercises::QuizWindow", "Nivell&1"), .menu = "mnuExercicis"},
    {.name = "mnuNivell2", .caption = QT_TRANSLATE_NOOP("exercises::QuizWindow", "Nivell&2"), .menu = "mnuExercicis"},
    {.name = "mnuNivell3", .caption = QT_TRANSLATE_NOOP("exercises::QuizWindow", "Nivell&3"), .menu = "mnuExercicis"},
    {.name = "mnuNivell4", .caption = QT_TRANSLATE_NOOP("exercises::QuizWindow", "Nivell&4"), .menu = "mnuExercicis"},
    {.name = "mnuDificultat", .caption = QT_TRANSLATE_NOOP("exercises::QuizWindow", "&Dificultat"), .opens = true},
    {.name = "mnuBasic", .caption = QT_TRANSLATE_NOOP("exercises::QuizWindow", "Basic"), .menu = "mnuDificultat", .checkable = true},
    {.name = "mnuIniciacio", .caption = QT_TRANSLATE_NOOP("exercises::QuizWindow", "Iniciació"), .menu = "mnuDificultat", .checkable = true},
    {.name = "mnuFacil", .caption = QT_TRANSLATE_NOOP("exercises::QuizWindow", "Fàcil"), .menu = "mnuDificultat", .checkable = true, .checked = true},
    {.name = "mnuMig", .caption = QT_TRANSLATE_NOOP("exercises::QuizWindow", "Mitjana"), .menu = "mnuDificultat", .checkable = true},
    {.name = "mnuDificil", .caption = QT_TRANSLATE_NOOP("exercises::QuizWindow", "Difícil"), .menu = "mnuDificultat", .checkable = true},
});

// In the free column on the right: the mixture's words level with the top
// of the large frame, the sample's level with the sample.
constexpr std::array kWords = std::to_array<toolkit::WordsRow>({
    {.described = "Finestra", .place = {7800, 480, 3900, 255}},
    {.described = "mostra", .place = {7800, 2880, 3900, 255}},
});
// clang-format on

} // namespace

std::span<const toolkit::ControlRow> exerciseControls() { return kControls; }
std::span<const toolkit::TabStop> exerciseTabOrder() { return kTabOrder; }
std::span<const toolkit::MenuRow> exerciseMenus() { return kMenus; }
std::span<const toolkit::WordsRow> exerciseWords() { return kWords; }

} // namespace exercises
