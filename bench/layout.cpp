// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/layout.h"

#include "bench/kinds.h"

#include <QtGlobal>

#include <array>

namespace bench {
namespace {

using toolkit::ControlRow;
using toolkit::Kind;
using namespace toolkit; // colours and styles read like the table

// Back colour of cmdAnalisi, the only row that uses it. The trailing comment gives its three
// components, and the value itself is a ColourValue in toolkit's own packing. cmdAnalisi_Click
// later swaps this button's caption between "normal" and "Anàlisi de la llum" but never changes
// its colour.
constexpr ColourValue kPaleGreen = 0x00C0FFC0;  // (192, 255, 192)
// Starting fill of shpMescla, the mixture column. cmdTinta_Click sets the fill to mixtureColour on
// each pour, so this green shows only until the first pour. The column's place {7077, 1864, 975,
// 248} puts its bottom at 1864 + 248 = 2112, the edge that stays fixed as the column grows.
constexpr ColourValue kLightGreen = 0x0080FF80; // (128, 255, 128)
// Back of the flat cmdBuidaPot and of cmdTorna. These are the only two rows whose back is a system
// colour rather than a fixed one.
constexpr ColourValue kButtonFace = systemColour(SystemColour::ButtonFace);
// Border of shpMescla, drawn one unit wide around the mixture column.
constexpr ColourValue kWindowText = systemColour(SystemColour::WindowText);
// Text colour of Label2, the PIGMENTS caption over the tins, which sits on a black back with a
// sunken style.
constexpr ColourValue kHighlightText = systemColour(SystemColour::HighlightText);

// Joins the resource folder to a file name by literal concatenation, so PICTURE("eye.svg") becomes
// ":/bench/pictures/eye.svg" and every row stays constexpr. It takes string literals only and is
// undefined again right after kControls. Thirteen rows use it: the two lamps, the eye, the eight
// tins, and the empty-pot and paint buttons. Picture2 and PicAvall share the place {480, 2563,
// 855, 830}, and VSllum_Change shows one of them and hides the other.
#define PICTURE(file) ":/bench/pictures/" file

// Topmost first. Buttons, picture boxes, the frame and the scroll bar lie
// over the shapes and the label, which lie over the lines drawn on the window.
// clang-format off
constexpr std::array kControls = std::to_array<ControlRow>({
    {.name = "PicAvall", .kind = Kind::PictureBox, .place = {480, 2563, 855, 830},
     .picture = PICTURE("lamp_down.svg"), .style = Hidden,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "làmpada apuntant cap avall")},
    {.name = "cmdForaFiltres", .kind = Kind::Button, .place = {2039, 8621, 2054, 248},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "Retira Filtres"), .back = kWhite, .style = Hidden | Graphical},
    {.name = "cmdTinta", .index = indexOf(Pigment::Blue), .kind = Kind::Button, .place = {10436, 0, 950, 947},
     .picture = PICTURE("tin_blau.svg"), .back = kBlue, .style = Graphical,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura blava"), .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura")},
    {.name = "cmdTinta", .index = indexOf(Pigment::Green), .kind = Kind::Button, .place = {9476, 0, 950, 947},
     .picture = PICTURE("tin_verd.svg"), .back = kGreen, .style = Graphical,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura verda"), .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura")},
    {.name = "cmdBuidaPot", .kind = Kind::Button, .place = {6238, 1398, 735, 714},
     .picture = PICTURE("buida_pot.svg"), .back = kButtonFace, .style = Graphical | Flat,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "BUIDA EL POT")},
    {.name = "cmdPinta", .kind = Kind::Button, .place = {8157, 1398, 615, 772},
     .picture = PICTURE("pinta.svg"), .back = kWhite, .style = Graphical | Flat,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "PINTA")},
    {.name = "VSllum", .kind = Kind::VScrollBar, .place = {120, 2913, 255, 597},
     .range = {.min = 0, .max = 1, .value = 1, .smallChange = 1, .largeChange = 1},
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "direcció del raig: recte o cap al paper")},
    {.name = "cmdLlumOff", .index = indexOf(Light::Blue), .kind = Kind::Button, .place = {1080, 1165, 375, 248},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "Off"), .back = kBlue, .style = Hidden | Graphical,
     .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "apaga la llum blava")},
    {.name = "cmdLlumOff", .index = indexOf(Light::Green), .kind = Kind::Button, .place = {720, 1165, 375, 248},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "Off"), .back = kGreen, .style = Hidden | Graphical,
     .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "apaga la llum verda")},
    {.name = "cmdLlumOff", .index = indexOf(Light::Red), .kind = Kind::Button, .place = {360, 1165, 375, 248},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "Off"), .back = kRed, .style = Hidden | Graphical,
     .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "apaga la llum vermella")},
    {.name = "cmdTorna", .kind = Kind::Button, .place = {360, 5359, 975, 830},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "BORRA TOT ") /* the trailing blank is part of the caption */, .back = kButtonFace},
    {.name = "Picture2", .kind = Kind::PictureBox, .place = {480, 2563, 855, 830},
     .picture = PICTURE("lamp_straight.svg"),
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "làmpada")},
    {.name = "cmdBlanca", .kind = Kind::Button, .place = {360, 1398, 1095, 597},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "Llum Blanca"), .back = kWhite, .style = Graphical},
    {.name = "cmdLlum", .index = indexOf(Light::Blue), .kind = Kind::Button, .place = {1080, 699, 375, 481},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "B"), .back = kBlue, .style = Graphical,
     .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "llum blava")},
    {.name = "cmdLlum", .index = indexOf(Light::Green), .kind = Kind::Button, .place = {720, 699, 375, 481},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "V"), .back = kGreen, .style = Graphical,
     .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "llum verda")},
    {.name = "cmdLlum", .index = indexOf(Light::Red), .kind = Kind::Button, .place = {360, 699, 375, 481},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "R"), .back = kRed, .style = Graphical,
     .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "llum vermella")},
    {.name = "cmdAnalisi", .kind = Kind::Button, .place = {1679, 1515, 1215, 481},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "Anàlisi de la llum"), .back = kPaleGreen, .style = Graphical},
    {.name = "Picture1", .kind = Kind::PictureBox, .place = {12600, 2796, 480, 466},
     .picture = PICTURE("eye.svg"), .style = FlatBorder | AutoSize, .tooltip = QT_TRANSLATE_NOOP("bench::BenchWindow", "ull"),
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "ull")},
    {.name = "cmdTinta", .index = indexOf(Pigment::Yellow), .kind = Kind::Button, .place = {5638, 0, 960, 947},
     .picture = PICTURE("tin_groc.svg"), .back = kYellow, .style = Graphical,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura groga"), .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura")},
    {.name = "cmdTinta", .index = indexOf(Pigment::Magenta), .kind = Kind::Button, .place = {4678, 0, 960, 947},
     .picture = PICTURE("tin_magenta.svg"), .back = kMagenta, .style = Graphical,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura magenta"), .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura")},
    {.name = "cmdTinta", .index = indexOf(Pigment::Cyan), .kind = Kind::Button, .place = {3719, 0, 960, 947},
     .picture = PICTURE("tin_cian.svg"), .back = kCyan, .style = Graphical,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura cian"), .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura")},
    {.name = "cmdTinta", .index = indexOf(Pigment::Black), .kind = Kind::Button, .place = {7557, 0, 950, 947},
     .picture = PICTURE("tin_negre.svg"), .back = kBlack, .style = Graphical,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura negra"), .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura")},
    {.name = "cmdTinta", .index = indexOf(Pigment::White), .kind = Kind::Button, .place = {6597, 0, 950, 947},
     .picture = PICTURE("tin_blanc.svg"), .back = kWhite, .style = Graphical,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura blanca"), .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura")},
    {.name = "cmdTinta", .index = indexOf(Pigment::Red), .kind = Kind::Button, .place = {8517, 0, 950, 947},
     .picture = PICTURE("tin_vermell.svg"), .back = kRed, .style = Graphical,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura vermella"), .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "pintura")},
    {.name = "cmdFull", .kind = Kind::Button, .place = {5998, 7689, 975, 714},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "FULL NOU"), .back = kWhite, .style = Graphical},
    {.name = "cmdfiltre", .index = indexOf(Filter::Yellow), .kind = Kind::Button, .place = {3479, 7922, 615, 597},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "groc"), .back = kYellow, .style = Graphical,
     .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "filtre")},
    {.name = "cmdfiltre", .index = indexOf(Filter::Magenta), .kind = Kind::Button, .place = {2759, 7922, 615, 597},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "magenta"), .back = kMagenta, .style = Graphical,
     .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "filtre")},
    {.name = "cmdfiltre", .index = indexOf(Filter::Cyan), .kind = Kind::Button, .place = {2039, 7922, 615, 597},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "cian"), .back = kCyan, .style = Graphical,
     .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "filtre")},
    {.name = "cmdfiltre", .index = indexOf(Filter::Blue), .kind = Kind::Button, .place = {3479, 7223, 615, 597},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "blau"), .back = kBlue, .style = Graphical,
     .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "filtre")},
    {.name = "cmdfiltre", .index = indexOf(Filter::Green), .kind = Kind::Button, .place = {2759, 7223, 615, 597},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "verd"), .back = kGreen, .style = Graphical,
     .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "filtre")},
    {.name = "cmdfiltre", .index = indexOf(Filter::Red), .kind = Kind::Button, .place = {2039, 7223, 615, 597},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "vermell"), .back = kRed, .style = Graphical,
     .described = QT_TRANSLATE_NOOP("bench::BenchWindow", "filtre")},
    {.name = "frmFiltres", .kind = Kind::Frame, .place = {1919, 6874, 2294, 2112},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "FILTRES"), .back = kBlack, .fore = kWhite},
    {.name = "shpMescla", .kind = Kind::Shape, .place = {7077, 1864, 975, 248},
     .fill = kLightGreen, .border = kWindowText, .borderWidth = 1, .style = SolidFill,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "mescla del pot")},
    {.name = "shpPotMescla", .kind = Kind::Shape, .place = {7077, 1120, 1000, 1000},
     .border = kWhite, .borderWidth = 2,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "pot de mescla")},
    {.name = "shpPaper", .kind = Kind::Shape, .place = {5000, 5000, 3400, 1000},
     .back = kWhite, .border = kWhite, .borderWidth = 1, .style = OpaqueBack,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "full de paper")},
    {.name = "Label2", .kind = Kind::Label, .place = {2639, 117, 975, 364},
     .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "PIGMENTS"), .back = kBlack, .fore = kHighlightText, .style = Sunken},
    // The filter bars keep their red border and (never shown) red fill;
    // only their back colour changes with the filter in their slot.
    {.name = "shpFiltre", .index = 2, .kind = Kind::Shape, .place = {3400, 932, 135, 4675},
     .back = kRed, .fill = kRed, .border = kRed, .borderWidth = 1, .style = Hidden | OpaqueBack,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "filtre 3")},
    {.name = "shpFiltre", .index = 1, .kind = Kind::Shape, .place = {3200, 932, 135, 4675},
     .back = kRed, .fill = kRed, .border = kRed, .borderWidth = 1, .style = Hidden | OpaqueBack,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "filtre 2")},
    {.name = "shpFiltre", .index = 0, .kind = Kind::Shape, .place = {3000, 932, 135, 4675},
     .back = kRed, .fill = kRed, .border = kRed, .borderWidth = 1, .style = Hidden | OpaqueBack,
     .spoken = QT_TRANSLATE_NOOP("bench::BenchWindow", "filtre 1")},
});

#undef PICTURE

// The words written in the pictures, which the pictures show in the
// language in use (toolkit/widgets/picture.h).
constexpr std::array kPictureWords = std::to_array<const char *>({
    //: On the picture of the button that empties the pot, above "EL POT".
    QT_TRANSLATE_NOOP("pictures", "BUIDA"),
    //: On the picture of the button that empties the pot, below "BUIDA".
    QT_TRANSLATE_NOOP("pictures", "EL POT"),
    //: On the picture of the button that paints the sheet with the mixture.
    QT_TRANSLATE_NOOP("pictures", "PINTA"),
    //: On the white paint's tin.
    QT_TRANSLATE_NOOP("pictures", "blanc"),
    //: On the blue paint's tin.
    QT_TRANSLATE_NOOP("pictures", "blau"),
    //: On the cyan paint's tin.
    QT_TRANSLATE_NOOP("pictures", "cian"),
    //: On the yellow paint's tin.
    QT_TRANSLATE_NOOP("pictures", "groc"),
    //: On the magenta paint's tin, the word's first line ("magen-ta").
    QT_TRANSLATE_NOOP("pictures", "magen"),
    //: On the magenta paint's tin, the word's second line ("magen-ta").
    QT_TRANSLATE_NOOP("pictures", "ta"),
    //: On the black paint's tin.
    QT_TRANSLATE_NOOP("pictures", "negre"),
    //: On the green paint's tin.
    QT_TRANSLATE_NOOP("pictures", "verd"),
    //: On the red paint's tin.
    QT_TRANSLATE_NOOP("pictures", "vermell"),
});

// Keyboard order, by name and, for array members, by index. It runs through the six filter buttons
// from red to yellow, cmdFull, six tins in enum order from red to yellow, the eye, cmdAnalisi and
// Label2. Then come the three lights, cmdBlanca, Picture2, cmdTorna, the three Off buttons,
// VSllum, cmdPinta and cmdBuidaPot. Last come the green and blue tins, cmdForaFiltres, frmFiltres
// and PicAvall. Its 33 stops cover every row of kControls except the six shapes, each once, and
// the order has nothing to do with the stacking order of kControls.
constexpr std::array kTabOrder = std::to_array<toolkit::TabStop>({
    {"cmdfiltre", indexOf(Filter::Red)}, {"cmdfiltre", indexOf(Filter::Green)},
    {"cmdfiltre", indexOf(Filter::Blue)}, {"cmdfiltre", indexOf(Filter::Cyan)},
    {"cmdfiltre", indexOf(Filter::Magenta)}, {"cmdfiltre", indexOf(Filter::Yellow)}, {"cmdFull"},
    {"cmdTinta", indexOf(Pigment::Red)}, {"cmdTinta", indexOf(Pigment::White)},
    {"cmdTinta", indexOf(Pigment::Black)}, {"cmdTinta", indexOf(Pigment::Cyan)},
    {"cmdTinta", indexOf(Pigment::Magenta)}, {"cmdTinta", indexOf(Pigment::Yellow)}, {"Picture1"},
    {"cmdAnalisi"}, {"Label2"}, {"cmdLlum", indexOf(Light::Red)}, {"cmdLlum", indexOf(Light::Green)},
    {"cmdLlum", indexOf(Light::Blue)}, {"cmdBlanca"}, {"Picture2"}, {"cmdTorna"},
    {"cmdLlumOff", indexOf(Light::Red)}, {"cmdLlumOff", indexOf(Light::Green)},
    {"cmdLlumOff", indexOf(Light::Blue)}, {"VSllum"}, {"cmdPinta"}, {"cmdBuidaPot"},
    {"cmdTinta", indexOf(Pigment::Green)}, {"cmdTinta", indexOf(Pigment::Blue)}, {"cmdForaFiltres"},
    {"frmFiltres"}, {"PicAvall"},
});

// "&Sortir" is a command on the menu bar itself.
constexpr std::array kMenus = std::to_array<toolkit::MenuRow>({
    {.name = "mnuSortir", .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "&Sortir")},
    {.name = "mnuInfo", .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "&Informació"), .opens = true},
    {.name = "mnusobre", .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "Sobre aquest programa"), .menu = "mnuInfo"},
    {.name = "mnuComFunciona", .caption = QT_TRANSLATE_NOOP("bench::BenchWindow", "Com funciona"), .menu = "mnuInfo"},
});

// Above the eye, on its right; below the paper and below the pot, centred.
constexpr std::array kWords = std::to_array<toolkit::WordsRow>({
    {.described = "Picture1", .place = {9000, 2450, 4000, 255}, .alignment = Qt::AlignRight},
    {.described = "shpPaper", .place = {5000, 6100, 3400, 255}, .alignment = Qt::AlignHCenter},
    {.described = "shpMescla", .place = {5000, 2250, 5128, 255}, .alignment = Qt::AlignHCenter},
});
// clang-format on

} // namespace

// Each span views a constexpr table that lives for the whole program, so callers may keep it
// without copying. In kControls, each control array is several rows sharing a name and told apart
// by .index: 8 cmdTinta, 3 cmdLlum, 3 cmdLlumOff, 6 cmdfiltre and 3 shpFiltre. The filter bars
// stand at x 3000, 3200 and 3400 for slots 0, 1 and 2, so slot k lies at 3000 + 200·k. The tins
// run along y 0 about 960 apart, from cyan at 3719 to blue at 10436.
std::span<const toolkit::ControlRow> benchControls() { return kControls; }
// Each stop names a row of kControls by its name and, for arrays, its index.
std::span<const toolkit::TabStop> benchTabOrder() { return kTabOrder; }
// mnuSortir has neither .menu nor .opens, so it sits on the bar as a command. mnuInfo opens, and
// mnusobre and mnuComFunciona name it in .menu as its two items. BenchControls looks up these four
// by the same names with findChild, mnuInfo as a QMenu and the other three as QAction, and
// wireMenus connects those three actions.
std::span<const toolkit::MenuRow> benchMenus() { return kMenus; }
// One line of words for each of the eye, the paper and the pot, the three things describe.cpp puts
// into words. The paper's row shares shpPaper's x 5000 and width 3400 and sits at y 6100, just
// below the sheet's bottom at 5000 + 1000 = 6000. The eye's row ends at x 9000 + 4000 = 13000,
// near Picture1's right edge at 12600 + 480 = 13080, and at y 2450 + 255 = 2705, above the eye's
// top at 2796. The pot's row at y 2250 lies under the column's bottom at 2112.
std::span<const toolkit::WordsRow> benchWords() { return kWords; }
// The words are listed under the "pictures" context so that translation tools pick them up.
// Magenta takes two entries because its tin shows the word on two lines. The span holds const
// pointers to the literals themselves.
std::span<const char *const> benchPictureWords() { return kPictureWords; }

} // namespace bench
