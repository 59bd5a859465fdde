// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program named on the page's body with Qt's loader, showing
// the program's icon, a line and a progress bar while its code downloads.
// Both programs are in one module, which runs the program that the page
// names.
// Qt's loader reports no bytes, so the page counts them itself as they
// arrive, against the size of the uncompressed code written into the page
// when the site was made (a compressing server sends fewer bytes than
// that, and the browser hands on the uncompressed ones).
//
// Every page of the site also keeps the whole site, both programs, for use
// without a network (sense-xarxa.js, a service worker): the front page once
// it has loaded, a program's page once its program has started, so that
// the program's own download comes first.
//
// The page's words, and the program's, are in the language that the
// page's address asks for (?lang=es), or Catalan without it or for a
// language the site has no words in: a teacher's link means the same in
// every pupil's browser, whatever language each browser is set to.
'use strict';

const kCatalan = 'ca';

// "es", "es-ES" and "ES" all ask for Spanish.
function askedLanguage() {
  const asked = (new URLSearchParams(location.search).get('lang') || '').split(/[-_]/)[0].toLowerCase();
  return Object.prototype.hasOwnProperty.call(siteLanguages, asked) ? asked : kCatalan;
}

const pageLanguage = askedLanguage();

// A Catalan text of the pages (pageTexts) or a program's name, in the
// page's language; %1, %2 in it become the values given.
function translate(catalan, ...values) {
  const text = (siteLanguages[pageLanguage].texts || {})[catalan] || catalan;
  return text.replace(/%(\d)/g, (placeholder, n) => String(values[Number(n) - 1] ?? placeholder));
}

function pageText(name, ...values) {
  return translate(pageTexts[name], ...values);
}

// The address of a page of the site in the page's language.
function inLanguage(href) {
  return pageLanguage === kCatalan ? href : `${href}?lang=${pageLanguage}`;
}

// The languages as links, each named in itself, the one shown marked.
function addLanguageLinks(nav) {
  for (const code of Object.keys(siteLanguages)) {
    const link = document.createElement('a');
    link.href = `?lang=${code}`;
    link.hreflang = code;
    link.lang = code;
    link.textContent = siteLanguages[code].name;
    if (code === pageLanguage)
      link.setAttribute('aria-current', 'page');
    nav.append(link);
  }
}

function applyLanguage() {
  document.documentElement.lang = pageLanguage;
  for (const element of document.querySelectorAll('[data-text]'))
    element.textContent = pageText(element.dataset.text);
  for (const element of document.querySelectorAll('[data-href]'))
    element.setAttribute('href', pageText(element.dataset.href));
  for (const element of document.querySelectorAll('[data-label]'))
    element.setAttribute('aria-label', pageText(element.dataset.label));
  for (const link of document.querySelectorAll('[data-program-link]'))
    link.setAttribute('href', inLanguage(link.getAttribute('href')));
  const nav = document.getElementById('llengues');
  if (nav)
    addLanguageLinks(nav);
  const page = document.body.dataset;
  if (page.program) {
    page.name = translate(page.name);
    document.title = page.name;
    document.getElementById('estat').textContent = pageText('carregant', page.name);
    // Installed from this page, the program starts in this language.
    if (pageLanguage !== kCatalan)
      document.querySelector('link[rel=manifest]').href = `${page.program}-${pageLanguage}.webmanifest`;
  }
}

applyLanguage();

function keepForOffline() {
  // Browsers allow it over https:// and on the computer itself only.
  if (!('serviceWorker' in navigator))
    return;
  navigator.serviceWorker.register('sense-xarxa.js', { updateViaCache: 'none' })
    .catch((error) => console.warn(`The site is not kept for use without a network: ${error}`));
  // The front page says so once the copy is whole: the worker is active
  // only once it has kept every file.
  const kept = document.getElementById('sense-xarxa');
  if (kept)
    navigator.serviceWorker.ready.then(() => { kept.hidden = false; });
}

if (!document.body.dataset.program)
  addEventListener('load', keepForOffline);

function startProgram() {
  const page = document.body.dataset;
  const loading = document.getElementById('carrega');
  const line = document.getElementById('estat');
  const bar = document.getElementById('progres');
  const canvas = document.getElementById('pantalla');
  const code = page.module + '.wasm';
  const codeBytes = Number(page.wasmBytes);

  const plainFetch = window.fetch.bind(window);
  window.fetch = async (resource, options) => {
    const response = await plainFetch(resource, options);
    if (!String(resource).endsWith(code) || !response.ok || !response.body)
      return response;
    let received = 0;
    const counted = response.body.pipeThrough(new TransformStream({
      transform(chunk, controller) {
        received += chunk.byteLength;
        bar.value = Math.min(received / codeBytes, 1);
        controller.enqueue(chunk);
      },
    }));
    return new Response(counted, { status: response.status, statusText: response.statusText,
                                   headers: response.headers });
  };

  // A finger held on the program opens no menu of the browser's.
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  const showLine = (text) => {
    line.textContent = text;
    loading.hidden = false;
    canvas.hidden = true;
  };

  QtLoader({
    canvasElements: [canvas],
    showLoader: (status) => {
      if (status === 'Compiling')
        bar.value = 1;
      line.textContent = pageText(status === 'Compiling' ? 'preparant' : 'carregant', page.name);
    },
    showCanvas: () => {
      loading.hidden = true;
      canvas.hidden = false;
      canvas.focus();
      keepForOffline();
    },
    showError: (error) => showLine(pageText('error', page.name, error)),
    showExit: () => showLine(pageText('tancat', page.name)),
  }).loadEmscriptenModule(page.module);
}
