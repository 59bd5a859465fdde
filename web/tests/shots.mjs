// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of both programs in Chromium, in the moments of use that the
// README's pictures (docs/, from the Linux programs) show, to compare:
// node shots.mjs SITE_FOLDER SHOTS_FOLDER (run by scripts/web.sh shots, once
// with WebGL and once, WEBGL=none, drawn through the canvas's 2D context).
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { launch, serve, openProgram, pixels, click, press, sleep, menuBarHeight } from './chromium.mjs';
import { benchPlaces, exercisePlaces } from './places.mjs';

const [site, shots] = process.argv.slice(2);
mkdirSync(shots, { recursive: true });
const kDoubleClickGapMs = 700;

const server = await serve(site);
const browser = await launch();
const url = (file) => new URL(file, server.address).href;


// The window's own area of the page: its designed size and the menu bar.
const windowArea = (width, height, menu) => ({ x: 0, y: 0, width, height: height + menu });

async function save(page, name, clip) {
  const path = join(shots, name);
  await page.screenshot({ path, clip });
  console.log(`Screenshot: ${path}`);
}

// The site's languages, as the build listed them in its llengues.js.
async function siteLanguageCodes() {
  const page = await browser.newPage();
  await page.goto(url('index.html'));
  const codes = await page.evaluate(() => Object.keys(siteLanguages));
  await page.close();
  return codes;
}

// In each language (?lang=es): Catalan's pictures have no language in their
// names, the others' end in it.
for (const lang of await siteLanguageCodes()) {
  const query = lang === 'ca' ? '' : `?lang=${lang}`;
  const suffix = lang === 'ca' ? '' : `-${lang}`;

  // The bench as in docs/prismaria2.png: three lights through a yellow and a
  // cyan filter, analysed and sent down onto a sheet painted grey.
  {
    const page = await openProgram(browser, url(`prismaria2.html${query}`));
    const menu = menuBarHeight(await pixels(page));
    const places = benchPlaces(menu);
    for (const place of ['lightRed', 'lightGreen', 'lightBlue', 'filterYellow', 'filterCyan',
                         'pigmentCyan', 'pigmentMagenta', 'pigmentYellow', 'paint', 'directionUp',
                         'directionDown', 'analysis']) {
      await click(page, places[place]);
      await sleep(kDoubleClickGapMs);
    }
    await save(page, `web-prismaria2${suffix}.png`, windowArea(867, 618, menu));
    await page.close();
  }

  // The exercises as they open, with level 1's box (its button reads
  // "D'acord", "Aceptar", "OK"), and level 2 answered.
  {
    const page = await openProgram(browser, url(`tintquiz2.html${query}`));
    const menu = menuBarHeight(await pixels(page));
    const places = exercisePlaces(menu);
    await save(page, `web-tintquiz2${suffix}.png`, windowArea(792, 554, menu));
    await click(page, [1000, 700]);
    await press(page, 'Alt+e', '1');
    await save(page, `web-tintquiz2${suffix}-box.png`);
    await press(page, 'Enter', 'Alt+e', '2', 'Enter');
    await click(page, places.sample);
    await save(page, `web-tintquiz2${suffix}-level2.png`, windowArea(792, 554, menu));
    await page.close();
  }
}

// Both programs zoomed to 100, 200 and 300 %, with the colours in words and
// the focus ring where the keyboard left it: the bench with a filter put in
// from the keyboard, the exercises in level 1.
for (const zoom of [100, 200, 300]) {
  const bench = await openProgram(browser, url(`prismaria2.html?zoom=${zoom}&words=1`));
  await press(bench, 'Tab', 'Tab', 'Tab', ' ');
  await save(bench, `web-prismaria2-zoom${zoom}.png`);
  await bench.close();
  const quiz = await openProgram(browser, url(`tintquiz2.html?zoom=${zoom}&words=1`));
  await press(quiz, 'Alt+e', '1');
  await sleep(300);
  await press(quiz, 'Enter', 'Tab');
  await save(quiz, `web-tintquiz2-zoom${zoom}.png`);
  await quiz.close();
}

await browser.close();
server.stop();
