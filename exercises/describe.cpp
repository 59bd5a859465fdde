// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/describe.h"

#include "toolkit/core/colournames.h"
#include "toolkit/core/numbers.h"

#include <QCoreApplication>

namespace exercises {
namespace {

// The colour's feminine word (both nouns are feminine) and its components.
QString inWords(const char *phrase, const toolkit::Rgb &colour)
{
    const QString word = toolkit::colourWord(toolkit::nearestColourName(colour.red, colour.green, colour.blue),
                                             toolkit::Gender::Feminine);
    return QCoreApplication::translate("exercises::describe", phrase)
        .arg(word, toolkit::componentsText(colour.red, colour.green, colour.blue));
}

// A target component as the sample paints it.
int painted(const std::optional<float> &component) { return toolkit::CInt(component.value_or(0)); }

} // namespace

QString sampleDescription(const ExerciseState &estat)
{
    //: %1 is a feminine colour word, %2 the sample's components: "(170, 85, 255)".
    return inWords(QT_TRANSLATE_NOOP("exercises::describe", "mostra %1 %2"),
                   {painted(estat.mostravermell), painted(estat.mostraverd), painted(estat.mostrablau)});
}

QString mixtureDescription(const toolkit::Rgb &mixture)
{
    //: %1 is a feminine colour word, %2 the mixture's components: "(0, 0, 0)".
    return inWords(QT_TRANSLATE_NOOP("exercises::describe", "mescla %1 %2"), mixture);
}

} // namespace exercises
