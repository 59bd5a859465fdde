// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// The offline worker (web/site/sense-xarxa.js.in) run in Node, in a stand-in
// for a browser's service-worker scope: caches, clients and the network are
// fakes this file controls, so that the order of two workers' steps can be
// chosen, which a browser does not allow. Run from run-tests.mjs.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import vm from 'node:vm';

const kTemplate = new URL('../site/sense-xarxa.js.in', import.meta.url);
const kScope = 'https://escola.example/prismaria/';
const digest = (text) => createHash('sha256').update(text).digest('hex');

// The browser's caches, shared by every worker of the origin. Each
// asynchronous step goes through `step`, which a test may hold once.
class Origin {
  constructor() {
    this.stores = new Map(); // a cache's name → Map of address → [body, init]
    this.server = new Map(); // an address → its text, as the server has it now
    this.steps = 0;
    this.hold = null;        // { at: step number, then: what runs while held }
    // One registration for the site's folder, whichever worker asks.
    this.registration = { scope: kScope, installing: null, waiting: null };
  }

  async step() {
    ++this.steps;
    if (this.hold && this.steps === this.hold.at) {
      const { then } = this.hold;
      this.hold = null;
      await then();
    }
  }

  cacheStorage() {
    const origin = this;
    const cache = (name) => {
      const entries = () => origin.stores.get(name) ?? new Map();
      return {
        async match(request) {
          await origin.step();
          const kept = entries().get(String(request.url ?? request));
          return kept && new Response(...kept);
        },
        async put(request, response) {
          await origin.step();
          const { status, statusText } = response;
          const body = await response.text();
          entries().set(String(request.url ?? request), [body, { status, statusText }]);
        },
        async keys() {
          await origin.step();
          return [...entries().keys()].map((url) => ({ url }));
        },
        async delete(request) {
          await origin.step();
          return entries().delete(String(request.url ?? request));
        },
      };
    };
    return {
      async open(name) {
        await origin.step();
        if (!origin.stores.has(name))
          origin.stores.set(name, new Map());
        return cache(name);
      },
      async keys() {
        await origin.step();
        return [...origin.stores.keys()];
      },
      async delete(name) {
        await origin.step();
        return origin.stores.delete(name);
      },
      async match(request, { cacheName }) {
        await origin.step();
        const kept = origin.stores.get(cacheName)?.get(String(request.url ?? request));
        return kept && new Response(...kept);
      },
    };
  }

  async fetch(url) {
    await this.step();
    const text = this.server.get(String(url));
    return text === undefined ? new Response('', { status: 404 }) : new Response(text);
  }
}

// A version of the site: its files' texts by name, and the worker the site
// would serve with them (their list, with digests, under VERSION).
function worker(origin, version, files) {
  const list = Object.entries(files).map(([name, text]) => [name, digest(text)]);
  const source = readFileSync(kTemplate, 'utf8')
    .replace('@VERSION@', version)
    .replace('@FILES@', JSON.stringify(list));
  const listeners = {};
  const { registration } = origin;
  const self = {
    registration,
    clients: { matchAll: async () => { await origin.step(); return []; } },
    addEventListener: (type, listener) => { listeners[type] = listener; },
    skipWaiting: async () => {},
  };
  vm.runInNewContext(source, {
    self, caches: origin.cacheStorage(), fetch: (url) => origin.fetch(url), crypto: globalThis.crypto,
    Response, URL, Uint8Array, Math, JSON, Date, Promise, Error, Map, Set, encodeURIComponent,
  });
  // An event's work, as waitUntil would wait for it.
  const run = async (type) => {
    let work;
    listeners[type]({ waitUntil: (promise) => { work = promise; } });
    await work;
  };
  return {
    // Puts the version's files on the server and installs it.
    async install() {
      for (const [name, text] of Object.entries(files))
        origin.server.set(new URL(name, kScope).href, text);
      await this.installServed();
    },
    // Installs the version from what the server holds now.
    async installServed() {
      registration.installing = {};
      try {
        await run('install');
      } finally {
        registration.installing = null;
      }
    },
    activate: () => run('activate'),
    // The text a page opened now at ADDRESS gets.
    async open(address) {
      let answer;
      const url = new URL(address, kScope).href;
      listeners.fetch({ request: { method: 'GET', mode: 'navigate', url }, resultingClientId: 'page',
                        respondWith: (promise) => { answer = promise; }, waitUntil: () => {} });
      return (await answer).text();
    },
  };
}

const cachesOf = (origin) => [...origin.stores.keys()].filter((name) => !name.startsWith('prismaria: '));
const filesIn = (origin, cache) => [...origin.stores.get(cache).keys()].map((url) => url.slice(kScope.length));

const kFirst = { 'index.html': 'portada 1', 'tintquiz2.html': 'exercicis 1', 'programs.js': 'codi 1' };
const kNext = { ...kFirst, 'programs.js': 'codi 2' };

// A site whose first version is installed and in use.
async function firstInUse() {
  const origin = new Origin();
  const first = worker(origin, 'v1', kFirst);
  await first.install();
  await first.activate();
  return { origin, first };
}

export async function workerTests({ test }) {
  await test('offline worker: an update that starts at any step of a tidy keeps its cache whole', async () => {
    // Hold the tidy at its first step, then its second, and so on, until it
    // runs to its end without reaching the step held: at each, the next
    // version is installed whole before the tidy goes on.
    for (let held = 1; ; ++held) {
      const { origin, first } = await firstInUse();
      const next = worker(origin, 'v2', kNext);
      let reached = false;
      origin.hold = { at: origin.steps + held, then: async () => { reached = true; await next.install(); } };
      await first.activate(); // a tidy, as a page opened starts one
      if (!reached)
        break;
      const nextCache = cachesOf(origin).find((name) => name.startsWith('v2 '));
      assert.ok(nextCache, `held at step ${held} of the tidy: the next version's cache is kept`);
      assert.deepEqual(filesIn(origin, nextCache).sort(), Object.keys(kNext).sort(),
                       `held at step ${held}: every file of the next version is kept`);
      await next.activate();
      assert.equal(await next.open('tintquiz2.html'), 'exercicis 1', 'the next version opens a page');
      assert.deepEqual(cachesOf(origin), [nextCache], 'once it is in use, the first version goes');
    }
  });

  await test('offline worker: a file changed under the same version name is a new version, served new',
    async () => {
      const { origin, first } = await firstInUse();
      const rebuilt = worker(origin, 'v1', kNext);
      await rebuilt.install();
      await rebuilt.activate();
      const [cache] = cachesOf(origin);
      assert.equal(cachesOf(origin).length, 1, 'one version kept');
      const kept = origin.stores.get(cache).get(new URL('programs.js', kScope).href);
      assert.equal(kept[0], 'codi 2', 'the changed file as it is now');
    });

  await test('offline worker: a version whose files do not match its list is not taken, and its cache goes',
    async () => {
      const { origin, first } = await firstInUse();
      // The server still holds the first version's programs.js under the next one's list.
      await assert.rejects(worker(origin, 'v2', kNext).installServed(), /not the file of v2/);
      assert.deepEqual(cachesOf(origin).map((name) => name.split(' ')[0]), ['v1'],
                       'once the installation has failed, only the first version is kept');
      await first.activate();
      assert.equal(await first.open('tintquiz2.html'), 'exercicis 1', 'and it still opens the pages');
    });

  await test('offline worker: clean addresses open the kept pages (x for x.html, the folder for index.html)',
    async () => {
      const { origin, first } = await firstInUse();
      origin.server.clear(); // offline
      for (const [address, text] of [['', 'portada 1'], ['index.html', 'portada 1'], ['index', 'portada 1'],
                                     ['tintquiz2', 'exercicis 1'], ['tintquiz2.html?lang=es', 'exercicis 1']])
        assert.equal(await first.open(address), text, `the page at "${address}"`);
    });
}
