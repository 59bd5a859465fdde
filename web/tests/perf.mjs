// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and size of both programs in the browser against a bare Qt
// window with a menu bar built the same way (web/bare/): node perf.mjs
// FOLDER, the site with the bare window's page beside the programs' (run by
// scripts/web.sh perf). The time is from opening the page to the first
// frame Qt draws, served from 127.0.0.1 with an empty cache (cold), and
// again from the site's offline copy once it is whole; the medians of
// several runs taken in turns. The size is that of every file a first visit
// downloads, as the browser asked for them, plain, gzipped and with brotli
// (as a compressing server sends them), file by file and in all; the
// budget's ratio is that of the brotli totals. Exits with 1 when a program
// is over its budget, unless given
// --report-only after the folder (as CI does, like the desktop's
// benchmarks: timings on a shared machine are reported, not enforced).
// A click's redraw is timed too, from the press to the end of the first
// frame drawn after it (in each program, on the copy's page): a light on
// the bench, a bar's arrow in the exercises. Run with WEBGL=none (see
// chromium.mjs), every time is that of Qt drawing through the canvas's 2D
// context instead of WebGL.
import { readFileSync, readdirSync } from 'node:fs';
import { join, relative } from 'node:path';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';
import { launch, serve, openProgram, pixels, menuBarHeight, settle, kRunName } from './chromium.mjs';
import { benchPlaces, exercisePlaces } from './places.mjs';

const [folder, ...options] = process.argv.slice(2);
const enforce = !options.includes('--report-only');
const kRuns = 7;
const kTimeBudget = 1.3;
const kSizeBudget = 1.1;
const kFloor = 'bare_window';
const kPrograms = ['prismaria2', 'tintquiz2'];
const kClicks = 9;
// Where a click redraws part of each program's window.
const kRedrawnBy = {
  prismaria2: (menu) => [benchPlaces(menu).lightRed, benchPlaces(menu).lightGreen],
  tintquiz2: (menu) => [exercisePlaces(menu).redMore],
};

const server = await serve(folder);
const browser = await launch();

// The files each program's first visit asked for, by path on the site.
const downloaded = {};

// Opens a program in CONTEXT; its first frame's time.
async function openedMs(context, program, beforeLoad) {
  const page = await openProgram(context, new URL(`${program}.html`, server.address).href, { beforeLoad });
  const ms = await page.evaluate(() => window.firstDrawMs);
  return { page, ms };
}

// One program opened in a fresh context, with nothing cached from the run
// before (cold), then, once the site's offline copy is whole, opened again
// from that copy: the first frames' times of both.
async function firstFrames(program) {
  const context = await browser.createBrowserContext();
  const files = new Set();
  const cold = await openedMs(context, program, (page) => page.on('requestfinished', (request) => {
    if (request.url().startsWith(server.address) && request.response()?.ok())
      files.add(new URL(request.url()).pathname.slice(1));
  }));
  downloaded[program] ??= [...files].sort();
  await cold.page.evaluate(() => navigator.serviceWorker.ready);
  await cold.page.close();
  const kept = await openedMs(context, program);
  const fromCopy = await kept.page.evaluate(() => navigator.serviceWorker.controller !== null);
  const redraws = kRedrawnBy[program] ? await redrawsMs(kept.page, kRedrawnBy[program]) : [];
  await context.close();
  if (!fromCopy)
    throw new Error(`${program}: the second opening did not come from the offline copy`);
  return { cold: cold.ms, kept: kept.ms, redraws };
}

// The redraw times of kClicks clicks, taken in turns at the places PLACES
// gives for the page's menu bar.
async function redrawsMs(page, places) {
  const where = places(menuBarHeight(await pixels(page)));
  const all = [];
  for (let click = 0; click < kClicks; ++click) {
    await page.mouse.click(...where[click % where.length]);
    await page.waitForFunction(() => window.redrawMs !== undefined, { timeout: 10000, polling: 10 });
    all.push(await page.evaluate(() => window.redrawMs));
    await settle(page);
  }
  return all;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const times = Object.fromEntries([kFloor, ...kPrograms].map((program) => [program, { cold: [], kept: [], redraws: [] }]));
await firstFrames(kFloor); // the browser's own start-up, not counted
for (let run = 0; run < kRuns; ++run)
  for (const program of [kFloor, ...kPrograms]) {
    const { cold, kept, redraws } = await firstFrames(program);
    times[program].cold.push(cold);
    times[program].kept.push(kept);
    times[program].redraws.push(...redraws);
  }
await browser.close();
server.stop();

const kMB = 1e6;
const fileSizes = (file) => {
  const bytes = readFileSync(join(folder, file));
  return {
    plain: bytes.length,
    gzip: gzipSync(bytes, { level: 9 }).length,
    brotli: brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
  };
};
const sum = (all) => all.reduce((total, one) => ({ plain: total.plain + one.plain, gzip: total.gzip + one.gzip,
                                                  brotli: total.brotli + one.brotli }),
                                 { plain: 0, gzip: 0, brotli: 0 });
const mb = (bytes) => `${(bytes / kMB).toFixed(3)} MB`;

function printTable(rows) {
  const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
  for (const row of rows)
    console.log(row.map((cell, column) => (column ? cell.padStart(widths[column]) : cell.padEnd(widths[column])))
      .join('  '));
}

// What each first visit downloads, file by file.
const visits = {};
for (const program of [kFloor, ...kPrograms]) {
  const rows = [[`${program}: first visit`, 'plain', 'gzip', 'brotli']];
  const each = downloaded[program].map((file) => ({ file, ...fileSizes(file) }));
  for (const one of each)
    rows.push([one.file, mb(one.plain), mb(one.gzip), mb(one.brotli)]);
  visits[program] = sum(each);
  rows.push(['in all', mb(visits[program].plain), mb(visits[program].gzip), mb(visits[program].brotli)]);
  printTable(rows);
  console.log('');
}

// What the offline copy adds, once the first page has started: the rest of
// the site (the bare window's files are the benchmark's own).
const siteFiles = readdirSync(folder, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile())
  .map((entry) => relative(folder, join(entry.parentPath ?? entry.path, entry.name)))
  .filter((file) => !file.startsWith(kFloor));
const wholeSite = sum(siteFiles.map(fileSizes));
console.log(`The whole site, as the offline copy keeps it (${siteFiles.length} files): ${mb(wholeSite.plain)}, `
            + `${mb(wholeSite.gzip)} gzipped, ${mb(wholeSite.brotli)} with brotli`);
console.log('');

const floor = { ms: median(times[kFloor].cold), kept: median(times[kFloor].kept), ...visits[kFloor] };
console.log(`In ${kRunName}:`);
const rows = [['', 'first frame', 'ratio', 'from the copy', "a click's redraw", 'first visit, brotli', 'ratio',
               'budget']];
rows.push([kFloor, `${floor.ms.toFixed(0)} ms`, '1.00', `${floor.kept.toFixed(0)} ms`, '', mb(floor.brotli), '1.00',
           '']);
let over = false;
for (const program of kPrograms) {
  const measured = { ms: median(times[program].cold), kept: median(times[program].kept), ...visits[program] };
  const ratios = [measured.ms / floor.ms, measured.brotli / floor.brotli];
  const within = ratios[0] <= kTimeBudget && ratios[1] <= kSizeBudget;
  over = over || !within;
  rows.push([program, `${measured.ms.toFixed(0)} ms`, ratios[0].toFixed(2), `${measured.kept.toFixed(0)} ms`,
             `${median(times[program].redraws).toFixed(1)} ms`, mb(measured.brotli), ratios[1].toFixed(2),
             within ? 'within' : 'OVER']);
}
printTable(rows);
console.log(`Medians of ${kRuns} runs each, in turns (redraws: of ${kClicks} clicks in each run); `
            + `budgets: time ${kTimeBudget}x (cold), size ${kSizeBudget}x the bare window.`);
for (const program of [kFloor, ...kPrograms])
  console.log(`${program}: cold ${times[program].cold.map((ms) => ms.toFixed(0)).join(' ')} ms; `
              + `from the copy ${times[program].kept.map((ms) => ms.toFixed(0)).join(' ')} ms`);
process.exit(over && enforce ? 1 : 0);
