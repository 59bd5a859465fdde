// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and size of both programs in the browser against a bare Qt
// window with a menu bar built the same way (web/bare/): node bench.mjs
// FOLDER, the site with the bare window's page beside the programs' (run by
// scripts/web.sh bench). The time is from opening the page to the first
// frame Qt draws, served from 127.0.0.1 with an empty cache, the median of
// several runs taken in turns; the size is that of the .wasm, plain and
// gzipped. Exits with 1 when a program is over its budget, unless given
// --report-only after the folder (as CI does, like the desktop's
// benchmarks: timings on a shared machine are reported, not enforced).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, serve, openProgram } from './chromium.mjs';

const [folder, ...options] = process.argv.slice(2);
const enforce = !options.includes('--report-only');
const kRuns = 7;
const kTimeBudget = 1.3;
const kSizeBudget = 1.1;
const kFloor = 'bare_window';
const kPrograms = ['prismaria2', 'tintquiz2'];

const server = await serve(folder);
const browser = await launch();

// One opening in a fresh context: nothing cached from the run before.
async function firstFrameMs(program) {
  const context = await browser.createBrowserContext();
  const page = await openProgram(context, new URL(`${program}.html`, server.address).href);
  const ms = await page.evaluate(() => window.firstDrawMs);
  await context.close();
  return ms;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const times = Object.fromEntries([kFloor, ...kPrograms].map((program) => [program, []]));
await firstFrameMs(kFloor); // the browser's own start-up, not counted
for (let run = 0; run < kRuns; ++run)
  for (const program of [kFloor, ...kPrograms])
    times[program].push(await firstFrameMs(program));
await browser.close();
server.stop();

const sizes = (program) => {
  const code = readFileSync(join(folder, `${program}.wasm`));
  return { plain: code.length, gzipped: gzipSync(code, { level: 9 }).length };
};

const floor = { ms: median(times[kFloor]), ...sizes(kFloor) };
const rows = [['', 'first frame', 'ratio', '.wasm', 'ratio', 'gzipped', 'ratio', 'budget']];
rows.push([kFloor, `${floor.ms.toFixed(0)} ms`, '1.00', `${(floor.plain / 1e6).toFixed(2)} MB`, '1.00',
           `${(floor.gzipped / 1e6).toFixed(2)} MB`, '1.00', '']);
let over = false;
for (const program of kPrograms) {
  const measured = { ms: median(times[program]), ...sizes(program) };
  const ratios = [measured.ms / floor.ms, measured.plain / floor.plain, measured.gzipped / floor.gzipped];
  const within = ratios[0] <= kTimeBudget && ratios[1] <= kSizeBudget && ratios[2] <= kSizeBudget;
  over = over || !within;
  rows.push([program, `${measured.ms.toFixed(0)} ms`, ratios[0].toFixed(2),
             `${(measured.plain / 1e6).toFixed(2)} MB`, ratios[1].toFixed(2),
             `${(measured.gzipped / 1e6).toFixed(2)} MB`, ratios[2].toFixed(2), within ? 'within' : 'OVER']);
}
const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
for (const row of rows)
  console.log(row.map((cell, column) => cell.padStart(widths[column])).join('  '));
console.log(`Medians of ${kRuns} runs each, in turns; budgets: time ${kTimeBudget}x, size ${kSizeBudget}x the bare window.`);
for (const program of [kFloor, ...kPrograms])
  console.log(`${program}: ${times[program].map((ms) => ms.toFixed(0)).join(' ')} ms`);
process.exit(over && enforce ? 1 : 0);
