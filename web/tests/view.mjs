// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// What every pupil sees, in the browser (run from run-tests.mjs): the zoom
// from the page's address, the menu and a pinch, with clicks landing where
// the controls show; the colours in words on the page; the browser's own
// zoom keys left to the browser; and the focus ring at every stop of both
// Tab chains, its contrast read back from the page's pixels.
import assert from 'node:assert/strict';
import { openProgram, pixels, click, press, settle, sleep, menuBarHeight, scoreShown, kShownScore } from './chromium.mjs';
import { benchPlaces, exercisePlaces } from './places.mjs';

const kMenuBar = [239, 239, 239];
const kLeastContrast = 3; // WCAG's non-text contrast
const kRingWidth = 4;     // pixels at 100 %: halo, a core of 2, halo
const kMostStops = 40;
// A page as large as either window at 200 %, so that nothing scrolls.
const kLargePage = { width: 1760, height: 1300 };

// The rows at the top of the page in the menu bar's colour.
function menuRows(shot) {
  let row = 0;
  while (row < shot.height && String(shot.at(shot.width - 3, row)) === String(kMenuBar))
    ++row;
  return row;
}

// What the page says of a control (its element's label or text).
const said = (page, control) => page.$eval(`[data-name="${control}"]`,
  (element) => element.getAttribute('aria-label') ?? element.textContent).catch(() => null);

function luminance([r, g, b]) {
  const linear = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
const contrast = (a, b) => {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
};

// The ring as the pixels that change when a click elsewhere hides it: its
// bounding box, and, across the middle of its left side, the core (the
// first run of one colour at least 2 pixels wide at 100 %, past what lies
// outside) with the colours on either side of it.
function ringBetween(withRing, without, scale) {
  let left = Infinity, top = Infinity, right = -1, bottom = -1;
  for (let y = 0; y < withRing.height; ++y)
    for (let x = 0; x < withRing.width; ++x)
      if (String(withRing.at(x, y)) !== String(without.at(x, y))) {
        left = Math.min(left, x); right = Math.max(right, x);
        top = Math.min(top, y); bottom = Math.max(bottom, y);
      }
  if (right < 0)
    return null;
  const middle = Math.round((top + bottom) / 2);
  const runs = [];
  for (let x = left - 1; x <= left + kRingWidth * scale + 1; ++x) {
    const colour = withRing.at(x, middle);
    if (runs.length && String(runs.at(-1).colour) === String(colour))
      ++runs.at(-1).length;
    else
      runs.push({ colour, length: 1 });
  }
  const at = runs.findIndex((run, index) => index > 0 && index < runs.length - 1 && run.length >= 2 * scale);
  if (at < 0)
    return { box: [left, top, right - left + 1, bottom - top + 1], coreWidth: 0 };
  return { box: [left, top, right - left + 1, bottom - top + 1], outerHalo: runs[at - 1].colour,
           core: runs[at].colour, coreWidth: runs[at].length, innerHalo: runs[at + 1].colour };
}

export async function viewTests({ test, browser, url }) {
  await test('tintquiz2.html?zoom=200&words=1: twice the size, the words on the page, a click landing on the '
             + 'sample', async () => {
    const plain = await openProgram(browser, url('tintquiz2.html'));
    const normalShot = await pixels(plain);
    await plain.close();
    const page = await openProgram(browser, url('tintquiz2.html?zoom=200&words=1'),
                                   { beforeLoad: (p) => p.setViewport(kLargePage) });
    const shot = await pixels(page);
    assert.ok(Math.abs(menuRows(shot) - 2 * menuRows(normalShot)) <= 1, 'the menu bar twice as high, to a pixel');
    assert.equal(await said(page, 'words:Finestra'), 'mescla negra (0, 0, 0)');
    await press(page, 'Alt+E', '1');
    await sleep(300);
    await press(page, 'Enter');
    await sleep(300);
    assert.match(await said(page, 'words:mostra'), /^mostra .+ \(\d+, \d+, \d+\)$/, "the sample's words");
    // The sample where it shows at 200 %: twice its place at 100 %.
    const [x, y] = exercisePlaces(menuBarHeight(normalShot)).sample;
    await click(page, [2 * x, 2 * y]);
    await scoreShown(page);
    assert.match(await page.$eval('[data-name="txtpunts"]', (box) => box.textContent), kShownScore,
                 'the click on the sample was scored');
    await page.close();
  });

  await test('tintquiz2.html?zoom=175: a size the program does not zoom to is left alone', async () => {
    const plain = await openProgram(browser, url('tintquiz2.html'));
    const normalRows = menuRows(await pixels(plain));
    await plain.close();
    const page = await openProgram(browser, url('tintquiz2.html?zoom=175'));
    assert.equal(menuRows(await pixels(page)), normalRows);
    assert.equal(await said(page, 'words:Finestra'), null, 'no words without words=1');
    await page.close();
  });

  await test("tintquiz2.html: Ctrl with +, - and 0 are left to the browser's zoom; the menu zooms the program",
    async () => {
      const page = await openProgram(browser, url('tintquiz2.html'));
      const normalRows = menuRows(await pixels(page));
      await page.evaluate(() => {
        window.zoomKeys = [];
        window.addEventListener('keydown', (event) => {
          if (event.ctrlKey && event.key !== 'Control')
            window.zoomKeys.push(event.defaultPrevented);
        });
      });
      for (const key of ['Equal', 'Minus', 'Digit0', 'NumpadAdd']) {
        await page.keyboard.down('Control');
        await page.keyboard.press(key);
        await page.keyboard.up('Control');
      }
      await settle(page);
      assert.deepEqual(await page.evaluate(() => window.zoomKeys), [false, false, false, false],
                       'the keys go on to the browser');
      assert.equal(menuRows(await pixels(page)), normalRows, 'the program kept its size');
      await press(page, 'Alt+V', 'a');
      const rows = menuRows(await pixels(page));
      assert.ok(Math.abs(rows - normalRows * 1.25) <= 1, `the menu zoomed it to 125 %: ${rows} rows for ${normalRows}`);
      await page.close();
    });

  await test('prismaria2.html, touch: a pinch zooms the program, presses nothing, and the page stays as it was',
    async () => {
      const page = await openProgram(browser, url('prismaria2.html?words=1'), { touch: true });
      const normalShot = await pixels(page);
      const normalRows = menuRows(normalShot);
      const places = benchPlaces(menuBarHeight(normalShot));
      const session = await page.createCDPSession();
      // Starting on the light "R": a pinch is no press of it.
      await session.send('Input.synthesizePinchGesture', { x: places.lightRed[0], y: places.lightRed[1],
                                                           scaleFactor: 2, gestureSourceType: 'touch' });
      await session.detach();
      await sleep(300);
      const rows = menuRows(await pixels(page));
      assert.ok(rows >= 1.5 * normalRows, `zoomed in: a menu bar ${rows} rows high for ${normalRows}`);
      assert.equal(await said(page, 'words:Picture1'), 'no hi arriba llum (0, 0, 0)', 'no light switched on');
      const state = await page.evaluate(() => ({ zoom: window.visualViewport.scale,
                                                 scrolled: [window.scrollX, window.scrollY] }));
      assert.deepEqual(state, { zoom: 1, scrolled: [0, 0] }, 'the page itself neither zoomed nor scrolled');
      await page.close();
    }, { chromiumOnly: 'a pinch is a gesture of the touch screen Chromium emulates' });

  // A point of each window's client area, in its own pixels, away from every
  // control: the black of the bench, the white of the exercises.
  for (const { file, background } of [
    { file: 'prismaria2.html', background: [533, 540] },
    { file: 'tintquiz2.html', background: [700, 500] },
  ]) {
    for (const zoom of [100, 200]) {
      await test(`${file}?zoom=${zoom}: a ring of a core ${2 * zoom / 100} pixels wide at every stop of the Tab `
                 + 'chain, in a contrast of 3:1 or more with both its sides', async () => {
        const page = await openProgram(browser, url(`${file}?zoom=${zoom}`),
                                       { beforeLoad: (p) => p.setViewport(kLargePage) });
        const scale = zoom / 100;
        const where = [background[0] * scale, background[1] * scale + menuBarHeight(await pixels(page))];
        const faults = [];
        const seen = new Set();
        for (let stop = 0; stop < kMostStops; ++stop) {
          await press(page, 'Tab');
          const focused = await page.evaluate(() => document.activeElement?.dataset.name ?? '');
          if (seen.has(focused))
            break;
          seen.add(focused);
          const withRing = await pixels(page);
          await click(page, where); // a click hides the ring, and leaves the focus where it is
          const ring = ringBetween(withRing, await pixels(page), scale);
          if (!ring || !ring.coreWidth) {
            faults.push(`${focused}: no ring`);
            continue;
          }
          const [outward, inward] = [contrast(ring.core, ring.outerHalo), contrast(ring.core, ring.innerHalo)];
          if (outward < kLeastContrast || inward < kLeastContrast)
            faults.push(`${focused}: contrast ${outward.toFixed(2)} outwards, ${inward.toFixed(2)} inwards`);
          if (ring.coreWidth < 2 * zoom / 100)
            faults.push(`${focused}: a core ${ring.coreWidth} pixels wide`);
          if (ring.box[2] < kRingWidth * 2 || ring.box[3] < kRingWidth * 2)
            faults.push(`${focused}: a ring of ${ring.box[2]} x ${ring.box[3]} pixels`);
        }
        assert.ok(seen.size >= 4, `only ${seen.size} stops along the chain`);
        assert.deepEqual(faults, []);
        await page.close();
      });
    }
  }
}
