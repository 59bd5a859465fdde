// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/words.h"

#include "toolkit/widgets/accessibility.h"
#include "toolkit/widgets/controltable.h"
#include "toolkit/widgets/label.h"

#include <algorithm>

namespace toolkit {
namespace {

constexpr int kPadding = 2; // pixels either side of the words, in their back colour

} // namespace

ColourWords::ColourWords(QWidget *client, const Controls &controls, std::span<const WordsRow> rows,
                         const UnitScale &scale, ColourValue fore, ColourValue back)
    : QObject(client), client_(client), rows_(rows.begin(), rows.end()), scale_(scale), fore_(fore), back_(back)
{
    // described_ runs parallel to rows_, each control found once here by its name and index.
    for (const WordsRow &row : rows_)
        described_.push_back(controls.widget(row.described, row.index));
}

ColourWords::~ColourWords() { setShown(false); }

void ColourWords::setShown(bool show)
{
    // shown() is !labels_.empty(), so with no rows setShown(true) makes nothing and shown() stays
    // false.
    if (show == shown())
        return;
    if (!show) {
        for (const Shown &words : labels_)
            delete words.label;
        labels_.clear();
        return;
    }
    for (std::size_t at = 0; at < rows_.size(); ++at) {
        auto *label = new Label(client_);
        label->setObjectName(QStringLiteral("words:") + controlName(rows_[at].described, rows_[at].index));
        label->setForeColour(fore_);
        label->setBackColour(back_);
        label->setAlignment(Qt::AlignHCenter);
        // The box goes into pixels once, here, by the scale copied at construction.
        labels_.push_back({described_[at], label, scale_.toPixels(rows_[at].place), rows_[at].alignment});
    }
    // A new label has empty text, so each non-empty description differs from it and is placed.
    refresh();
}

void ColourWords::refresh()
{
    for (const Shown &words : labels_) {
        const QString text = describedText(words.described);
        // Only a change of text moves the label, since its width follows the text.
        if (text != words.label->text()) {
            words.label->setText(text);
            words.label->setAccessibleName(text); // a screen reader reads the words as they show
            place(words);
        }
        words.label->setVisible(words.described->isVisibleTo(client_));
        // Raised so the words lie above the controls on the client, whatever their order of
        // creation.
        words.label->raise();
    }
}

// As wide as the words, at the box's top, from its left or right side or
// its centre, and kept inside the client.
void ColourWords::place(const Shown &words) const
{
    // For a text 60 pixels wide the label is 64: kPadding on each side; its height is the text's
    // line height.
    const QSize size =
        words.label->fontMetrics().size(Qt::TextSingleLine, words.label->text()) + QSize(2 * kPadding, 0);
    QRect at(words.box.topLeft(), size);
    if (words.alignment & Qt::AlignRight)
        at.moveRight(words.box.right());
    else if (words.alignment & Qt::AlignHCenter)
        at.moveLeft(words.box.center().x() - size.width() / 2);
    const QRect room = client_->rect();
    // With client right 299 and width 64, left is at most 236; a label wider than the client
    // starts at its left edge.
    at.moveLeft(std::clamp(at.left(), room.left(), std::max(room.left(), room.right() - at.width() + 1)));
    words.label->setGeometry(at);
}

Label *ColourWords::wordsOf(const QWidget *described) const
{
    for (const Shown &words : labels_)
        if (words.described == described)
            return words.label;
    return nullptr;
}

} // namespace toolkit
