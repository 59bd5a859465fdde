#include "toolkit/widgets/catalan.h"
#include "bench/window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    toolkit::useCatalan(app);
    QApplication::setApplicationName(QString::fromUtf8(bench::kProgramTitle));
    bench::Form1 window;
    window.showMaximized();
    return app.exec();
}
