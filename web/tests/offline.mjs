// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser tests of the site as an app to install and to use without a
// network (run from run-tests.mjs): each program page's manifest, with
// which Chromium finds the program installable; the service worker
// (sense-xarxa.js), after one visit of any page, opens both programs with
// the server gone; a new version of the site, served at the same address,
// replaces the old one whole at the next page opened, while a page already
// open keeps its own. Each test runs in a browser context of its own, so
// that no other test meets its service worker.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve, openProgram, drawn, pixels, click, press, sleep, menuBarHeight, kViewport, kEngine } from './chromium.mjs';
import { benchPlaces } from './places.mjs';

const kRed = [255, 0, 0];
const kWorker = 'sense-xarxa.js';
const kPinLifeMs = 10000; // as in sense-xarxa.js.in: how long a closed page's version may stay
const kWorkerReadyMs = 60000; // an installation fetches the whole site
const kWorkerPollMs = 250;

// Waits until the site's service worker is active, and returns the names of
// the caches it serves from. A page that was open while a new worker took
// over may go on seeing it 'activating' (WebKitGTK leaves such a page's
// worker object as it was, while a page opened afresh sees it activated):
// until the page sees it activated, a page opened at an address the site
// does not hold, which no version keeps or pins, is asked as well.
async function workerReady(page, context) {
  const settled = (client) => client.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    return registration.active.state === 'activated' && !registration.installing && !registration.waiting;
  });
  for (const deadline = Date.now() + kWorkerReadyMs; !await settled(page); await sleep(kWorkerPollMs)) {
    const probe = await context.newPage();
    try {
      await probe.goto(new URL('no-hi-es.html', page.url()).href);
      if (await settled(probe))
        break;
    } finally {
      await probe.close();
    }
    assert.ok(Date.now() < deadline, 'the service worker becomes active');
  }
  return cacheNames(page);
}

// The caches of versions of the site (the worker's pins left out).
const cacheNames = (page) => page.evaluate(async () => (await caches.keys())
  .filter((name) => !name.startsWith('prismaria: ')));

// The version a worker at this address keeps, from its file.
const workerVersion = (folder) => readFileSync(join(folder, kWorker), 'utf8').match(/const kVersion = '([^']*)'/)[1];

// The program draws and answers: the bench lights its red ray at a click
// on "R"; the exercises open level 1's box from the keyboard.
async function benchAnswers(page) {
  const places = benchPlaces(menuBarHeight(await pixels(page)));
  await click(page, places.lightRed);
  assert.deepEqual((await pixels(page)).at(...places.rayBeforeFilters), kRed, 'the bench lights the red ray');
}

async function exercisesAnswer(page, boxOpen) {
  await click(page, [kViewport.width - 50, kViewport.height - 50]); // the keys go to the window
  await press(page, 'Alt+e', '1');
  assert.ok(boxOpen(await pixels(page)), "the exercises open level 1's box");
  await press(page, 'Enter');
  assert.ok(!boxOpen(await pixels(page)), "and close it");
}

// A copy of the site as its next version would be: another version's name
// in the worker (unless sameName, as a rebuild of the same version), and
// the loader changed, with its digest in the worker's list, unless the copy
// is to be half done (the loader's digest left as the old one's); returns
// the folder.
function nextVersion(site, { halfDone = false, sameName = false } = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'prismaria-next-'));
  cpSync(site, folder, { recursive: true });
  const loader = join(folder, 'arrencada.js');
  const before = readFileSync(loader);
  writeFileSync(loader, `${before}\nwindow.versioSeguent = 'sí';\n`);
  const digest = (bytes) => createHash('sha256').update(bytes).digest('hex');
  const version = workerVersion(site);
  const worker = readFileSync(join(folder, kWorker), 'utf8')
    .replace(digest(before), halfDone ? digest(before) : digest(readFileSync(loader)))
    .replace(`const kVersion = '${version}'`,
             `const kVersion = '${sameName ? version : version.replace('-web-', '-web-seguent-')}'`);
  writeFileSync(join(folder, kWorker), worker);
  return folder;
}

export async function offlineTests({ test, browser, url, site, boxOpen }) {
  await test('each program page is an app to install, named and with its icons, and asks for no translation',
             async () => {
    for (const [program, name] of [['prismaria2', 'Prismaria 2'], ['tintquiz2', 'Mescla additiva de colors']]) {
      const page = await browser.newPage();
      await page.goto(url(`${program}.html`));
      const session = await page.createCDPSession();
      const { errors, data } = await session.send('Page.getAppManifest');
      assert.deepEqual(errors, [], `${program}: the manifest reads without errors`);
      const manifest = JSON.parse(data);
      assert.equal(manifest.name, name);
      assert.equal(manifest.display, 'standalone');
      assert.equal(manifest.start_url, `${program}.html`);
      for (const size of [192, 512]) {
        const icon = manifest.icons.find((entry) => entry.sizes === `${size}x${size}`);
        assert.equal(icon.type, 'image/png');
        const iconDrawn = await page.evaluate(async (src) => {
          const image = new Image();
          image.src = src;
          await image.decode();
          return [image.naturalWidth, image.naturalHeight];
        }, icon.src);
        assert.deepEqual(iconDrawn, [size, size], `${program}: the ${size} pixel icon`);
      }
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], `${program}: installable`);
      assert.equal(await page.evaluate(() => document.documentElement.getAttribute('translate')), 'no',
                   `${program}: nothing to translate`);
      await session.detach();
      await page.close();
    }
    const front = await browser.newPage();
    await front.goto(url('index.html'));
    assert.equal(await front.evaluate(() => document.documentElement.getAttribute('translate')), null,
                 'the front page, real text, may be translated');
    await front.close();
  }, { chromiumOnly: "installability is Chromium's check, its manifest read over the DevTools protocol" });

  await test('offline: after one visit of a program, it opens again without the server, and so does the other',
             async () => {
    const server = await serve(site);
    const context = await browser.createBrowserContext();
    try {
      const page = await openProgram(context, new URL('tintquiz2.html', server.address).href);
      const caches = await workerReady(page, context);
      assert.deepEqual(caches.map((name) => name.split(' ')[0]), [workerVersion(site)], 'one cache, the version\'s');
      await server.stop();
      await assert.rejects(fetch(server.address), 'the server is gone');
      await page.reload();
      await drawn(page);
      await exercisesAnswer(page, boxOpen);
      const other = await openProgram(context, new URL('prismaria2.html', server.address).href);
      await benchAnswers(other);
    } finally {
      await server.stop();
      await context.close();
    }
  });

  await test('offline: after one visit of the front page only, both programs open without the server', async () => {
    const server = await serve(site);
    const context = await browser.createBrowserContext();
    try {
      const front = await context.newPage();
      await front.goto(new URL('index.html', server.address).href);
      await workerReady(front, context);
      await front.waitForFunction(() => !document.getElementById('sense-xarxa').hidden, { timeout: 5000 });
      await server.stop();
      await front.reload();
      assert.match(await front.title(), /Prismaria 2/, 'the front page without the server');
      await benchAnswers(await openProgram(context, new URL('prismaria2.html', server.address).href));
      await exercisesAnswer(await openProgram(context, new URL('tintquiz2.html', server.address).href), boxOpen);
    } finally {
      await server.stop();
      await context.close();
    }
  });

  await test('behind a server with clean addresses (x.html sent to x, index.html to /), every page opens online '
    + 'and offline', async () => {
    const server = await serve(site, 0, ['--clean-addresses']);
    const context = await browser.createBrowserContext();
    const at = (path) => new URL(path, server.address).href;
    try {
      const page = await openProgram(context, at('tintquiz2.html'));
      assert.equal(page.url(), at('tintquiz2'), 'the server sent the page to its clean address');
      await workerReady(page, context);
      await exercisesAnswer(page, boxOpen);
      await server.stop();
      await assert.rejects(fetch(server.address), 'the server is gone');
      for (const path of ['tintquiz2', 'tintquiz2.html', 'tintquiz2?lang=es']) {
        const again = await openProgram(context, at(path));
        await exercisesAnswer(again, boxOpen);
        await again.close();
      }
      await benchAnswers(await openProgram(context, at('prismaria2')));
      for (const path of ['', 'index.html', 'index']) {
        const front = await context.newPage();
        await front.goto(at(path));
        assert.match(await front.title(), /Prismaria 2/, `the front page at "/${path}" without the server`);
        await front.close();
      }
    } finally {
      await server.stop();
      await context.close();
    }
  });

  // With application/wasm the browser compiles the program while it
  // downloads; a server that sends another type makes that fail, and the
  // page compiles it once it is whole instead. (Which of the two happened is
  // seen by a script run before the page's own, which WebDriver cannot run:
  // in WebKit, only that the programs start.)
  for (const [type, streamed] of [['application/wasm', true], ['application/octet-stream', false]]) {
    await test(`.wasm sent as ${type}: both programs start${streamed ? ', compiled while downloading' : ''}`,
      async () => {
        const server = await serve(site, 0, ['--wasm-type', type]);
        const context = await browser.createBrowserContext();
        try {
          for (const file of ['prismaria2.html', 'tintquiz2.html']) {
            const page = await openProgram(context, new URL(file, server.address).href, {
              beforeLoad: kEngine === 'webkit' ? undefined : ((opening) => opening.evaluateOnNewDocument(() => {
                const compile = WebAssembly.compileStreaming;
                WebAssembly.compileStreaming = (...args) => compile.apply(WebAssembly, args).then(
                  (module) => { window.streamed = true; return module; },
                  (error) => { window.streamed = false; throw error; });
              })),
            });
            if (kEngine !== 'webkit')
              assert.equal(await page.evaluate(() => window.streamed), streamed, `${file}: compiled while downloading`);
            if (file === 'tintquiz2.html')
              await exercisesAnswer(page, boxOpen);
            else
              await benchAnswers(page);
            await page.close();
          }
        } finally {
          await server.stop();
          await context.close();
        }
      });
  }

  // The site served to a fresh browser context, with its next version
  // (nextVersion's OPTIONS) made beside it: BODY gets the context, the
  // site's addresses and serveNext, which serves the next version at the
  // same address instead. The server, the context and the copy go after.
  async function withNextVersion(options, body) {
    const next = nextVersion(site, options);
    let server = await serve(site);
    const serveNext = async () => {
      await server.stop();
      server = await serve(next, server.port);
    };
    const context = await browser.createBrowserContext();
    try {
      await body({ context, address: (file) => new URL(file, server.address).href, serveNext, next });
    } finally {
      await server.stop();
      await context.close();
      rmSync(next, { recursive: true, force: true });
    }
  }

  await test('a new version replaces the old one whole at the next page opened; a page open keeps its own',
             async () => {
    await withNextVersion({}, async ({ context, address, serveNext, next }) => {
      // The first visit is served by the server; the next, by the worker.
      const first = await openProgram(context, address('tintquiz2.html'));
      await workerReady(first, context);
      await first.close();
      const old = await openProgram(context, address('tintquiz2.html'));
      assert.equal(await old.evaluate(() => window.versioSeguent), undefined, 'the first version');

      // The next version at the same address: a page opened now is still
      // the old one, all of it, and the next version is fetched meanwhile.
      await serveNext();
      const during = await openProgram(context, address('prismaria2.html'));
      assert.equal(await during.evaluate(() => window.versioSeguent), undefined, 'still the first version');
      await during.evaluate(async () => (await navigator.serviceWorker.ready).update());
      const caches = await workerReady(during, context);
      assert.ok(caches.some((name) => name.startsWith(workerVersion(next))), `the next version kept: ${caches}`);
      assert.ok(caches.some((name) => name.startsWith(workerVersion(site))), 'the first kept while pages use it');

      // The pages already open keep theirs, and still answer.
      assert.equal(await old.evaluate(() => fetch('arrencada.js').then((response) => response.text())),
                   readFileSync(join(site, 'arrencada.js'), 'utf8'), 'a page open keeps its own version\'s files');
      await old.bringToFront(); // a page in the background draws no frames
      await exercisesAnswer(old, boxOpen);
      await during.bringToFront();
      await benchAnswers(during);

      // A page opened now is the next version, its files all the next's.
      const updated = await openProgram(context, address('tintquiz2.html'));
      assert.equal(await updated.evaluate(() => window.versioSeguent), 'sí', 'the next version\'s loader');
      assert.equal(await updated.evaluate(() => fetch('arrencada.js').then((response) => response.text())),
                   readFileSync(join(next, 'arrencada.js'), 'utf8'), 'the next version\'s files');
      await exercisesAnswer(updated, boxOpen);

      // Once the old pages are closed, the old version goes at the next page opened.
      await old.close();
      await during.close();
      await sleep(kPinLifeMs + 1000);
      await updated.reload();
      await updated.waitForFunction(() => !document.getElementById('pantalla').hidden, { timeout: 120000 });
      await sleep(1000);
      assert.deepEqual((await cacheNames(updated)).map((name) => name.split(' ')[0]), [workerVersion(next)],
                       'only the next version is kept');
    });
  });

  await test('a rebuild under the same version name, one file changed, is served new at the next page opened',
             async () => {
    await withNextVersion({ sameName: true }, async ({ context, address, serveNext }) => {
      const first = await openProgram(context, address('tintquiz2.html'));
      const [before] = await workerReady(first, context);
      await serveNext();
      await first.evaluate(async () => (await navigator.serviceWorker.ready).update());
      const after = await workerReady(first, context);
      assert.ok(after.some((name) => name !== before), `a cache of its own for the rebuild: ${after}`);
      const page = await openProgram(context, address('prismaria2.html'));
      assert.equal(await page.evaluate(() => window.versioSeguent), 'sí', "the rebuild's loader");
      await benchAnswers(page);
    });
  });

  await test('a new version whose files do not match its list (a copy half done) is not taken: the old one stays',
             async () => {
    await withNextVersion({ halfDone: true }, async ({ context, address, serveNext }) => {
      const first = await openProgram(context, address('tintquiz2.html'));
      await workerReady(first, context);
      await serveNext();
      await first.evaluate(async () => (await navigator.serviceWorker.ready).update().catch(() => {}));
      await workerReady(first, context);
      const page = await openProgram(context, address('prismaria2.html'));
      assert.equal(await page.evaluate(() => window.versioSeguent), undefined, 'a page opened is the first version');
      await benchAnswers(page);
      assert.deepEqual((await cacheNames(page)).map((name) => name.split(' ')[0]), [workerVersion(site)],
                       'only the first version is kept');
    });
  });
}
