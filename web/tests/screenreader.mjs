// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader meets on each program's page, read from Chromium's
// accessibility tree through its DevTools protocol: each control of the
// desktop's table with the same role, name and description, the focus
// where the program's is, the announcements in a live region, the boxes
// as dialogs, and a screen reader's actions on the elements doing what the
// desktop's do. Run by run-tests.mjs.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { openProgram, pixels, click, press, settle, sleep, kViewport, menuBarHeight, scoreShown, kSaidScore } from './chromium.mjs';
import { benchPlaces, exercisePlaces } from './places.mjs';

// The desktop's test lists what every control says to a screen reader; the
// pages must say the same, so their rows are read from it.
const kDesktopTable = new URL('../../tests/tst_accessibility.cpp', import.meta.url);

function desktopHeard(table) {
  const source = readFileSync(kDesktopTable, 'utf8');
  const found = source.match(new RegExp(`const Heard ${table}\\[\\] = \\{([\\s\\S]*?)\\n\\};`));
  if (!found)
    throw new Error(`no table ${table} of Heard rows in tests/tst_accessibility.cpp`);
  const body = found[1];
  const row = /\{"([^"]+)", (\w+), "([^"]*)"(?:, "([^"]*)")?(?:, (true|false), (true|false))?\}/g;
  return [...body.matchAll(row)].map(([, control, role, name, description = '', pressable = 'false']) =>
    ({ control, role, name, description, pressable: pressable === 'true' }));
}

// The role each desktop role has on the page: what can be pressed is a
// button, the scroll bars are sliders.
function pageRole({ role, pressable }) {
  const roles = { Button: 'button', Graphic: pressable ? 'button' : 'image',
                  Grouping: pressable ? 'button' : 'group', StaticText: 'StaticText',
                  EditableText: 'textbox', ScrollBar: 'slider' };
  assert.ok(roles[role], `a page role for ${role}`);
  return roles[role];
}

const kPrograms = [
  { file: 'prismaria2.html', title: 'Prismaria 2', table: 'kBenchHeard', firstFocus: 'cmdfiltre(0)' },
  { file: 'tintquiz2.html', title: 'Mescla additiva de colors', table: 'kExerciseHeard', firstFocus: 'vermell' },
];
const kLevelOne = 'Combina els colors del quadre gran per a obtenir els colors del quadre de mostra.'
  + 'Clica el quadre de mostra quan ja ho tinguis';
const kRedAtTheEye = 'hi arriba llum vermella (255, 0, 0)';
const kGreenAtTheEye = 'hi arriba llum verda (0, 255, 0)';
// A text box's words, as its value or as the text inside it; the box shows
// a blank before a score that is not negative, which no one hears.
const saysScore = (node) => [node?.value, node?.text].some((said) => kSaidScore.test((said ?? '').trim()));
const kTreeFollowsMs = 5000; // how long the accessibility tree may take to show a change
const kPollMs = 100;
const kMostPresses = 40; // Tab presses to reach any control

// What the screen reader reads now: the accessibility tree's nodes, and
// each control's node by the control's name (its element's data-name).
async function readTree(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Accessibility.enable');
  await settle(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const byDomNode = new Map(nodes.filter((node) => !node.ignored).map((node) => [node.backendDOMNodeId, node]));
  const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
  const { nodeIds } = await cdp.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector: '[data-name]' });
  const controls = new Map();
  for (const nodeId of nodeIds) {
    const { node } = await cdp.send('DOM.describeNode', { nodeId });
    const attributes = Object.fromEntries(node.attributes.reduce(
      (pairs, value, at, all) => (at % 2 ? pairs : [...pairs, [value, all[at + 1]]]), []));
    const seen = byDomNode.get(node.backendNodeId);
    controls.set(attributes['data-name'], seen && describe(seen, byId));
  }
  await cdp.detach();
  return { nodes: nodes.filter((node) => !node.ignored).map((node) => describe(node, byId)), controls };
}

const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;

// A node as the screen reader reads it; a text's words are its text's.
function describe(node, byId) {
  const children = (node.childIds || []).map((id) => byId.get(id)).filter(Boolean);
  const text = children.filter((child) => child.role?.value === 'StaticText').map((child) => child.name?.value)
    .join('');
  const role = node.role?.value;
  return {
    role: role === 'generic' && text ? 'StaticText' : role,
    name: role === 'generic' && text ? text : node.name?.value ?? '',
    description: node.description?.value ?? '',
    value: node.value?.value,
    text,
    min: property(node, 'valuemin'),
    max: property(node, 'valuemax'),
    focused: property(node, 'focused') === true,
    disabled: property(node, 'disabled') === true,
    live: property(node, 'live'),
    modal: property(node, 'modal') === true,
    readOnly: property(node, 'readonly') === true,
    children,
    node,
  };
}

// The text of the live region, as read.
function liveText(tree) {
  const region = tree.nodes.find((node) => node.live === 'polite' && node.role !== 'status');
  assert.ok(region, 'a polite live region');
  return region.text.trim(); // (some announcements end in an unheard blank)
}

const focusedControl = (page) => page.evaluate(() => document.activeElement?.dataset.name ?? null);

// Tab until the page's focus reaches the control's element.
async function tabTo(page, control) {
  for (let presses = 0; presses < kMostPresses; ++presses) {
    if (await focusedControl(page) === control)
      return;
    await press(page, 'Tab');
  }
  assert.fail(`Tab never took the page's focus to ${control}; it is on ${await focusedControl(page)}`);
}

// Waits until the live region says something matching the pattern.
async function announced(page, pattern) {
  await page.waitForFunction((source) => new RegExp(source)
    .test(document.querySelector('[aria-live]').textContent.trim()),
    { timeout: 5000, polling: 50 }, pattern.source);
  return liveText(await readTree(page));
}

// A click on the window takes the keys to it, as the other tests do.
async function open(browser, url) {
  const page = await openProgram(browser, url);
  await click(page, [kViewport.width - 50, kViewport.height - 50]);
  return page;
}

const actOn = (page, control) => page.$eval(`[data-name="${control}"]`, (element) => element.click());

export async function screenReaderTests({ browser, url, test: run }) {
  const test = (name, body) => run(name, body, {
    chromiumOnly: "reads Chromium's accessibility tree over its DevTools protocol (in Firefox, Orca reads the pages)",
  });
  for (const program of kPrograms) {
    await test(`${program.file}: every control says to a screen reader what it says on the desktop`, async () => {
      const page = await openProgram(browser, url(program.file));
      const tree = await readTree(page);
      const canvas = tree.nodes.find((node) => node.role === 'application');
      assert.equal(canvas?.name, program.title, 'the canvas is the program, an application');
      for (const heard of desktopHeard(program.table)) {
        const element = await page.$eval(`[data-name="${heard.control}"]`, (found) => ({
          hidden: found.closest('[hidden]') !== null, label: found.getAttribute('aria-label') ?? found.textContent,
          description: found.getAttribute('aria-description') ?? '',
        })).catch(() => null);
        assert.ok(element, `${heard.control} has an element`);
        const read = tree.controls.get(heard.control);
        if (element.hidden) {
          // Hidden as its control is: nothing is read, and the element says
          // what the control will say when it shows.
          assert.equal(read, undefined, `${heard.control} is hidden from the screen reader`);
          assert.deepEqual([element.label, element.description], [heard.name, heard.description], heard.control);
          continue;
        }
        assert.ok(read, `${heard.control} is read`);
        assert.deepEqual([read.role, read.name, read.description], [pageRole(heard), heard.name, heard.description],
          heard.control);
      }
      assert.equal(await focusedControl(page), program.firstFocus, 'the page focus is where the program has it');
      await page.close();
    });
  }

  await test("tintquiz2.html: level 1's box is read as a dialog; Tab to the sample and Space say the score",
    async () => {
      const page = await open(browser, url('tintquiz2.html'));
      await press(page, 'Alt+e');
      let tree = await readTree(page);
      assert.deepEqual(tree.nodes.filter((node) => node.role === 'menubar').length, 1, 'a menu bar');
      assert.equal(tree.controls.get('mnuNivell1')?.role, 'menuitem', 'the level as a menu item');
      assert.equal(await focusedControl(page), 'mnuNivell1', 'the first item has the focus');
      await press(page, '1');
      tree = await readTree(page);
      const box = tree.nodes.find((node) => node.role === 'alertdialog');
      assert.ok(box, "the level's box is a dialog");
      assert.ok(box.modal, 'a modal one: what lies behind it is not read');
      assert.deepEqual([box.name, box.description], ['tintquiz2', kLevelOne], 'the box, by its caption and text');
      const inBox = await page.evaluate(() => ({
        inside: document.activeElement.closest('[role=alertdialog]') !== null,
        name: document.activeElement.getAttribute('aria-label'),
      }));
      assert.deepEqual(inBox, { inside: true, name: "D'acord" }, "the box's button has the focus");
      await press(page, 'Enter');
      tree = await readTree(page);
      assert.ok(!tree.nodes.some((node) => node.role === 'alertdialog'), 'the box is gone');
      await tabTo(page, 'mostra');
      assert.ok(tree.controls.get('mostra'), 'the sample is read');
      await page.evaluate(() => {
        window.spoken = [];
        new MutationObserver(() => {
          const text = document.querySelector('[aria-live]').textContent;
          if (text)
            window.spoken.push(text);
        }).observe(document.querySelector('[aria-live]'), { childList: true, subtree: true, characterData: true });
      });
      for (let attempt = 1; attempt <= 2; ++attempt) {
        await press(page, 'Space');
        assert.match(await announced(page, kSaidScore), kSaidScore, `the score, attempt ${attempt}`);
        await page.waitForFunction((n) => window.spoken.length === n, { timeout: 5000 }, attempt);
      }
      const said = await page.evaluate(() => window.spoken.map((text) => text.trim()));
      assert.equal(said[0], said[1], 'the same score is said again');
      await page.close();
    });

  await test('tintquiz2.html: the score box is read as the text box a pupil can type in, and its edit menu '
    + 'is read while it is open', async () => {
    const page = await open(browser, url('tintquiz2.html'));
    const places = exercisePlaces(menuBarHeight(await pixels(page)));
    // Enter closes the level's box once it is there, and the click answers
    // once it has gone.
    await press(page, 'Alt+e', '1');
    await page.waitForFunction(() => document.querySelector('[role=alertdialog]'), { timeout: 5000 });
    await press(page, 'Enter');
    await page.waitForFunction(() => !document.querySelector('[role=alertdialog]'), { timeout: 5000 });
    await settle(page);
    await click(page, places.sample);
    await scoreShown(page);
    // The accessibility tree follows the page's elements a moment later.
    let tree, score;
    for (const deadline = Date.now() + kTreeFollowsMs; ; await sleep(kPollMs)) {
      tree = await readTree(page);
      score = tree.controls.get('txtpunts');
      if (saysScore(score) || Date.now() > deadline)
        break;
    }
    assert.equal(score?.role, 'textbox', 'the score box is a text box');
    assert.ok(saysScore(score), `it reads the score: ${JSON.stringify(score)}`);
    assert.ok(!score.readOnly, 'one a pupil can type in');
    const [left, top, width, height] = places.score;
    await page.mouse.click(left + width / 2, top + height / 2, { button: 'right' });
    await settle(page);
    tree = await readTree(page);
    const menu = tree.nodes.find((node) => node.role === 'menu');
    assert.ok(menu, 'the edit menu is read as a menu');
    const items = tree.nodes.filter((node) => node.role === 'menuitem').map((node) => node.name);
    assert.ok(items.some((name) => name.startsWith('Selecciona-ho tot')), `its items, in Catalan: ${items.join(', ')}`);
    assert.ok(await page.evaluate(() => document.activeElement.closest('[role=menu]') !== null),
              'the menu has the focus');
    await press(page, 'Escape');
    tree = await readTree(page);
    assert.ok(!tree.nodes.some((node) => node.role === 'menu'), 'closed, it is gone');
    await page.close();
  });

  await test('prismaria2.html: Tab to "R" and Space say the light at the eye; "Off" shows with it', async () => {
    const page = await open(browser, url('prismaria2.html'));
    let tree = await readTree(page);
    assert.equal(tree.controls.get('cmdLlumOff(0)'), undefined, 'no "Off" while the light is off');
    await tabTo(page, 'cmdLlum(0)');
    await press(page, 'Space');
    assert.equal(await announced(page, /vermella/), kRedAtTheEye);
    tree = await readTree(page);
    assert.equal(tree.controls.get('Picture1').description, kRedAtTheEye, "the eye's description");
    assert.deepEqual([tree.controls.get('cmdLlumOff(0)')?.name, tree.controls.get('cmdLlumOff(0)')?.description],
      ['Off', 'apaga la llum vermella'], '"Off" shows');
    // "R" is done with while its light is on: Qt moves the focus on, and the
    // page's focus with it.
    assert.equal(tree.controls.get('cmdLlum(0)').disabled, true, '"R" is disabled');
    assert.equal(await focusedControl(page), 'cmdLlum(1)', 'the focus moved on to "V"');
    await page.close();
  });

  await test("a screen reader's click on an element is a click on its control", async () => {
    const bench = await open(browser, url('prismaria2.html'));
    const places = benchPlaces(menuBarHeight(await pixels(bench)));
    // Behind an open box nothing is pressed, as nothing is clicked.
    await press(bench, 'Alt+i', 'Enter'); // "Sobre aquest programa"
    await bench.waitForSelector('[role=alertdialog]');
    await actOn(bench, 'cmdLlum(0)');
    await settle(bench);
    await bench.$eval('[role=alertdialog] [role=button]', (button) => button.click());
    await bench.waitForFunction(() => !document.querySelector('[role=alertdialog]'));
    assert.deepEqual((await pixels(bench)).at(...places.rayBeforeFilters), [0, 0, 0], 'no light behind the box');
    await actOn(bench, 'cmdLlum(1)');
    assert.equal(await announced(bench, /verda/), kGreenAtTheEye);
    assert.deepEqual((await pixels(bench)).at(...places.rayBeforeFilters), [0, 255, 0], 'the green ray');
    await actOn(bench, 'cmdLlumOff(1)');
    assert.equal(await announced(bench, /no hi arriba/), 'no hi arriba llum (0, 0, 0)', '"Off" switches it off');
    await bench.close();

    // The menus, the box's button and the sample, all from their elements.
    const quiz = await openProgram(browser, url('tintquiz2.html'));
    const quizPlaces = exercisePlaces(menuBarHeight(await pixels(quiz)));
    const blank = (await pixels(quiz)).area(...quizPlaces.score);
    await quiz.$eval('[role=menubar] > [aria-label=Exercicis]', (item) => item.click());
    await quiz.waitForFunction(() => document.activeElement.closest('[role=menu]') !== null);
    const menu = (await readTree(quiz)).nodes.find((node) => node.role === 'menu');
    assert.equal(menu?.name, 'Exercicis', 'the menu opens, named by its item');
    await actOn(quiz, 'mnuNivell1');
    await quiz.waitForSelector('[role=alertdialog]');
    await quiz.$eval('[role=alertdialog] [role=button]', (button) => button.click());
    await quiz.waitForFunction(() => !document.querySelector('[role=alertdialog]'));
    await actOn(quiz, 'mostra');
    assert.match(await announced(quiz, kSaidScore), kSaidScore, 'the sample answers');
    assert.notEqual((await pixels(quiz)).area(...quizPlaces.score), blank, 'the score shows');
    await quiz.close();
  });

  await test("a bar's slider follows its keys, and setting the slider's value moves the bar", async () => {
    const page = await open(browser, url('tintquiz2.html'));
    const places = exercisePlaces(menuBarHeight(await pixels(page)));
    const bar = async () => (await readTree(page)).controls.get('vermell');
    assert.deepEqual(await bar().then(({ role, value, min, max }) => [role, value, min, max]), ['slider', 0, 0, 255]);
    assert.equal(await focusedControl(page), 'vermell');
    await press(page, 'End'); // on the focused slider, to the program
    assert.equal((await bar()).value, 255, 'the slider reads the value the key gave the bar');
    assert.deepEqual((await pixels(page)).at(...places.frame), [255, 0, 0], 'the large frame is red');
    await page.$eval('[data-name="vermell"]', (range) => {
      range.value = range.min;
      range.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await settle(page);
    assert.deepEqual((await pixels(page)).at(...places.frame), [0, 0, 0], 'the bar went back: the frame is black');
    assert.equal((await bar()).value, 0, 'the slider reads its new value');
    await page.close();
  });
}
