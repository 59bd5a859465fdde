// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// WebKit (Safari's engine) for the browser tests: Debian's WebKitWebDriver
// driving MiniBrowser over classic WebDriver, behind the few calls of
// Puppeteer's Browser and Page that the tests make. A driver holds one
// session, a MiniBrowser with a profile of its own: the browser is one, each
// browser context another, and their pages are windows of that session.
// What WebDriver cannot do (scripts run before a page's own, the DevTools
// protocol) is not offered: the tests that need it do not run here. A
// page's uncaught errors are collected from the moment it has loaded
// (WebDriver tells of none), and added to the run's list when it closes.
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createServer } from 'node:net';

const kDriver = process.env.WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const kMiniBrowser = process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const kPollMs = 50;
const kResizeMs = 5000; // for a page to follow its window's new size
const kBarsAtMost = 200; // pixels of MiniBrowser's own bars, on either side
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The keys Puppeteer names, as WebDriver's code points.
const kKeys = {
  Enter: '\uE007', Tab: '\uE004', Escape: '\uE00C', Backspace: '\uE003', Space: ' ',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  PageUp: '\uE00E', PageDown: '\uE00F', Home: '\uE011', End: '\uE010',
  Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Meta: '\uE03D',
  Equal: '=', Minus: '-', Digit0: '0', NumpadAdd: '\uE025',
};
const keyValue = (key) => kKeys[key] ?? key;
const kButtons = { left: 0, middle: 1, right: 2 };

const freePort = () => new Promise((done, failed) => {
  const server = createServer();
  server.on('error', failed);
  server.listen(0, '127.0.0.1', () => {
    const { port } = server.address();
    server.close(() => done(port));
  });
});

async function call(address, method, path, body) {
  const response = await fetch(`${address}${path}`, {
    method, headers: { 'Content-Type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok)
    throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
  return value;
}

// A function and its arguments as a WebDriver script: the function's source
// applied to the arguments, its promise awaited.
const asyncScript = (fn) => `const done = arguments[arguments.length - 1];
  Promise.resolve((${fn}).apply(null, Array.from(arguments).slice(0, -1)))
    .then((value) => done({ value, undefined: value === undefined }),
          (error) => done({ error: String(error && error.message || error) }));`;

// Runs in a loaded page: keeps its uncaught errors for the test to read.
function collectErrors() {
  if (window.uncaughtErrors)
    return;
  window.uncaughtErrors = [];
  window.addEventListener('error', (event) => window.uncaughtErrors.push(
    `${event.message} (${event.filename}:${event.lineno}:${event.colno})${event.error?.stack ? `\n${event.error.stack}` : ''}`));
  window.addEventListener('unhandledrejection', (event) => window.uncaughtErrors.push(
    `${event.reason}${event.reason?.stack ? `\n${event.reason.stack}` : ''}`));
}

class Page {
  constructor(session, handle, viewport, pageErrors) {
    this.session = session;
    this.handle = handle;
    this.viewport = viewport;
    this.pageErrors = pageErrors;
    this.mouse = {
      click: (x, y, { button = 'left', clickCount = 1 } = {}) => this.pointer([
        { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
        ...Array.from({ length: clickCount }, () => [{ type: 'pointerDown', button: kButtons[button] },
                                                     { type: 'pointerUp', button: kButtons[button] }]).flat(),
      ]),
      move: (x, y) => this.pointer([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' }]),
      down: ({ button = 'left' } = {}) => this.pointer([{ type: 'pointerDown', button: kButtons[button] }]),
      up: ({ button = 'left' } = {}) => this.pointer([{ type: 'pointerUp', button: kButtons[button] }]),
    };
    this.keyboard = {
      press: (key) => this.keys([{ type: 'keyDown', value: keyValue(key) }, { type: 'keyUp', value: keyValue(key) }]),
      down: (key) => this.keys([{ type: 'keyDown', value: keyValue(key) }]),
      up: (key) => this.keys([{ type: 'keyUp', value: keyValue(key) }]),
    };
  }

  send(method, path, body) { return this.session.send(this.handle, method, path, body); }
  pointer(actions) {
    return this.send('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse',
                                                       parameters: { pointerType: 'mouse' }, actions }] });
  }
  keys(actions) { return this.send('POST', '/actions', { actions: [{ type: 'key', id: 'keys', actions }] }); }

  async setViewport({ width, height }) {
    // The window is set so that its page, below MiniBrowser's own bars, has
    // the size: first to the size itself, then larger by what the bars
    // took, measured once the page has followed the first size (until then
    // it may still report its earlier size, or none).
    await this.send('POST', '/window/rect', { width, height });
    let inner = [0, 0];
    for (const deadline = Date.now() + kResizeMs; Date.now() < deadline; await sleep(kPollMs)) {
      inner = await this.evaluate(() => [window.innerWidth, window.innerHeight]);
      if (inner[0] <= width && inner[0] > width - kBarsAtMost && inner[1] <= height && inner[1] > height - kBarsAtMost)
        break;
    }
    const bars = [width - inner[0], height - inner[1]].map((taken) => (taken >= 0 && taken < kBarsAtMost ? taken : 0));
    await this.send('POST', '/window/rect', { width: width + bars[0], height: height + bars[1] });
  }

  // Resolves to the page's answer, whose status() is the HTTP status.
  async goto(url) {
    await this.send('POST', '/url', { url });
    return this.loaded();
  }
  async reload() {
    await this.keepErrors();
    await this.send('POST', '/refresh', {});
    return this.loaded();
  }
  async loaded() {
    this.address = await this.send('GET', '/url');
    await this.evaluate(collectErrors);
    // WebKit gives no navigation's status: the page is asked for again (its
    // status unknown when that fails, as offline).
    const status = await this.evaluate(() => performance.getEntriesByType('navigation')[0]?.responseStatus
      ?? fetch(location.href, { cache: 'no-store' }).then((response) => response.status, () => undefined));
    return { status: () => status };
  }
  async keepErrors() {
    const errors = await this.evaluate(() => window.uncaughtErrors ?? []).catch(() => []);
    this.pageErrors.push(...errors.map((message) => `${this.address}: ${message}`));
  }
  // The address of the page loaded last (as Puppeteer's, known at once).
  url() { return this.address ?? 'about:blank'; }
  title() { return this.send('GET', '/title'); }
  bringToFront() { return Promise.resolve(); }

  async evaluate(fn, ...args) {
    const result = await this.send('POST', '/execute/async', { script: asyncScript(fn), args });
    if (result?.error !== undefined)
      throw new Error(`in the page: ${result.error}`);
    return result?.undefined ? undefined : result?.value;
  }

  $eval(selector, fn, ...args) {
    return this.evaluate(`(selector, source, ...rest) => (0, eval)('(' + source + ')')(document.querySelector(selector), ...rest)`,
                         selector, String(fn), ...args);
  }
  $$eval(selector, fn, ...args) {
    return this.evaluate(`(selector, source, ...rest) => (0, eval)('(' + source + ')')([...document.querySelectorAll(selector)], ...rest)`,
                         selector, String(fn), ...args);
  }

  async waitForFunction(fn, { timeout = 30000, polling = kPollMs } = {}, ...args) {
    const until = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, ...args).catch(() => undefined);
      if (value)
        return value;
      if (Date.now() > until)
        throw new Error(`waitForFunction timed out after ${timeout} ms`);
      await new Promise((done) => setTimeout(done, typeof polling === 'number' ? polling : kPollMs));
    }
  }

  async screenshot({ path } = {}) {
    const png = Buffer.from(await this.send('GET', '/screenshot'), 'base64');
    if (path)
      writeFileSync(path, png);
    return png;
  }

  on() { return this; }
  async close() {
    await this.keepErrors();
    await this.session.closeWindow(this.handle);
  }
}

// One WebKitWebDriver with its one session: a MiniBrowser whose windows are
// the pages. Commands go one at a time, each to its page's window.
class Session {
  constructor(viewport, pageErrors) {
    this.viewport = viewport;
    this.pageErrors = pageErrors;
    this.queue = Promise.resolve();
  }

  async start() {
    const port = await freePort();
    this.driver = spawn(kDriver, [`--port=${port}`], { stdio: 'ignore' });
    this.address = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; ++tries) {
      try {
        await call(this.address, 'GET', '/status');
        break;
      } catch (error) {
        if (tries > 100)
          throw error;
        await new Promise((done) => setTimeout(done, kPollMs));
      }
    }
    const { sessionId } = await call(this.address, 'POST', '/session', { capabilities: { alwaysMatch: {
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] },
    } } });
    this.path = `/session/${sessionId}`;
    this.spare = await call(this.address, 'GET', `${this.path}/window`); // its first window, not yet a page
    this.current = this.spare;
  }

  // Runs TASK once the commands before it are done.
  serially(task) {
    const result = this.queue.then(task);
    this.queue = result.catch(() => {});
    return result;
  }

  send(handle, method, path, body) {
    return this.serially(async () => {
      if (handle !== this.current) {
        await call(this.address, 'POST', `${this.path}/window`, { handle });
        this.current = handle;
      }
      return call(this.address, method, `${this.path}${path}`, body);
    });
  }

  async newPage() {
    let handle = this.spare;
    this.spare = undefined;
    if (!handle)
      ({ handle } = await this.serially(() => call(this.address, 'POST', `${this.path}/window/new`, { type: 'window' })));
    const page = new Page(this, handle, this.viewport, this.pageErrors);
    await page.setViewport(this.viewport);
    return page;
  }

  // Closes a page's window; the session's last window stays, blank, for
  // the next page (a session whose windows are all closed ends).
  closeWindow(handle) {
    return this.serially(async () => {
      const handles = await call(this.address, 'GET', `${this.path}/window/handles`);
      if (handles.length > 1) {
        await call(this.address, 'POST', `${this.path}/window`, { handle });
        const [next] = await call(this.address, 'DELETE', `${this.path}/window`);
        await call(this.address, 'POST', `${this.path}/window`, { handle: next });
        this.current = next;
      } else {
        await call(this.address, 'POST', `${this.path}/url`, { url: 'about:blank' });
        this.spare = handle;
      }
    }).catch(() => {});
  }

  async close() {
    await call(this.address, 'DELETE', this.path).catch(() => {});
    this.driver.kill();
  }
}

async function startSession(viewport, pageErrors) {
  const session = new Session(viewport, pageErrors);
  await session.start();
  return session;
}

// The browser: a session started at once, and one more for each browser
// context, which is a profile of its own (its own caches and workers).
export async function launchWebKit({ viewport, pageErrors }) {
  const main = await startSession(viewport, pageErrors);
  const contexts = new Set();
  return {
    newPage: () => main.newPage(),
    async createBrowserContext() {
      const session = await startSession(viewport, pageErrors);
      contexts.add(session);
      return {
        newPage: () => session.newPage(),
        close: async () => { contexts.delete(session); await session.close(); },
      };
    },
    version: async () => 'WebKitGTK MiniBrowser',
    on() {},
    async close() {
      await Promise.all([...contexts].map((session) => session.close()));
      await main.close();
    },
  };
}
