// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// The pages' own words, in Catalan, each under the name by which an element
// of a page asks for it (data-text="name", data-href="name"). Each other
// language's words come from its Qt Linguist file (translations/), under
// the context "page", in llengues.js, which scripts/web.sh makes from those
// files. Written as lupdate reads JavaScript: old syntax and
// QT_TRANSLATE_NOOP, which here gives the text back as it is.
function QT_TRANSLATE_NOOP(context, text) {
  return text;
}

var pageTexts = {
  portada: QT_TRANSLATE_NOOP("page", "Prismaria 2 i Mescla additiva de colors"),
  idioma: QT_TRANSLATE_NOOP("page", "Idioma"),
  dosProgrames: QT_TRANSLATE_NOOP("page", "Dos programes sobre el color"),
  trieu: QT_TRANSLATE_NOOP("page", "Trieu un programa. S'obre en aquest navegador; no cal instal·lar res."),
  banc: QT_TRANSLATE_NOOP("page", "El banc de llum i color: llums, filtres, el paper i el pot de pigments."),
  mescla: QT_TRANSLATE_NOOP("page", "Mescla additiva de colors"),
  exercicis: QT_TRANSLATE_NOOP("page", "Igualeu la mostra barrejant vermell, verd i blau: quatre nivells."),
  ambElTeclat: QT_TRANSLATE_NOOP("page", "Amb el teclat"),
  //: The keys are the bench's: Alt and the access key of its second menu.
  teclatBanc: QT_TRANSLATE_NOOP("page", "Tab i Maj+Tab van d'un control a l'altre, i Espai prem el botó que té el focus. Al selector de direcció, la fletxa amunt envia el raig a l'ull i la fletxa avall, cap al paper. Alt+I obre «Informació»."),
  //: The keys are the exercises': Alt and the access keys of their two menus.
  teclatMescla: QT_TRANSLATE_NOOP("page", "Tab va de les barres de colors al quadre gran i a la mostra. Les fletxes, Re Pàg i Av Pàg mouen la barra que té el focus, i Inici i Fi la porten als extrems. Espai o Retorn sobre la mostra o sobre el quadre gran és una resposta, com un clic. Alt+E i el número d'un nivell el comencen; Alt+D obre «Dificultat»."),
  navegador: QT_TRANSLATE_NOOP("page", "Cal un navegador recent (Firefox, Chrome, Edge o Safari actuals). La primera vegada el programa es baixa i pot trigar uns segons; després el navegador normalment el guarda i s'obre més de pressa."),
  senseXarxa: QT_TRANSLATE_NOOP("page", "Aquest navegador ja té guardats tots dos programes: ara també s'obren sense xarxa."),
  professorat: QT_TRANSLATE_NOOP("page", "Informació per al professorat"),
  //: The file for teachers in this language, beside the pages.
  llegiuMe: QT_TRANSLATE_NOOP("page", "LLEGIU-ME.txt"),
  llicencies: QT_TRANSLATE_NOOP("page", "Llicències:"),
  delsProgrames: QT_TRANSLATE_NOOP("page", "dels programes"),
  deQt: QT_TRANSLATE_NOOP("page", "de Qt"),
  deLaLletra: QT_TRANSLATE_NOOP("page", "de la lletra DejaVu"),
  //: %1 is the program's name.
  carregant: QT_TRANSLATE_NOOP("page", "S'està carregant %1…"),
  //: %1 is the program's name.
  preparant: QT_TRANSLATE_NOOP("page", "S'està preparant %1…"),
  carrega: QT_TRANSLATE_NOOP("page", "Càrrega del programa"),
  //: %1 is the program's name, %2 the browser's own words for what failed.
  error: QT_TRANSLATE_NOOP("page", "No s'ha pogut obrir %1: cal un navegador recent, amb WebAssembly. (%2)"),
  //: %1 is the program's name.
  tancat: QT_TRANSLATE_NOOP("page", "%1 s'ha tancat. Torneu a carregar la pàgina per tornar-lo a obrir.")
};
