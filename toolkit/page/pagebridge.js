// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the bridge to a screen reader (pagebridge.cpp, which
// works out what each control is; this keeps the page's elements in step).
// Linked into the program's code ahead of it (--pre-js), so `Module` is the
// program's own.
//
// The window is drawn on one canvas, which a screen reader cannot read.
// Beside what Qt draws, each control has an element inside the canvas: the
// browser lays out nothing there, but its accessibility tree holds it, and
// keys pressed on a focused element pass through the canvas, where Qt
// takes them. The canvas is an application, so that a screen reader hands
// the keys on to the program instead of reading the page with them.
'use strict';

Module.prismariaPage = (() => {
  const kIdPrefix = 'qt-a11y-';
  // A live region speaks a change of its text: emptied and refilled a moment
  // later, the same text is spoken again. Orca drops an insertion with the
  // same text as the one before, so every other announcement ends in a
  // no-break space, which no one hears.
  const kRefillMs = 100;
  const kUnheard = '\u00a0';
  // The keys that would move a range input by themselves; Qt moves the bar.
  const kRangeKeys = new Set(['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
                              'PageUp', 'PageDown', 'Home', 'End']);

  const elements = new Map(); // a control's id → its element
  let canvas = null;
  let root = null;            // the elements' container inside the canvas
  let live = null;            // what the program announces
  let refill = 0;
  let marked = false;         // whether the last announcement ended in kUnheard
  let focusId = 0;            // the control that has Qt's focus
  let focusing = false;       // the page moves the focus itself

  // Each control comes from pagebridge.cpp as a node, a plain object:
  //   id, parent      numbers: the control's own, and its container's (0:
  //                   the window); a container comes before what it holds
  //   kind            one of the kinds below
  //   objectName      the control's name in the program (cmdLlum(0))
  //   name, description, value
  //                   what a screen reader says: its name, what tells it
  //                   from alike controls, its text (a text box's)
  //   hidden, disabled, focusable, readOnly
  //   checkable, checked, opens, expanded
  //                   a menu item's: a setting's check, a submenu's state
  //   value, min, max, step, vertical
  //                   a slider's, value then a number
  // For each kind: make, the element it takes, with the role it plays, and
  // update, what the kind sets on it beyond what every control sets.
  const kinds = {
    window: { make: () => root, update: (element, node) => setAttribute(canvas, 'aria-label', node.name) },
    dialog: { make: () => made('div', 'alertdialog', { 'aria-modal': 'true' }), update: named },
    menubar: { make: () => made('div', 'menubar'), update: named },
    menu: { make: () => made('div', 'menu'), update: named },
    menuitem: {
      make: () => made('div', 'menuitem'),
      update: (element, node) => {
        named(element, node);
        setAttribute(element, 'role', node.checkable ? 'menuitemradio' : 'menuitem');
        setAttribute(element, 'aria-checked', node.checkable && String(node.checked));
        setAttribute(element, 'aria-haspopup', node.opens && 'menu');
        setAttribute(element, 'aria-expanded', node.opens && String(node.expanded));
      },
    },
    button: { make: () => made('div', 'button'), update: named },
    image: { make: () => made('div', 'img'), update: named },
    group: { make: () => made('div', 'group'), update: named },
    // A text is read as what it says, not as a name.
    text: { make: () => made('div', null), update: (element, node) => setText(element, node.name) },
    textbox: {
      make: () => made('div', 'textbox'),
      update: (element, node) => {
        named(element, node);
        setText(element, node.value);
        setAttribute(element, 'aria-readonly', node.readOnly && 'true');
      },
    },
    slider: {
      make: () => {
        const range = made('input', null);
        range.type = 'range';
        range.addEventListener('keydown', (event) => {
          if (kRangeKeys.has(event.key))
            event.preventDefault();
        });
        range.addEventListener('input', () => Module.prismariaPageSetValue(idOf(range), Number(range.value)));
        return range;
      },
      update: (element, node) => {
        named(element, node);
        element.min = node.min;
        element.max = node.max;
        element.step = node.step;
        if (Number(element.value) !== node.value)
          element.value = node.value;
        setAttribute(element, 'aria-orientation', node.vertical ? 'vertical' : 'horizontal');
      },
    },
  };

  function named(element, node) {
    setAttribute(element, 'aria-label', node.name);
  }

  function made(tag, role, attributes = {}) {
    const element = document.createElement(tag);
    if (role)
      element.setAttribute('role', role);
    Object.keys(attributes).forEach((name) => element.setAttribute(name, attributes[name]));
    element.addEventListener('click', () => Module.prismariaPageAct(idOf(element)));
    element.addEventListener('focus', () => {
      if (!focusing && idOf(element) !== focusId)
        Module.prismariaPageFocus(idOf(element));
    });
    return element;
  }

  const idOf = (element) => Number(element.id.slice(kIdPrefix.length));

  function start() {
    canvas = Module.qtContainerElements[0];
    canvas.setAttribute('role', 'application');
    root = document.createElement('div');
    // Not part of the canvas' editable content (Qt makes the canvas editable
    // for the clipboard's sake).
    root.setAttribute('contenteditable', 'false');
    live = document.createElement('div');
    live.setAttribute('aria-live', 'polite');
    live.setAttribute('aria-atomic', 'true');
    live.className = 'anunci';
    root.append(live);
    canvas.append(root);
    // Whenever the canvas itself takes the focus (a click, the page
    // showing it), the control with Qt's focus takes it on.
    canvas.addEventListener('focus', () => focusControl());
  }

  function setAttribute(element, name, value) {
    if (value === undefined || value === null || value === '' || value === false) {
      if (element.hasAttribute(name))
        element.removeAttribute(name);
    } else if (element.getAttribute(name) !== String(value)) {
      element.setAttribute(name, String(value));
    }
  }

  function setText(element, text) {
    if (element.textContent !== text)
      element.textContent = text;
  }

  // One control's element as the control is now: what every control sets,
  // then what its kind does.
  function update(element, node) {
    if (node.kind !== 'window') {
      element.dataset.name = node.objectName;
      setAttribute(element, 'hidden', node.hidden);
      setAttribute(element, 'aria-disabled', node.disabled && 'true');
      setAttribute(element, 'aria-description', node.description);
      // A menu and its items take the focus as they open and are highlighted.
      setAttribute(element, 'tabindex', (node.focusable || node.kind === 'menu' || node.kind === 'menuitem') && '-1');
    }
    kinds[node.kind].update(element, node);
  }

  // Puts an element after the one last put in its container, moving it only
  // when it is elsewhere: a moved element would lose the focus.
  function place(element, container, placed) {
    const before = placed.get(container);
    const inPlace = element.parentNode === container
      && (before ? before.nextElementSibling === element : container.firstElementChild === element);
    if (!inPlace) {
      if (before)
        before.after(element);
      else
        container.prepend(element);
    }
    placed.set(container, element);
  }

  // The elements of every control shown, in the order given, each inside its
  // container; the elements of controls gone are removed.
  function sync(nodes, focused) {
    if (!root)
      start();
    const seen = new Set();
    const placed = new Map(); // a container → the element last put in it
    for (const node of nodes) {
      let element = elements.get(node.id);
      if (!element) {
        element = kinds[node.kind].make();
        if (element !== root)
          element.id = kIdPrefix + node.id;
        elements.set(node.id, element);
      }
      seen.add(node.id);
      update(element, node);
      if (element !== root)
        place(element, elements.get(node.parent) || root, placed);
    }
    // (Emscripten's minifier breaks a for-of over pairs.)
    elements.forEach((element, id) => {
      if (!seen.has(id)) {
        element.remove();
        elements.delete(id);
      }
    });
    // A box is described by its text; a menu is named by the item that
    // opens it, which comes just before it.
    for (const dialog of root.querySelectorAll('[role=alertdialog]')) {
      const text = dialog.querySelector(':scope > div:not([role])');
      setAttribute(dialog, 'aria-describedby', text && text.id);
    }
    for (const menu of root.querySelectorAll('[role=menu]')) {
      const opener = menu.previousElementSibling;
      setAttribute(menu, 'aria-labelledby', opener && opener.getAttribute('aria-haspopup') && opener.id);
    }
    if (root.lastElementChild !== live)
      root.append(live); // the live region last, out of the way
    focusId = focused;
    focusControl();
  }

  // The control with Qt's focus has the page's; with none, the canvas has it.
  function focusControl() {
    const element = elements.get(focusId);
    const target = element && element !== root && !element.closest('[hidden]') ? element : canvas;
    if (document.activeElement === target || !canvas.contains(document.activeElement) && document.activeElement !== document.body)
      return;
    focusing = true;
    target.focus({ preventScroll: true });
    focusing = false;
  }

  function announce(text) {
    if (!root)
      start();
    clearTimeout(refill);
    live.textContent = '';
    marked = !marked;
    const said = marked ? text + kUnheard : text;
    refill = setTimeout(() => { live.textContent = said; }, kRefillMs);
  }

  return { sync, announce };
})();
