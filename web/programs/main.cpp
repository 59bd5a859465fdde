// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs in one WebAssembly module for the browser: Qt, the largest
// part of each, is downloaded once for both, and a pupil who opens one
// program has the other already. The page names the program to run in its
// body's data-program attribute (web/site/program.html.in).
#include "bench/window.h"
#include "exercises/window.h"
#include "toolkit/core/language.h"
#include "toolkit/core/zoomsteps.h"
#include "toolkit/widgets/startup.h"
#include "toolkit/widgets/zoom.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

namespace {

using emscripten::val;

constexpr int kUnknownProgram = 2;
// The exercises' icon (web/CMakeLists.txt): Qt draws the message boxes'
// title bars itself here, with the program's icon or else Qt's logo. The
// bench's window has its own icon, which its boxes take.
constexpr char kExercisesIcon[] = ":/prismaria/icon.png";

// A parameter of the page's address ("?lang=es"), or nothing.
QString pageParameter(const char *name)
{
    const val search = val::global("location")["search"];
    const val asked = val::global("URLSearchParams").new_(search).call<val>("get", std::string(name));
    return asked.isString() ? QString::fromStdString(asked.as<std::string>()) : QString();
}

// The language that the page's address asks for ("?lang=es"), or Catalan:
// a teacher's link shows the same language in every pupil's browser,
// whatever language each browser is set to.
QString pageLanguage() { return toolkit::chooseLanguage({pageParameter("lang")}, toolkit::availableLanguages()); }

// The size to start at ("?zoom=150"); the normal size for a size the
// programs do not zoom to, as for anything else a link may carry.
int pageZoom() { return toolkit::zoomStep(pageParameter("zoom")).value_or(toolkit::kNormalZoom); }

// The colours in words ("?words=1"), for a pupil's own link.
bool pageWords()
{
    const QString asked = pageParameter("words");
    return asked == QLatin1String("1") || asked == QLatin1String("true");
}

// The program that the page names, or nothing.
std::string pageProgram()
{
    const val program = val::global("document")["body"]["dataset"]["program"];
    return program.isString() ? program.as<std::string>() : std::string();
}

// The zoom of the program's window, for a pinch on the page (pinch.js).
toolkit::WindowZoom *pinched = nullptr;

// A step in (above 0) or out of the program's zoom.
void zoomByPinch(int steps)
{
    if (pinched && steps > 0)
        pinched->zoomIn();
    else if (pinched && steps < 0)
        pinched->zoomOut();
}

// One program's window filling the page: in the browser the page is the
// window, with no title bar of Qt's own.
template <class Window>
int run(QApplication &app, const char *programTitle)
{
    toolkit::useLanguage(app, pageLanguage());
    QApplication::setApplicationName(QString::fromUtf8(programTitle));
    Window window;
    toolkit::startView(window, pageZoom(), pageWords());
    pinched = &window.zoom();
    window.showFullScreen();
    const int status = app.exec();
    pinched = nullptr;
    return status;
}

} // namespace

EMSCRIPTEN_BINDINGS(prismaria_pinch) { emscripten::function("prismariaPinch", &zoomByPinch); }

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::string program = pageProgram();
    if (program == "prismaria2")
        return run<bench::BenchWindow>(app, bench::kProgramTitle);
    if (program == "tintquiz2") {
        QApplication::setWindowIcon(QIcon(QString::fromLatin1(kExercisesIcon)));
        return run<exercises::QuizWindow>(app, exercises::kProgramTitle);
    }
    std::fprintf(stderr, "The page names no program (data-program): prismaria2 or tintquiz2\n");
    return kUnknownProgram;
}
