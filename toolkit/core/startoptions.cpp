// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/core/startoptions.h"

#include "toolkit/core/language.h"
#include "toolkit/core/zoomsteps.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace toolkit {

StartOptions startOptions(const QStringList &arguments, const QStringList &systemLanguages)
{
    const QStringList available = availableLanguages();
    StartOptions options;
    // The system's language stands unless --lang names an available one. The help and error texts
    // below are worded in whatever translation is already installed, not in the language chosen
    // here.
    options.language = chooseLanguage(systemLanguages, available);
    QCommandLineParser parser;
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        QCoreApplication::translate("language", "L'idioma dels textos: %1.").arg(available.join(QStringLiteral(", "))),
        QCoreApplication::translate("language", "idioma"));
    const QCommandLineOption zoom(
        QStringLiteral("zoom"),
        //: %1 lists the sizes: "100, 125, 150, 200, 250, 300".
        QCoreApplication::translate("command line", "La mida de la finestra, en percentatge: %1.").arg(zoomStepList()),
        QCoreApplication::translate("command line", "percentatge"));
    const QCommandLineOption words(QStringLiteral("words"),
                                   QCoreApplication::translate("command line", "Mostra els colors amb paraules."));
    parser.addOptions({lang, zoom, words});
    // Because parse is used rather than process, the program does not exit here: asking for help
    // only fills options.help, and the other options are still read.
    const QCommandLineOption help = parser.addHelpOption();
    // Parsing fails on an unknown option or a missing value; the options then keep the system's
    // language, 100 percent and no words.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    if (parser.isSet(help))
        options.help = parser.helpText();
    options.words = parser.isSet(words);
    if (parser.isSet(lang)) {
        // The tag is reduced to its first part before the check, so "--lang es-ES" chooses "es".
        const QString asked = languageCode(parser.value(lang));
        if (available.contains(asked))
            options.language = asked;
        else
            options.error = QCoreApplication::translate("language", "Idioma desconegut: «%1». Els idiomes són: %2.")
                                .arg(parser.value(lang), languageList());
    }
    // An earlier language error skips this check, so only one error is reported and the zoom stays
    // at 100.
    if (parser.isSet(zoom) && options.error.isEmpty()) {
        if (const auto step = zoomStep(parser.value(zoom)))
            options.zoom = *step;
        else
            //: %1 is the size asked for, %2 lists the sizes: "100, 125, 150, 200, 250, 300".
            options.error = QCoreApplication::translate("command line", "Mida desconeguda: «%1». Les mides són: %2.")
                                .arg(parser.value(zoom), zoomStepList());
    }
    return options;
}

} // namespace toolkit
