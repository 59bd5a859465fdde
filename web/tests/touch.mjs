// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser tests on a touch screen, in Chromium's emulation of one (run
// from run-tests.mjs): a tap is one click and nothing more, a finger's drag
// moves a bar's thumb as the mouse does, a double tap on the sample is one
// answer as a double-click is, and the page under the program neither
// zooms, scrolls, selects text nor opens a menu of the browser's.
import assert from 'node:assert/strict';
import { openProgram, pixels, settle, sleep, menuBarHeight } from './chromium.mjs';
import { benchPlaces } from './places.mjs';

const kWhite = [255, 255, 255];
const kBlack = [0, 0, 0];
const kDoubleClickGapMs = 700; // longer than Qt's double-click interval
const kDoubleTapMs = 120;      // between a double tap's two taps, well within it
const kHoldMs = 1500;          // a finger held: longer than any browser's long press
const kDragPixels = 150;       // a thumb's drag along its bar, well within the bar
const kDragSteps = 10;
const kPinchScale = 2;
const kBelowRay = 150;         // pixels below the straight ray: black bench

async function tap(page, [x, y]) {
  await page.touchscreen.tap(x, y);
  await settle(page);
}

async function doubleTap(page, place) {
  await tap(page, place);
  await sleep(kDoubleTapMs);
  await tap(page, place);
}

async function hold(page, [x, y]) {
  const finger = await page.touchscreen.touchStart(x, y);
  await sleep(kHoldMs);
  await finger.end();
  await settle(page);
}

// A drag in steps, by the mouse or by a finger.
async function drag(page, [x, y], dx, { touch }) {
  const at = (step) => x + (dx * step) / kDragSteps;
  if (touch) {
    const finger = await page.touchscreen.touchStart(x, y);
    for (let step = 1; step <= kDragSteps; ++step)
      await finger.move(at(step), y);
    await finger.end();
  } else {
    await page.mouse.move(x, y);
    await page.mouse.down();
    for (let step = 1; step <= kDragSteps; ++step)
      await page.mouse.move(at(step), y);
    await page.mouse.up();
  }
  await settle(page);
}

// What the browser did with the page under the program: its zoom and
// scrolling, the text selected, and the menus (contextmenu events) it was
// left free to open, counted from the moment this is first asked.
async function pageState(page) {
  return page.evaluate(() => {
    if (!window.menusLeftOpen) {
      window.menusLeftOpen = 0;
      addEventListener('contextmenu', (event) => { window.menusLeftOpen += event.defaultPrevented ? 0 : 1; });
    }
    return { zoom: visualViewport.scale, scrolled: [scrollX, scrollY],
             selected: getSelection().toString(), menusLeftOpen: window.menusLeftOpen };
  });
}

export async function touchTests({ test: run, browser, url, openExercises, boxOpen }) {
  const test = (name, body) => run(name, body, { chromiumOnly: "needs Chromium's emulation of a touch screen" });
  await test('tintquiz2.html, touch: one tap on a scroll bar\'s arrow moves the bar one step', async () => {
    const { page, places } = await openExercises({ touch: true, raiseRed: false });
    await tap(page, places.redMore);
    assert.deepEqual((await pixels(page)).at(...places.frame), [85, 0, 0], 'one step: red 85');
    await sleep(kDoubleClickGapMs);
    await tap(page, places.redMore);
    assert.deepEqual((await pixels(page)).at(...places.frame), [170, 0, 0], 'a second tap, a second step');
    await page.close();
  });

  await test('prismaria2.html, touch: one tap on "Llum Blanca" turns the white light on', async () => {
    const page = await openProgram(browser, url('prismaria2.html'), { touch: true });
    const places = benchPlaces(menuBarHeight(await pixels(page)));
    await tap(page, places.lightWhite);
    const shot = await pixels(page);
    assert.deepEqual(shot.at(...places.rayBeforeFilters), kWhite, 'the white ray');
    assert.deepEqual(shot.at(...places.rayAfterFilters), kWhite, 'the white ray, on to the eye');
    await page.close();
  });

  await test('tintquiz2.html, touch: a finger\'s drag on a bar\'s thumb moves it as the mouse\'s does', async () => {
    const reds = [];
    for (const touch of [false, true]) {
      const page = await openProgram(browser, url('tintquiz2.html'), { touch });
      const { places } = await openExercises({ page, raiseRed: false });
      assert.deepEqual((await pixels(page)).at(...places.frame), kBlack, 'red 0 before the drag');
      await drag(page, places.redThumb, kDragPixels, { touch });
      reds.push((await pixels(page)).at(...places.frame));
      await page.close();
    }
    assert.ok(reds[0][0] > 0, `the mouse's drag raised red, to ${reds[0][0]}`);
    assert.deepEqual(reds[1], reds[0], 'the finger\'s drag moved the bar as far');
  });

  await test('tintquiz2.html, touch: a double tap on the sample is one answer, as a double-click is', async () => {
    for (const touch of [false, true]) {
      const how = touch ? 'double tap' : 'double-click';
      const { page, places } = await openExercises({ touch });
      await page.keyboard.down('Alt');
      await page.keyboard.press('e');
      await page.keyboard.up('Alt');
      await page.keyboard.press('1');
      await settle(page);
      await page.keyboard.press('Enter');
      await settle(page);
      assert.ok(!boxOpen(await pixels(page)), "level 1's box closed");
      for (let attempt = 1; attempt <= 3; ++attempt) {
        if (touch)
          await doubleTap(page, places.sample);
        else
          await page.mouse.click(...places.sample, { clickCount: 2 });
        await sleep(kDoubleClickGapMs);
        assert.ok(!boxOpen(await pixels(page)), `${how} ${attempt}, attempt ${attempt}: no warning yet`);
      }
      if (touch)
        await tap(page, places.sample);
      else
        await page.mouse.click(...places.sample);
      await settle(page);
      assert.ok(boxOpen(await pixels(page)), `the fourth attempt after three ${how}s warns`);
      await page.close();
    }
  });

  await test('prismaria2.html, touch: taps, a double tap, a held finger and a pinch neither zoom, scroll, '
             + 'select nor open a menu', async () => {
    const page = await openProgram(browser, url('prismaria2.html'), { touch: true });
    const places = benchPlaces(menuBarHeight(await pixels(page)));
    const styles = await page.evaluate(() => {
      const canvas = getComputedStyle(document.getElementById('pantalla'));
      const body = getComputedStyle(document.body);
      return { touchAction: canvas.touchAction, userSelect: body.userSelect || body.webkitUserSelect,
               callout: body.webkitTouchCallout ?? 'none', // only Safari knows it
               overscroll: getComputedStyle(document.documentElement).overscrollBehaviorY };
    });
    assert.deepEqual(styles, { touchAction: 'none', userSelect: 'none', callout: 'none', overscroll: 'none' });
    const before = await pageState(page);
    assert.deepEqual(before, { zoom: 1, scrolled: [0, 0], selected: '', menusLeftOpen: 0 });
    // The black of the bench below the ray, away from every control.
    const background = [places.rayAfterFilters[0], places.rayAfterFilters[1] + kBelowRay];
    await doubleTap(page, background);
    await sleep(kDoubleClickGapMs);
    await hold(page, background);
    await hold(page, places.lightRed);
    // The held finger was one press of "R": its red light is on.
    assert.deepEqual((await pixels(page)).at(...places.rayBeforeFilters), [255, 0, 0], 'the red ray');
    // A pinch zooms the program (view.mjs), not the page.
    const session = await page.createCDPSession();
    await session.send('Input.synthesizePinchGesture', { x: background[0], y: background[1],
                                                         scaleFactor: kPinchScale, gestureSourceType: 'touch' });
    await session.detach();
    await settle(page);
    assert.deepEqual(await pageState(page), before, 'the page as it was');
    const menu = await page.evaluate(() => document.getElementById('pantalla').dispatchEvent(
      new MouseEvent('contextmenu', { bubbles: true, cancelable: true })));
    assert.equal(menu, false, 'a menu asked for on the program is refused');
    await page.close();
  });
}
