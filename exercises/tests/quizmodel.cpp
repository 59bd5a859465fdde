// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/tests/quizmodel.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace quizmodel {
namespace {

// Design places are in twips, fifteen to a pixel, which matches the client area's 11880 twips
// across being 792 pixels.
constexpr int kTwipsPerPixel = 15;
// The count at which counted returns the warning; that fourth click is not refused, so it is still
// scored.
constexpr int kWarnAt = 4;
constexpr int kPerfect = 100;
// A complement component is 255 less the target's, both for level 2's outer frame and for level
// 4's score.
constexpr float kFull = 255.0f;

// Integer division rounds towards zero; the layout's numbers all divide evenly, so 960 twips
// becomes exactly 64 pixels.
QRect twips(int left, int top, int width, int height)
{
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

// A component as painted: the nearest whole number, halves to the even one.
int painted(double component) { return int(std::nearbyint(component)); }

// Example: with three values a channel, the middle target component is 127.5, which paints as 128.
Rgb paintedColour(float red, float green, float blue) { return {painted(red), painted(green), painted(blue)}; }

} // namespace

// The same place as Finestra in the layout: 64, 32, 361 by 385 pixels.
QRect frameRect() { return twips(960, 480, 5415, 5775); }
// mostra is placed inside Finestra, so its place is shifted by the frame's corner: 192, 192, 89 by
// 81.
QRect sampleRect() { return twips(1920, 2400, 1335, 1215).translated(frameRect().topLeft()); }
// marc1 also lies in Finestra: 108, 112, 257 by 241.
QRect outerFrameRect() { return twips(660, 1200, 3855, 3615).translated(frameRect().topLeft()); }
// marc2 lies in marc1, one more pixel in for marc1's flat border: 149, 145, 169 by 169.
QRect innerFrameRect() { return twips(600, 480, 2535, 2535).translated(outerFrameRect().topLeft() + QPoint(1, 1)); }

// The model's own Catalan texts, in the language in use: the walk also
// runs in another language, where the program must show the same texts'
// translations.
QString inLanguage(const char *text) { return QCoreApplication::translate("exercises::QuizWindow", text); }

// The texts are compared with the boxes the program shows, so they must stay character for
// character the program's own. Any level other than 1 to 3, level 4 included, gets the complement
// message.
QString levelMessage(int level)
{
    switch (level) {
    case 1:
        return inLanguage("Combina els colors del quadre gran per a obtenir els colors del quadre de mostra.Clica el "
                          "quadre de mostra quan ja ho tinguis");
    case 2:
        return inLanguage("Combina els colors del quadre extern per a obtenir els colors del quadre intern. Clica el "
                          "quadre de mostra quan ja ho tinguis");
    case 3:
        return inLanguage("Aquesta vegada el quadre interior es tornarà invisible als 5 segons i hauràs d'utlitzar "
                          "la memòria");
    default:
        return inLanguage("Combina els colors del quadre gran per a obtenir els colors del COMPLEMENTARI del quadre "
                          "de mostra.Clica el quadre de mostra quan ja ho tinguis");
    }
}

QString sampleWarning() { return inLanguage("només et queda un altre intent"); }
QString frameWarning() { return inLanguage("ja portes 4 intents"); }
QString sampleRefusal() { return inLanguage("has exhaurit els teus cinc intents, torna a començar el nivell"); }
QString frameRefusal() { return inLanguage("ja no et queden intents"); }
// A refused click writes number signs into the score box instead of a score: eight after a sample
// click, ten after a frame click. scoreForm accepts exactly these two.
QString sampleSigns() { return QStringLiteral("########"); }
QString frameSigns() { return QStringLiteral("##########"); }

// The comparison is exact: for every passos in kSettings each allowed component is a whole number
// or a half, held exactly in a float. Example: with passos 4, 170 * 3 equals 255 * 2.
bool allowedComponent(int passos, float component)
{
    // k of passos - 1 equal steps from 0 to 255.
    for (int k = 0; k < passos; ++k)
        if (double(component) * (passos - 1) == 255.0 * k)
            return true;
    // Example: 100 with passos 4 matches none of 0, 85, 170 and 255.
    return false;
}

// Example: " 87 punts" matches the pattern, and its last word is the word for many points in
// Catalan.
bool scoreForm(const QString &text)
{
    // The word after the number is the language's, for one point or for many.
    static const QRegularExpression form(QStringLiteral("^([ -][0-9]+ \\S+|########|##########)$"));
    // Passing n lets the translation pick its plural form, so the word for one point and the word
    // for many can differ.
    const auto number = [](int n) {
        return QCoreApplication::translate("exercises::QuizWindow", "%1 punts", nullptr, n);
    };
    // The last part after a blank; for the number signs it is the whole text.
    const QString words = text.section(QLatin1Char(' '), -1);
    return form.match(text).hasMatch() &&
           (text.startsWith(QLatin1Char('#')) || words == number(1).section(QLatin1Char(' '), -1) ||
            words == number(2).section(QLatin1Char(' '), -1));
}

// Every setting but Difícil, whose arrow step is 0, sets the step and puts all three bars back to
// 0. The target drawn already is kept, and no message box opens.
QStringList QuizModel::chooseSetting(int setting)
{
    setting_ = setting;
    if (kSettings[setting].arrowStep != 0) {
        arrowStep_ = kSettings[setting].arrowStep;
        bars_ = {0, 0, 0};
    }
    return {};
}

// Every level start, level 3 too, stops the timer first; level 3 starts it
// once its message is closed.
QStringList QuizModel::startLevel(int level, const std::array<float, 3> &draws)
{
    // Every level start shows the sample, even after level 3's tick has hidden it.
    timerRunning_ = false;
    sampleShown_ = true;
    // passosOfTarget_ keeps this count, so a later change of setting does not change which
    // components the drawn target may have.
    const int passos = kSettings[setting_].passos;
    std::array<float, 3> target{};
    for (std::size_t c = 0; c < target.size(); ++c) {
        // Done as targetComponent does it, in double precision. Example: passos 4 and a draw of
        // 0.7 give floor(2.8) = 2, then 170. A draw of 0.99999994 with passos 256 gives 255.
        const double k = std::floor(double(passos) * double(draws[c]));
        // kSettings keeps passos at 2 or more, so the divisor is never zero.
        target[c] = float(k * 255.0 / (passos - 1));
    }
    target_ = target;
    passosOfTarget_ = passos;
    sampleColour_ = paintedColour(target[0], target[1], target[2]);
    // Outside level 2 the frames' colours keep their old values, but they are only compared while
    // the frames are shown.
    framesShown_ = level == 2;
    if (framesShown_) {
        // The outer frame shows the complement. The inner frame shows the target with its channels
        // turned: target (85, 170, 255) gives outer (170, 85, 0) and inner (170, 255, 85).
        outerColour_ = paintedColour(kFull - target[0], kFull - target[1], kFull - target[2]);
        innerColour_ = paintedColour(target[1], target[2], target[0]);
    }
    attempts_ = 0;
    timerRunning_ = level == 3;
    level_ = level;
    return {levelMessage(level)};
}

// A tick only hides the sample; the timer stays running and no box opens.
QStringList QuizModel::tick()
{
    sampleShown_ = false;
    return {};
}

// Checked from the top down. The sample lies above the frames, and marc2 lies inside marc1. A
// hidden box lets the click through to what is beneath, and every other point counts as the large
// frame.
Hit QuizModel::hitAt(QPoint at) const
{
    if (sampleShown_ && sampleRect().contains(at))
        return SampleHit;
    if (framesShown_ && innerFrameRect().contains(at))
        return InnerFrameHit;
    if (framesShown_ && outerFrameRect().contains(at))
        return OuterFrameHit;
    return FrameHit;
}

QStringList QuizModel::clickAt(QPoint at)
{
    // Clicks on marc1 or marc2 count no attempt and open no box.
    switch (hitAt(at)) {
    case SampleHit: return clickSample();
    case FrameHit: return clickFrame();
    default: return {}; // the surrounding frames take no clicks
    }
}

// Example: clicks 1 to 3 open nothing, click 4 warns, click 5 opens nothing, and from click 6 on
// each click is refused. The warning is tested first, but the fourth click is never a refused one.
QStringList QuizModel::counted(const QString &warning, const QString &refusal, const QString &signs, bool &refused)
{
    // The cap matches countAttempt's stop at the largest 16-bit value.
    attempts_ = std::min(attempts_ + 1, kAttemptCap);
    refused = attempts_ > kAttemptsAllowed;
    if (attempts_ == kWarnAt)
        return {warning};
    if (refused) {
        scoreText_ = signs;
        // The box now holds exactly the signs, so its form is checked again.
        scoreTyped_ = false;
        return {refusal};
    }
    return {};
}

// The attempt is counted whatever the level, even with none started or at level 3, where sample
// clicks score nothing. Levels 1 and 2 score the target, and level 4 scores its complement.
QStringList QuizModel::clickSample()
{
    bool refused = false;
    const QStringList boxes = counted(sampleWarning(), sampleRefusal(), sampleSigns(), refused);
    if (!refused && sampleClickScored())
        score(false);
    if (!refused && complementScored())
        score(true);
    return boxes;
}

// Only level 3 scores a frame click, but every level counts it.
QStringList QuizModel::clickFrame()
{
    bool refused = false;
    const QStringList boxes = counted(frameWarning(), frameRefusal(), frameSigns(), refused);
    if (!refused && frameClickScored())
        score(false);
    return boxes;
}

// 100 less the sum of the channel differences, rounded halves to even.
void QuizModel::score(bool complement)
{
    // Example: target (85, 170, 255) and bars (80, 170, 250) give a sum of 5 + 0 + 5 = 10, so
    // diferencia is 10 and punts is 90.
    double sum = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        const double wanted = complement ? 255.0 - double((*target_)[c]) : double((*target_)[c]);
        sum += std::fabs(wanted - bars_[c]);
    }
    // Halves go to the even number: a sum of 2.5 gives a diferencia of 2 and 98 points.
    diferencia_ = int(std::nearbyint(sum));
    // Punts can be negative: the largest sum, 765, gives -665.
    punts_ = kPerfect - diferencia_;
    scoreShown_ = true;
    // Example: 90 shows as " 90 punts" and -665 as "-665 punts", with the plural form chosen for
    // the score.
    scoreText_ =
        QCoreApplication::translate("exercises::QuizWindow", "%1 punts", nullptr, *punts_)
            .arg((*punts_ < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(std::abs(*punts_)));
    // A new score replaces whatever was typed into the box, so its form is checked again.
    scoreTyped_ = false;
}

// The walk presses End before typing, so the text is appended; from here the box's form is no
// longer checked.
void QuizModel::typed(const QString &text)
{
    scoreText_ += text;
    scoreTyped_ = true;
}

} // namespace quizmodel
