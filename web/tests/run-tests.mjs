// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser tests of the site: node run-tests.mjs SITE_FOLDER SHOTS_FOLDER
// (run by scripts/web.sh test). Each test drives a program in Chromium as a
// pupil would, with clicks and keys on its page, and reads the page's
// pixels back.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { launch, serve, openProgram, pixels, click, press, sleep, settle, kViewport, menuBarHeight, pageErrors, kEngine,
         kRunName }
  from './chromium.mjs';
import { benchPlaces, exercisePlaces } from './places.mjs';
import { touchTests } from './touch.mjs';
import { offlineTests } from './offline.mjs';
import { screenReaderTests } from './screenreader.mjs';
import { languageTests } from './languages.mjs';
import { viewTests } from './view.mjs';
import { workerTests } from './worker.mjs';

const [site, shots] = process.argv.slice(2);
mkdirSync(shots, { recursive: true });

const kMenuBar = [239, 239, 239]; // Fusion's window colour, of the menu bar and the boxes
const kBlack = [0, 0, 0];
const kRed = [255, 0, 0];
const kGreen = [0, 255, 0];
const kYellow = [255, 255, 0];
const kDoubleClickGapMs = 700; // longer than Qt's double-click interval: two clicks, two attempts
const kMemoryMs = 5000;        // level 3 shows its sample this long after its box

const server = await serve(site);
const browser = await launch();
const results = [];

// A test that needs what only Chromium gives (its DevTools protocol: the
// accessibility tree, touch emulation, the manifest's check, requests held
// back) says why in chromiumOnly; one that needs what Puppeteer gives and
// WebDriver does not (a script run before the page's own, a browser
// offline, headers set) says why in notInWebKit. Elsewhere it is listed as
// not run, with its reason.
async function test(name, body, { chromiumOnly, notInWebKit } = {}) {
  const reason = (kEngine !== 'chromium' && chromiumOnly) || (kEngine === 'webkit' && notInWebKit);
  if (reason) {
    results.push({ name, skipped: reason });
    return;
  }
  const started = Date.now();
  const errorsBefore = pageErrors.length;
  try {
    await body();
    assert.deepEqual(pageErrors.slice(errorsBefore), [], 'no uncaught error on a page');
    results.push({ name, passed: true, seconds: (Date.now() - started) / 1000 });
  } catch (error) {
    results.push({ name, passed: false, seconds: (Date.now() - started) / 1000, error: error.message });
  }
}

const url = (file) => new URL(file, server.address).href;


// A message box is open when the middle of the page, right of every
// control of the exercises, has the box's colour instead of white.
const kBoxProbe = [540, 360, 60, 40];
function boxOpen(shot) {
  return shot.count(kMenuBar, ...kBoxProbe) > (kBoxProbe[2] * kBoxProbe[3]) / 2;
}

// The sample shows while its colour differs from the large frame's.
function sampleShown(shot, places) {
  return String(shot.at(...places.sample)) !== String(shot.at(...places.frame));
}

// The score box, as pixels; blank while hidden.
const scoreArea = (shot, places) => shot.area(...places.score);

await test('the front page opens both programs, with their icons', async () => {
  const page = await browser.newPage();
  await page.goto(url('index.html'));
  const links = await page.$$eval('nav.programes a', (all) => all.map((a) => [a.getAttribute('href'), a.textContent]));
  assert.deepEqual(links.map(([href]) => href), ['prismaria2.html', 'tintquiz2.html']);
  assert.match(links[0][1], /Prismaria 2/);
  assert.match(links[1][1], /Mescla additiva de colors/);
  const icons = await page.$$eval('nav.programes img', (all) => all.map((img) => img.complete && img.naturalWidth > 0));
  assert.deepEqual(icons, [true, true]);
  await page.close();
});

for (const [file, title] of [['prismaria2.html', 'Prismaria 2'], ['tintquiz2.html', 'Mescla additiva de colors']]) {
  await test(`${file}: a loading screen, then the window fills the page under its title`, async () => {
    // The program's code held back: the loading screen stays until it comes.
    const page = await browser.newPage();
    await page.setBypassServiceWorker(true); // from the server, not from the site kept for use offline
    await page.setRequestInterception(true);
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    page.on('request', async (request) => {
      if (request.url().endsWith('.wasm'))
        await held;
      request.continue();
    });
    await page.goto(url(file), { waitUntil: 'load' });
    assert.equal(await page.title(), title);
    const loading = () => page.$eval('#carrega', (element) => ({
      shown: !element.hidden, line: element.querySelector('p').textContent,
      icon: element.querySelector('img').complete && element.querySelector('img').naturalWidth > 0,
      progress: element.querySelector('progress').value,
    }));
    const before = await loading();
    assert.ok(before.shown && before.icon, 'the loading screen shows, with the icon');
    assert.match(before.line, new RegExp(`S'està carregant ${title}`));
    assert.equal(before.progress, 0);
    release();
    await page.waitForFunction(() => !document.getElementById('pantalla').hidden, { timeout: 120000 });
    const after = await loading();
    assert.ok(!after.shown, 'the loading screen goes when the program starts');
    assert.equal(after.progress, 1, 'the progress bar reached its end');
    await page.close();
    const program = await openProgram(browser, url(file));
    const shot = await pixels(program);
    const menu = menuBarHeight(shot);
    assert.ok(menu > 10 && menu < 40, `a menu bar at the top, ${menu} pixels high`);
    // No title bar of Qt's own: the menu bar starts at the page's top.
    assert.deepEqual(shot.at(shot.width - 3, 0), kMenuBar);
    assert.ok(await program.$eval('#carrega', (element) => element.hidden), 'the loading screen is gone');
    await program.screenshot({ path: join(shots, file.replace('.html', '.png')) });
    await program.close();
  }, { chromiumOnly: "holds the program's code back with Chromium's request interception" });
}

// The pages say what is missing, in the page's own words, when a browser
// has no WebAssembly: nothing else is needed (without WebGL, Qt draws
// through the canvas's 2D context).
await test('tintquiz2.html in a browser without WebAssembly: the page says it needs WebAssembly', async () => {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await page.goto(url('tintquiz2.html'));
  await page.waitForFunction(() => document.getElementById('estat').textContent.startsWith("No s'ha pogut"),
                             { timeout: 30000 });
  assert.equal(await page.$eval('#estat', (line) => line.textContent),
               "No s'ha pogut obrir Mescla additiva de colors: cal un navegador recent, amb WebAssembly. "
               + '(Error: WebAssembly is not supported)');
  assert.ok(await page.$eval('#pantalla', (canvas) => canvas.hidden), 'no canvas shown');
  await page.close();
}, { notInWebKit: "takes WebAssembly away with a script run before the page's own" });

await test('prismaria2.html: a page smaller than the bench scrolls instead of squeezing it', async () => {
  const page = await openProgram(browser, url('prismaria2.html'));
  const menu = menuBarHeight(await pixels(page));
  await page.setViewport({ width: 600, height: 400 });
  await settle(page);
  const size = await page.evaluate(() => ({
    canvas: [document.getElementById('pantalla').clientWidth, document.getElementById('pantalla').clientHeight],
    scrolls: document.documentElement.scrollWidth > innerWidth && document.documentElement.scrollHeight > innerHeight,
  }));
  assert.deepEqual(size.canvas, [867, 618 + menu], 'the canvas keeps the designed size and the menu bar');
  assert.ok(size.scrolls, 'the page scrolls');
  await page.close();
});

await test('prismaria2.html: "R" draws the red ray, and lights and a filter change it', async () => {
  const page = await openProgram(browser, url('prismaria2.html'));
  const places = benchPlaces(menuBarHeight(await pixels(page)));
  const steps = [
    { click: 'lightRed', before: kRed, after: kRed },
    { click: 'lightGreen', before: kYellow, after: kYellow },
    { click: 'filterCyan', before: kYellow, after: kGreen }, // cyan stops red
    { click: 'filterYellow', before: kYellow, after: kGreen },
    { click: 'filterGreen', before: kYellow, after: kGreen },
  ];
  let shot = await pixels(page);
  assert.deepEqual(shot.at(...places.rayAfterFilters), kBlack, 'no ray before a light');
  for (const step of steps) {
    await click(page, places[step.click]);
    shot = await pixels(page);
    assert.deepEqual(shot.at(...places.rayBeforeFilters), step.before, `before the filters after ${step.click}`);
    assert.deepEqual(shot.at(...places.rayAfterFilters), step.after, `after the filters after ${step.click}`);
  }
  await page.screenshot({ path: join(shots, 'prismaria2-ray.png') });
  await page.close();
});

// Opens the exercises (on a touch screen with touch; or takes a PAGE
// already open), takes the finest difficulty ("Difícil", the last item of
// "Dificultat"), whose targets take any of 256 values a component, and,
// unless told not to, raises red by one arrow step (85, which "Difícil"
// keeps): the large frame is then (85, 0, 0), a colour a level's sample all
// but never has, so that the sample shows against it.
async function openExercises({ touch = false, raiseRed = true, page = undefined } = {}) {
  page ??= await openProgram(browser, url('tintquiz2.html'), { touch });
  const places = exercisePlaces(menuBarHeight(await pixels(page)));
  await click(page, [kViewport.width - 50, kViewport.height - 50]); // the keys go to the window
  await press(page, 'Alt+d', 'ArrowUp', 'Enter');
  if (raiseRed) {
    await click(page, places.redMore);
    assert.deepEqual((await pixels(page)).at(...places.frame), [85, 0, 0], 'red 85 in the large frame');
  }
  return { page, places };
}

await test('tintquiz2.html: level 1 scores only after its box is closed', async () => {
  const { page, places } = await openExercises();
  const blank = scoreArea(await pixels(page), places);
  await press(page, 'Alt+e', '1');
  let shot = await pixels(page);
  assert.ok(boxOpen(shot), "level 1's box opens");
  assert.ok(sampleShown(shot, places), 'the sample shows');
  await page.screenshot({ path: join(shots, 'tintquiz2-level1-box.png') });
  await click(page, places.sample); // the box holds the window
  await sleep(kDoubleClickGapMs);
  assert.equal(scoreArea(await pixels(page), places), blank, 'no score while the box is open');
  await press(page, 'Enter');
  shot = await pixels(page);
  assert.ok(!boxOpen(shot), 'the box closes');
  assert.equal(scoreArea(shot, places), blank, 'no score before an answer');
  await click(page, places.sample);
  shot = await pixels(page);
  assert.notEqual(scoreArea(shot, places), blank, 'a click on the sample shows the score');
  await page.screenshot({ path: join(shots, 'tintquiz2-level1-score.png') });
  await page.close();
});

await test('tintquiz2.html: after a box closed from the keyboard, the keyboard still reaches the window', async () => {
  const { page } = await openExercises();
  await press(page, 'Alt+e', '1', 'Enter');
  assert.ok(!boxOpen(await pixels(page)), "level 1's box closes with Return");
  await press(page, 'Alt+e', '2');
  assert.ok(boxOpen(await pixels(page)), "Alt+E and 2 open level 2's box");
  await page.close();
});

await test('tintquiz2.html: the fourth attempt warns first, and is scored once its box is closed', async () => {
  const { page, places } = await openExercises();
  await press(page, 'Alt+e', '1', 'Enter');
  for (let attempt = 1; attempt <= 3; ++attempt) {
    await click(page, places.sample);
    await sleep(kDoubleClickGapMs);
  }
  let shot = await pixels(page);
  assert.ok(!boxOpen(shot), 'three attempts, no warning');
  const third = scoreArea(shot, places);
  await click(page, places.redMore); // red 170: the fourth answer scores 85 points apart from the third
  await click(page, places.sample);
  shot = await pixels(page);
  assert.ok(boxOpen(shot), 'the fourth attempt opens the warning');
  assert.equal(scoreArea(shot, places), third, 'the fourth answer waits for the box');
  await page.screenshot({ path: join(shots, 'tintquiz2-warning-box.png') });
  await press(page, 'Enter');
  shot = await pixels(page);
  assert.ok(!boxOpen(shot), 'the warning closes');
  assert.notEqual(scoreArea(shot, places), third, 'then the fourth answer is scored');
  await page.close();
});

await test("tintquiz2.html: level 3's sample stays while its box is open and goes 5 s after it closes", async () => {
  const { page, places } = await openExercises();
  await press(page, 'Alt+e', '3');
  assert.ok(boxOpen(await pixels(page)), "level 3's box opens");
  await sleep(6000);
  let shot = await pixels(page);
  assert.ok(boxOpen(shot) && sampleShown(shot, places), 'the sample still shows 6 s later, the box open');
  await press(page, 'Enter');
  const closed = Date.now();
  await sleep(kMemoryMs - 1000 - (Date.now() - closed));
  shot = await pixels(page);
  assert.ok(Date.now() - closed < kMemoryMs, 'looked before the 5 s were over');
  assert.ok(sampleShown(shot, places), 'the sample shows 4 s after the box closed');
  await sleep(kMemoryMs + 1000 - (Date.now() - closed));
  assert.ok(!sampleShown(await pixels(page), places), 'the sample is gone 6 s after the box closed');
  await page.close();
});

// The icon in the title bar of an open message box, which Qt draws itself
// in the browser: the square at the left end of the bar, as the colours of
// its pixels.
const kTitleBar = [48, 140, 198]; // the bar of the box that has the keyboard
function titleBarIcon(shot) {
  let [left, top, bottom] = [shot.width, shot.height, -1];
  for (let y = 0; y < shot.height; ++y)
    for (let x = 0; x < shot.width; ++x)
      if (String(shot.at(x, y)) === String(kTitleBar))
        [left, top, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(bottom, y)];
  assert.ok(bottom > top, 'a title bar');
  const side = bottom - top + 1;
  const colours = [];
  for (let y = top; y <= bottom; ++y)
    for (let x = left; x < left + side; ++x)
      colours.push(shot.at(x, y));
  return colours;
}

// Qt's logo, drawn when a window has no icon, is green (#65af36 and its
// shades, and white) on the bar; both programs' icons are black squares
// with red light in them, which it has not.
function assertProgramIcon(colours, what) {
  const near = ([r, g, b], [R, G, B], by) => Math.abs(r - R) <= by && Math.abs(g - G) <= by && Math.abs(b - B) <= by;
  assert.equal(colours.filter((colour) => near(colour, [101, 175, 54], 40)).length, 0, `${what}: no Qt green`);
  assert.ok(colours.filter((colour) => near(colour, [0, 0, 0], 10)).length > colours.length / 8,
            `${what}: the icon's black`);
  assert.ok(colours.some(([r, g, b]) => r > 150 && g < 60 && b < 60), `${what}: the icon's red`);
}

await test("the message boxes' title bars show the program's icon, not Qt's logo", async () => {
  const { page } = await openExercises();
  await press(page, 'Alt+e', '1');
  let shot = await pixels(page);
  assert.ok(boxOpen(shot), "level 1's box opens");
  assertProgramIcon(titleBarIcon(shot), "the exercises' box");
  await page.close();
  const bench = await openProgram(browser, url('prismaria2.html'));
  await click(bench, [kViewport.width - 50, kViewport.height - 50]); // the keys go to the window
  await press(bench, 'Alt+i', 'Enter'); // "Informació", "Sobre aquest programa"
  shot = await pixels(bench);
  assertProgramIcon(titleBarIcon(shot), "the bench's box");
  await bench.screenshot({ path: join(shots, 'prismaria2-box.png') });
  await bench.close();
});

await touchTests({ test, browser, url, openExercises, boxOpen });
await offlineTests({ test, browser, url, site, boxOpen });
await screenReaderTests({ browser, url, test });
await languageTests({ test, browser, url, shots });
await viewTests({ test, browser, url });
await workerTests({ test });

await browser.close();
server.stop();

for (const result of results) {
  if (result.skipped) {
    console.log(`skip  ${result.name}: ${result.skipped}`);
    continue;
  }
  console.log(`${result.passed ? 'ok  ' : 'FAIL'}  ${result.name} (${result.seconds.toFixed(1)} s)`);
  if (!result.passed)
    console.log(`      ${result.error.split('\n').join('\n      ')}`);
}
const skipped = results.filter((result) => result.skipped).length;
const failed = results.filter((result) => !result.skipped && !result.passed).length;
console.log(`${kRunName}: ${results.length - skipped - failed} passed, ${failed} failed, ${skipped} not run here; `
            + `screenshots in ${shots}`);
process.exit(failed ? 1 : 0);
