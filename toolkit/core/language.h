// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace toolkit {

// The texts in the code are Catalan; every other language is a translation
// built into the program (translations/).
inline constexpr char kSourceLanguage[] = "ca";

// Catalan first, then the code of each translation built in ("en", "es").
QStringList availableLanguages();

// The language a tag names, by its first part, in lower case: "es" for
// "es-ES", "ES_es" and "es"; "ca" for "ca-ES-valencia".
QString languageCode(const QString &tag);

// The first of the preferred languages, as a system lists them ("es-ES",
// "en_GB", "ca-ES-valencia"), that is available; Catalan when none is.
QString chooseLanguage(const QStringList &preferred, const QStringList &available);

// A language's name for itself ("español"), as its translation gives it.
QString languageName(const QString &code);

// The languages as a person types them: "ca (català), en (English), ...".
QString languageList();

// Shows the programs' texts and Qt's own (the standard buttons, the text
// box's menu) in the language, in place of any chosen before. Returns
// whether every translation it needs was found; a language that is not
// available changes nothing.
bool useLanguage(QCoreApplication &application, const QString &code);

// How many times the language has changed: what keeps drawings of the
// words in use (pictures with words in them) keys them with it.
unsigned languageGeneration();

} // namespace toolkit
