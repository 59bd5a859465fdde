// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The comparisons of a walk's model with the real window: the first one that
// differs becomes the fault, "check: what shows X, the model says Y". What
// is compared is named only when it differs, so that passing checks stay
// cheap (a walk makes hundreds of them after every action).

#include <QString>
#include <QStringList>

#include <cstdint>

namespace testsupport {

class Checks {
public:
    template <typename What, typename Shown, typename Expected>
    void same(const char *check, const What &what, const Shown &shown, const Expected &expected)
    {
        if (fault.isEmpty() && !(shown == expected))
            fault = QStringLiteral("%1: %2 shows %3, the model says %4")
                        .arg(QString::fromUtf8(check), named(what), text(shown), text(expected));
    }
    template <typename What>
    void that(const char *check, bool holds, const What &what)
    {
        if (fault.isEmpty() && !holds)
            fault = QStringLiteral("%1: %2").arg(QString::fromUtf8(check), named(what));
    }

    QString fault;

    // A colour value, red + 256 * green + 65536 * blue, as (red, green, blue).
    static QString colour(std::uint32_t value)
    {
        constexpr std::uint32_t kComponent = 0xFF;
        return QStringLiteral("(%1, %2, %3)")
            .arg(value & kComponent)
            .arg(value >> 8 & kComponent)
            .arg(value >> 16 & kComponent);
    }

private:
    static QString named(const char *what) { return QString::fromUtf8(what); }
    static QString named(const QString &what) { return what; }
    template <typename Describe>
    static QString named(const Describe &describe)
    {
        return describe();
    }

    static QString text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString text(int v) { return QString::number(v); }
    static QString text(std::int16_t v) { return QString::number(v); }
    static QString text(float v) { return QString::number(double(v)); }
    static QString text(std::uint32_t colourValue) { return colour(colourValue); }
    static QString text(const QString &v) { return QLatin1Char('"') + v + QLatin1Char('"'); }
    static QString text(const QStringList &v)
    {
        return QLatin1Char('[') + v.join(QStringLiteral(" | ")) + QLatin1Char(']');
    }
};

} // namespace testsupport
