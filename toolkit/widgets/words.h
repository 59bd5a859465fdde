// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/core/colour.h"
#include "toolkit/core/units.h"

#include <QObject>
#include <QString>

#include <span>
#include <vector>

class QWidget;

namespace toolkit {

class Controls;
class Label;

// Where the words of a described control stand: a box in the window's
// units that the words start from, and how they lie in it (on the left,
// centred or on the right), growing past its far side as they need.
struct WordsRow {
    const char *described; // the control's name
    int index = -1;
    Place place{};
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Colours in words on screen: beside each control that a screen reader
// hears described (a colour in words and numbers), the very same words,
// for a pupil who sees but does not tell colours apart. While hidden they
// do not exist: nothing of them is laid out or drawn.
class ColourWords : public QObject {
    Q_OBJECT
public:
    ColourWords(QWidget *client, const Controls &controls, std::span<const WordsRow> rows, const UnitScale &scale,
                ColourValue fore, ColourValue back);
    ~ColourWords() override;

    bool shown() const { return !labels_.empty(); }
    void setShown(bool shown);
    // The words as the descriptions give them now, each shown while its
    // control is; a handler calls it once it has changed what they describe.
    void refresh();

    // The words beside a control, while shown.
    Label *wordsOf(const QWidget *described) const;

private:
    struct Shown {
        QWidget *described;
        Label *label;
        QRect box;
        Qt::Alignment alignment;
    };
    void place(const Shown &words) const;

    QWidget *client_;
    std::vector<QWidget *> described_;
    std::vector<WordsRow> rows_;
    UnitScale scale_;
    ColourValue fore_;
    ColourValue back_;
    std::vector<Shown> labels_;
};

} // namespace toolkit
