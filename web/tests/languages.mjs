// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// The site in each language: the page's address decides (?lang=es); without
// it, or for a language the site does not speak, the pages and the programs
// are Catalan, whatever the browser's own language. Run by run-tests.mjs.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { openProgram, pixels, click, press, settle, kViewport, menuBarHeight } from './chromium.mjs';
import { benchPlaces } from './places.mjs';

// A browser whose user speaks Spanish: the language it asks servers for
// and the one it tells pages.
// (WebDriver sets neither: in WebKit the rows of a Spanish browser are not run.)
const kSpanishBrowserInWebKit = "makes the browser's language Spanish, which WebDriver cannot set";
async function spanishBrowser(page) {
  await page.setExtraHTTPHeaders({ 'Accept-Language': 'es-ES,es;q=0.9' });
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'language', { get: () => 'es-ES' });
    Object.defineProperty(navigator, 'languages', { get: () => ['es-ES', 'es'] });
  });
}

const kFrontPages = [
  { query: '?lang=es', lang: 'es', heading: 'Dos programas sobre el color', teachers: 'LEEME.txt' },
  { query: '?lang=en', lang: 'en', heading: 'Two programs about colour', teachers: 'README.txt' },
  { query: '?lang=EN', lang: 'en', heading: 'Two programs about colour', teachers: 'README.txt' },
  { query: '', lang: 'ca', heading: 'Dos programes sobre el color', teachers: 'LLEGIU-ME.txt', spanish: true },
  { query: '?lang=fr', lang: 'ca', heading: 'Dos programes sobre el color', teachers: 'LLEGIU-ME.txt' },
];

// Each program in a language: its title, a scroll bar's or a button's name
// as a screen reader reads it, and what follows a first step.
const kPrograms = [
  { file: 'tintquiz2.html', query: '?lang=es', lang: 'es', title: 'Mezcla aditiva de colores',
    control: ['vermell', 'Rojo'],
    box: ['Combina los colores del cuadro grande para obtener los colores del cuadro de muestra. Haz clic en el '
          + 'cuadro de muestra cuando lo tengas', 'Aceptar'] },
  { file: 'tintquiz2.html', query: '?lang=en', lang: 'en', title: 'Additive colour mixing',
    control: ['vermell', 'Red'],
    box: ['Mix the colours of the large square to get the colours of the sample square. Click the sample square '
          + 'when you have it', 'OK'] },
  { file: 'tintquiz2.html', query: '', lang: 'ca', title: 'Mescla additiva de colors', spanish: true,
    control: ['vermell', 'VERMELL'],
    box: ['Combina els colors del quadre gran per a obtenir els colors del quadre de mostra.Clica el quadre de '
          + 'mostra quan ja ho tinguis', "D'acord"] },
  { file: 'tintquiz2.html', query: '?lang=xx', lang: 'ca', title: 'Mescla additiva de colors',
    control: ['vermell', 'VERMELL'] },
  { file: 'prismaria2.html', query: '?lang=en', lang: 'en', title: 'Prismaria 2',
    control: ['cmdBlanca', 'White Light'], eye: 'red light arrives (255, 0, 0)' },
  { file: 'prismaria2.html', query: '?lang=es', lang: 'es', title: 'Prismaria 2',
    control: ['cmdBlanca', 'Luz Blanca'], eye: 'llega luz roja (255, 0, 0)' },
  { file: 'prismaria2.html', query: '', lang: 'ca', title: 'Prismaria 2', spanish: true,
    control: ['cmdBlanca', 'Llum Blanca'], eye: 'hi arriba llum vermella (255, 0, 0)' },
];

// What the program's elements say for a screen reader (toolkit/page/).
const nameOf = (page, control) => page.$eval(`[data-name="${control}"]`, (element) => element.getAttribute('aria-label'));
async function spoken(page, expected) {
  await page.waitForFunction((text) => document.querySelector('[aria-live]').textContent.trim() === text,
                             { timeout: 5000 }, expected).catch(() => {});
  return page.$eval('[aria-live]', (element) => element.textContent.trim());
}

export async function languageTests({ test, browser, url, shots }) {
  for (const row of kFrontPages) {
    await test(`index.html${row.query}${row.spanish ? ' in a Spanish browser' : ''} is in ${row.lang}`, async () => {
      const page = await browser.newPage();
      if (row.spanish)
        await spanishBrowser(page);
      await page.goto(url(`index.html${row.query}`));
      const shown = await page.evaluate(() => ({
        lang: document.documentElement.lang,
        heading: document.querySelector('h1').textContent,
        programs: [...document.querySelectorAll('nav.programes a')].map((a) => a.getAttribute('href')),
        languages: [...document.querySelectorAll('#llengues a')].map((a) =>
          [a.getAttribute('href'), a.textContent, a.lang, a.getAttribute('aria-current')]),
        teachers: document.querySelector('[data-href]').getAttribute('href'),
      }));
      assert.equal(shown.lang, row.lang);
      assert.equal(shown.heading, row.heading);
      const carried = row.lang === 'ca' ? '' : `?lang=${row.lang}`;
      assert.deepEqual(shown.programs, [`prismaria2.html${carried}`, `tintquiz2.html${carried}`]);
      assert.deepEqual(shown.languages, [['?lang=ca', 'català', 'ca', row.lang === 'ca' ? 'page' : null],
                                         ['?lang=en', 'English', 'en', row.lang === 'en' ? 'page' : null],
                                         ['?lang=es', 'español', 'es', row.lang === 'es' ? 'page' : null]]);
      assert.equal(shown.teachers, row.teachers);
      if (row.query === `?lang=${row.lang}`)
        await page.screenshot({ path: join(shots, `index-${row.lang}.png`), fullPage: true });
      assert.equal((await page.goto(url(shown.teachers))).status(), 200, 'the text for teachers is there');
      await page.close();
    }, { notInWebKit: row.spanish && kSpanishBrowserInWebKit });
  }

  for (const row of kPrograms) {
    const where = `${row.file}${row.query}${row.spanish ? ' in a Spanish browser' : ''}`;
    await test(`${where}: the page and the program are in ${row.lang}`, async () => {
      const page = await openProgram(browser, url(`${row.file}${row.query}`),
                                     { beforeLoad: row.spanish ? spanishBrowser : undefined });
      assert.equal(await page.title(), row.title);
      assert.equal(await page.evaluate(() => document.documentElement.lang), row.lang);
      assert.equal(await nameOf(page, row.control[0]), row.control[1]);
      await click(page, [kViewport.width - 50, kViewport.height - 50]); // the keys go to the window
      if (row.box) {
        await press(page, 'Alt+e', '1');
        await settle(page);
        const box = await page.$eval('[role=alertdialog]', (dialog) => ({
          text: document.getElementById(dialog.getAttribute('aria-describedby'))?.textContent,
          buttons: [...dialog.querySelectorAll('[role=button]')].map((button) => button.getAttribute('aria-label')),
        }));
        assert.deepEqual(box, { text: row.box[0], buttons: [row.box[1]] });
      }
      if (row.eye) {
        await click(page, benchPlaces(menuBarHeight(await pixels(page))).lightRed);
        assert.equal(await spoken(page, row.eye), row.eye);
      }
      if (row.query && row.lang !== 'ca')
        await page.screenshot({ path: join(shots, `${row.file.replace('.html', '')}-${row.lang}.png`) });
      await page.close();
    }, { notInWebKit: row.spanish && kSpanishBrowserInWebKit });
  }

  await test('installed from a page in Spanish, a program is named and starts in Spanish', async () => {
    const page = await browser.newPage();
    await page.goto(url('tintquiz2.html?lang=es'), { waitUntil: 'domcontentloaded' });
    const manifest = await page.$eval('link[rel=manifest]', (link) => link.href);
    assert.match(manifest, /tintquiz2-es\.webmanifest$/);
    // Read by the page itself: Firefox downloads a manifest it is sent to
    // rather than showing it.
    const app = await page.evaluate((address) => fetch(address).then((response) => response.json()), manifest);
    assert.deepEqual([app.name, app.lang, app.start_url, app.id],
                     ['Mezcla aditiva de colores', 'es', 'tintquiz2.html?lang=es', 'tintquiz2.html?lang=es']);
    await page.close();
  });
}
