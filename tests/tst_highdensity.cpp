// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/layout.h"
#include "bench/window.h"
#include "exercises/window.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/surface.h"

#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

// The device pixel ratio every check expects; main sets QT_SCALE_FACTOR from it.
constexpr qreal kRatio = 2.0;

// The picture drawn straight from its vector source at the given device size.
QImage fromSource(const QString &resource, QSize device)
{
    // RGB32 has no alpha, so transparent parts of the picture stay the black fill; grabs are
    // converted to the same format before comparing.
    QImage image(device, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The painter lives only in this block, so the drawing is finished before the ratio is set
        // and the image returned.
        QPainter painter(&image);
        QSvgRenderer(resource).render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    // Marks the image as twice dense, so a 120-pixel device size stands for 60 logical pixels.
    image.setDevicePixelRatio(kRatio);
    return image;
}

} // namespace

// Both windows on a screen at twice the usual pixel density.
class TestHighDensity : public QObject {
    Q_OBJECT
private slots:
    void windowsKeepTheirProportions()
    {
        bench::BenchWindow bench;
        bench.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bench));
        QCOMPARE(bench.devicePixelRatioF(), kRatio);
        const QImage screen = bench.client()->grab().toImage();
        // The 867 by 618 logical client area must grab as 1734 by 1236 device pixels.
        QCOMPARE(screen.size(), QSize(867, 618) * kRatio);
        QCOMPARE(bench.surface().image().devicePixelRatio(), kRatio);

        exercises::QuizWindow quiz;
        quiz.show();
        QVERIFY(QTest::qWaitForWindowExposed(&quiz));
        QCOMPARE(quiz.client()->grab().toImage().size(), QSize(792, 554) * kRatio);
    }

    // The 3-pixel ray is 6 device pixels of solid colour, with no blur.
    void rayIsSharp()
    {
        bench::BenchWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(ui(window).cmdBlanca, Qt::LeftButton);
        const QImage &kept = window.surface().image();
        // The unit conversion gives logical pixels; doubling gives the device column read in the
        // kept image.
        const int column = int(bench::kBenchUnits.xPixels(8000) * kRatio);
        // The ray's centre row, half a pixel in, then doubled; the loop scans 11 rows, centre - 5
        // to centre + 5.
        const int centre = int((bench::kBenchUnits.yPixels(3000) + 0.5) * kRatio);
        QStringList rows;
        int white = 0;
        for (int y = centre - 5; y <= centre + 5; ++y) {
            const QColor colour = kept.pixelColor(column, y);
            QVERIFY2(colour == Qt::white || colour == Qt::black, qPrintable(colour.name()));
            white += colour == Qt::white;
        }
        // A 3-pixel ray doubled gives 6 white rows; every other scanned row must be black.
        QCOMPARE(white, 6);
    }

    void picturesAreRenderedFromTheirVectors()
    {
        bench::BenchWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage lamp = ui(window).Picture2->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(lamp.size(), QSize(57, 57) * kRatio);
        // The 57-pixel lamp grabs as 114 device pixels and must equal the top-left 114 by 114 of
        // its vector drawn at 120.
        QCOMPARE(lamp, fromSource(ui(window).Picture2->picture(), QSize(120, 120)).copy(0, 0, 114, 114));

        const QImage eye = ui(window).Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(eye.size(), QSize(32, 32) * kRatio);
        // The eye grabs as 64 device pixels; inside a 2-pixel margin, its 60 by 60 must match the
        // vector drawn at 60.
        QCOMPARE(eye.copy(2, 2, 60, 60), fromSource(ui(window).Picture1->picture(), QSize(60, 60)));
    }
};

int main(int argc, char *argv[])
{
    // Set before the QApplication is built, which reads it when it starts.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kRatio));
    QApplication app(argc, argv);
    TestHighDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdensity.moc"
