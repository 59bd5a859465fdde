// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// A pinch with two fingers on the program zooms the program a step at a
// time: fingers moving apart by a quarter zoom in, closer by a fifth zoom
// out (Module.prismariaPinch, web/programs/main.cpp). The page does not
// zoom under the program (its style gives the canvas touch-action: none).
//
// A second finger follows the first within a moment: until then the first
// is held back from the program, so that the start of a pinch presses
// nothing. A finger that moves, lifts or stays past that moment reaches the
// program as it came, only that much later: a tap is still a click, a drag
// still moves a thumb. Linked into the program's code ahead of it
// (--pre-js), so `Module` is the program's own.
'use strict';

(() => {
  const kSecondFingerMs = 120; // how long a first finger waits for a second
  const kInRatio = 1.25;       // the spread that zooms in a step
  const kOutRatio = 0.8;       // ... and out

  let held = null;       // the first finger's touchstart, not yet passed on
  let holdTimer = 0;
  let pinching = false;  // two fingers are on it: nothing reaches the program
  let spread = 0;        // the fingers' distance at the last step
  const passedOn = new WeakSet();

  const distance = (touches) => Math.hypot(touches[0].clientX - touches[1].clientX,
                                           touches[0].clientY - touches[1].clientY);

  // The event again, for the program's own handlers on the canvas.
  function passOn(event) {
    const again = new TouchEvent(event.type, {
      bubbles: true, cancelable: true, composed: true,
      touches: [...event.touches], targetTouches: [...event.targetTouches],
      changedTouches: [...event.changedTouches],
      ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey, metaKey: event.metaKey,
    });
    passedOn.add(again);
    event.target.dispatchEvent(again);
  }

  function releaseHeld() {
    clearTimeout(holdTimer);
    const first = held;
    held = null;
    if (first)
      passOn(first);
  }

  function step(touches) {
    const now = distance(touches);
    const ratio = spread > 0 ? now / spread : 1;
    if ((ratio >= kInRatio || ratio <= kOutRatio) && Module.prismariaPinch) {
      Module.prismariaPinch(ratio >= kInRatio ? 1 : -1);
      spread = now;
    }
  }

  function onTouch(event) {
    if (passedOn.has(event) || !(event.target instanceof HTMLCanvasElement))
      return;
    const fingers = event.touches.length;
    // Two fingers together, or a second while the first is held back: a
    // pinch. A second finger after the first reached the program is the
    // program's, as any touch.
    if (event.type === 'touchstart' && fingers >= 2
        && (held || pinching || event.changedTouches.length === fingers)) {
      clearTimeout(holdTimer);
      held = null;
      pinching = true;
      spread = distance(event.touches);
    }
    if (pinching) {
      if (event.type === 'touchmove' && fingers >= 2)
        step(event.touches);
      if (fingers === 0)
        pinching = false;
      event.stopImmediatePropagation();
      event.preventDefault();
      return;
    }
    if (event.type === 'touchstart' && fingers === 1) {
      held = event;
      holdTimer = setTimeout(releaseHeld, kSecondFingerMs);
      event.stopImmediatePropagation();
      event.preventDefault(); // as the program does: no mouse events made up from it
      return;
    }
    if (held)
      releaseHeld(); // a move, a lift: the held start first, then this as it came
  }

  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel'])
    document.addEventListener(type, onTouch, { capture: true, passive: false });
})();
