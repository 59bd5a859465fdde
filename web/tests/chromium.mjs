// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests, screenshots and benchmark share: a server of the
// site on 127.0.0.1, the browser under test (Debian's Chromium or Firefox
// ESR driven by Puppeteer, or WebKitGTK's MiniBrowser over WebDriver), and
// the page's pixels read back from screenshots.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createInterface } from 'node:readline';
import puppeteer from 'puppeteer-core';
import { PNG } from 'pngjs';
import { launchWebKit } from './webdriver.mjs';

const kChromiumFlags = ['--no-first-run', '--no-default-browser-check', '--disable-extensions'];
// WebGL in software, for a machine without a GPU.
const kSwiftShaderFlags = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
export const kViewport = { width: 1024, height: 768 };
const kLoadTimeoutMs = 120000;

// Serves FOLDER with web/serve.py on PORT, by default a free one, with
// serve.py's OPTIONS ('--clean-addresses', '--wasm-type', TYPE); resolves
// to its address and a function that stops it, which resolves once it has
// stopped.
export async function serve(folder, port = 0, options = []) {
  const server = spawn('python3', [process.env.SERVER, folder, String(port), ...options],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = createInterface({ input: server.stdout });
  const [address] = await once(lines, 'line');
  const stopped = once(server, 'exit');
  return { address, port: Number(new URL(address).port), stop: () => { server.kill(); return stopped; } };
}

// Chromium headless with WebGL in software, or, with no WebGL, as a pupil's
// Chromium starts on a machine without a usable GPU: in a window on the
// display DISPLAY names, with no flags.
function launchChromium() {
  const rootArgs = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: kWebGL,
    args: [...kChromiumFlags, ...(kWebGL ? kSwiftShaderFlags : []), ...rootArgs],
    defaultViewport: kViewport,
  });
}

function launchFirefox() {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: !process.env.DISPLAY,
    defaultViewport: kViewport,
    // No questions of a first start.
    extraPrefsFirefox: { 'browser.shell.checkDefaultBrowser': false, 'datareporting.policy.dataSubmissionEnabled': false },
  });
}

// Every uncaught error of any page the browser opens, as "page: message";
// a test fails when one is added while it runs.
export const pageErrors = [];

// The browser engine under test: ENGINE=chromium (Debian's Chromium),
// ENGINE=firefox (Debian's Firefox ESR over WebDriver BiDi; in a window on
// the display DISPLAY names, where it has WebGL, or headless, where it has
// none) or ENGINE=webkit (WebKitGTK's MiniBrowser on DISPLAY, over
// WebDriver). WEBGL=none says the browser is started as one without WebGL,
// so that Qt draws through the canvas's 2D context: each page checks it.
export const kEngine = process.env.ENGINE || 'chromium';
export const kWebGL = process.env.WEBGL !== 'none';
// The run's name in summaries: the engine, and "-no-webgl" without WebGL.
export const kRunName = `${kEngine}${kWebGL ? '' : '-no-webgl'}`;

export async function launch() {
  if (kEngine === 'webkit')
    return launchWebKit({ viewport: kViewport, pageErrors });
  const browser = kEngine === 'firefox' ? await launchFirefox() : await launchChromium();
  browser.on('targetcreated', async (target) => {
    const page = await target.page();
    page?.on('pageerror', (error) => pageErrors.push(`${page.url()}: ${error.message}`));
  });
  return browser;
}

// Opens a program's page and waits until Qt has drawn its window: the
// canvas shown and its first draw made, through WebGL or, in a run without
// WebGL, through the canvas's 2D context (the page fails otherwise). With
// touch, the page is on a touch screen (Chromium's emulation of one), as on
// a tablet. beforeLoad, if given, gets the page before it starts loading.
export async function openProgram(browser, url, { touch = false, beforeLoad } = {}) {
  const page = await browser.newPage();
  if (touch)
    await page.setViewport({ ...kViewport, hasTouch: true });
  // (WebDriver runs no script before a page's own: in WebKit the canvas
  // shown with a context stands for the first draw.)
  if (kEngine !== 'webkit')
    await page.evaluateOnNewDocument(recordFirstDraw);
  await beforeLoad?.(page);
  await page.goto(url);
  await drawn(page);
  return page;
}

// Waits until a program's page, loaded or reloaded, has drawn its window,
// and checks how.
export async function drawn(page) {
  const shown = kEngine === 'webkit' ? () => !document.getElementById('pantalla').hidden
    : () => window.firstDrawMs !== undefined && !document.getElementById('pantalla').hidden;
  await page.waitForFunction(shown, { timeout: kLoadTimeoutMs, polling: 50 });
  await settle(page);
  if (kEngine === 'webkit')
    await sleep(kWebKitFirstFrameMs);
  const drawing = await page.evaluate(drawnWith);
  if (drawing !== (kWebGL ? 'webgl' : '2d'))
    throw new Error(`${await page.url()} is drawn with ${drawing}, not ${kWebGL ? 'WebGL' : "the canvas's 2D context"}`);
}

// In WebKit, how long after the canvas shows its first frame is surely
// drawn, at the window's size: asking the canvas how it is drawn before
// would give it a context.
const kWebKitFirstFrameMs = 1500;

// Runs in the page before its scripts: notes when the first draw is made,
// the moment Qt's compositor first puts a window on the canvas: a WebGL draw
// call, or the image put on the canvas through its 2D context. And after
// each press of a pointer, how long until the first frame drawn after it
// is done (redrawMs): a frame's draw calls are made in one go, and a
// microtask queued at its first runs once they are all made.
function recordFirstDraw() {
  let pressMs;
  window.addEventListener('pointerdown', () => {
    pressMs = performance.now();
    window.redrawMs = undefined;
  }, true);
  const note = (api, names) => {
    for (const name of names) {
      const draw = api.prototype[name];
      api.prototype[name] = function (...args) {
        if (window.firstDrawMs === undefined)
          window.firstDrawMs = performance.now();
        if (pressMs !== undefined) {
          const pressedMs = pressMs;
          pressMs = undefined;
          queueMicrotask(() => { window.redrawMs = performance.now() - pressedMs; });
        }
        return draw.apply(this, args);
      };
    }
  };
  for (const api of [window.WebGLRenderingContext, window.WebGL2RenderingContext].filter(Boolean))
    note(api, ['drawArrays', 'drawElements']);
  note(window.CanvasRenderingContext2D, ['putImageData']);
}

// Runs in a drawn page: how Qt draws on the canvas, 'webgl' or '2d'. Once a
// canvas has one kind of context, asking it for the other gives null.
function drawnWith() {
  return document.getElementById('pantalla').getContext('2d') ? '2d' : 'webgl';
}

// Two animation frames: whatever Qt was asked to draw is on the canvas.
export async function settle(page) {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The page's pixels, as shown.
export async function pixels(page) {
  await settle(page);
  const png = PNG.sync.read(Buffer.from(await page.screenshot({ type: 'png' })));
  return {
    width: png.width,
    height: png.height,
    at(x, y) {
      const i = (png.width * Math.round(y) + Math.round(x)) * 4;
      return [png.data[i], png.data[i + 1], png.data[i + 2]];
    },
    // The pixels of a rectangle, as one string to compare.
    area(x, y, width, height) {
      const rows = [];
      for (let row = y; row < y + height; ++row)
        rows.push(png.data.subarray((png.width * row + x) * 4, (png.width * row + x + width) * 4).toString('hex'));
      return rows.join('');
    },
    // How many pixels of the rectangle have exactly this colour.
    count(colour, x, y, width, height) {
      let n = 0;
      for (let row = y; row < y + height; ++row)
        for (let column = x; column < x + width; ++column) {
          const [r, g, b] = this.at(column, row);
          n += r === colour[0] && g === colour[1] && b === colour[2] ? 1 : 0;
        }
      return n;
    },
  };
}

const kMenuBar = [239, 239, 239];     // Fusion's window colour, of the menu bar and the boxes
const kMenuBarLine = [214, 214, 214]; // the line beneath the menu bar

// The menu bar's height, its line included: the rows from the top, on the
// right where it has no menu, down to where the window's drawing starts.
export function menuBarHeight(shot) {
  const same = (row, colour) => String(shot.at(shot.width - 3, row)) === String(colour);
  let row = 0;
  while (row < shot.height && same(row, kMenuBar))
    ++row;
  return same(row, kMenuBarLine) ? row + 1 : row;
}

// A score as the score box shows it (a blank before a score that is not
// negative, a minus sign before one that is), and as a screen reader says
// it, trimmed.
export const kShownScore = /^[ -]\d+ punts$/;
export const kSaidScore = /^-?\d+ punts$/;

// Waits until the score box's element holds a score (the page's elements
// follow the program a moment after its handler has run).
export async function scoreShown(page) {
  await page.waitForFunction(() => document.querySelector('[data-name="txtpunts"]')?.textContent,
                             { timeout: 5000 }).catch(() => {});
}

export async function click(page, [x, y]) {
  await page.mouse.click(x, y);
  await settle(page);
}

export async function press(page, ...keys) {
  for (const key of keys) {
    if (key.startsWith('Alt+')) {
      await page.keyboard.down('Alt');
      await page.keyboard.press(key.slice(4));
      await page.keyboard.up('Alt');
    } else {
      await page.keyboard.press(key);
    }
    await settle(page);
  }
}
