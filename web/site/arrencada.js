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
'use strict';

function guardaSenseXarxa() {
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
  addEventListener('load', guardaSenseXarxa);

function arrenca() {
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
      line.textContent = status === 'Compiling'
        ? `S'està preparant ${page.name}…` : `S'està carregant ${page.name}…`;
    },
    showCanvas: () => {
      loading.hidden = true;
      canvas.hidden = false;
      canvas.focus();
      guardaSenseXarxa();
    },
    showError: (error) => showLine(`No s'ha pogut obrir ${page.name}: cal un navegador recent, amb `
                                   + `WebAssembly i WebGL. (${error})`),
    showExit: () => showLine(`${page.name} s'ha tancat. Torneu a carregar la pàgina per tornar-lo a obrir.`),
  }).loadEmscriptenModule(page.module);
}
