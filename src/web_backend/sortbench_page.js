// The page around the program: the 80x25 screen as 25 rows of text, the
// keys it queues for the program, the touch keys, the break key and the
// end. The program (sortbench.js) calls the methods of SortbenchPage and
// reads nothing else of the page.
'use strict';

const SortbenchPage = (() => {
  const Columns = 80;
  const Rows = 25;

  const stage = document.getElementById('stage');
  const screen = document.getElementById('screen');
  const cursor = document.getElementById('cursor');
  const endPanel = document.getElementById('end');
  const typing = document.getElementById('typing');

  const rows = [];
  for (let row = 0; row < Rows; ++row) {
    const element = document.createElement('div');
    element.className = 'row';
    element.textContent = ' '.repeat(Columns);
    screen.insertBefore(element, cursor);
    rows.push(element);
  }

  // Keys by the browser's names, and pastes still being typed out
  // ({text, at}): a pasted novel waits as one string, not a million keys.
  const queue = [];
  let wake = null;  // ends the program's wait, if it waits
  let running = false;

  function ClassOf(attribute) {
    return `f${attribute & 0x0f} b${(attribute >> 4) & 0x07}` + ((attribute & 0x80) !== 0 ? ' blink' : '');
  }

  // Only keys that come while the program runs count; a new key ends its wait.
  function Queue(item) {
    if (!running) return;
    queue.push(item);
    if (wake) wake();
  }

  function QueueText(text) {
    if (text) Queue({text: text.replace(/\r\n?/g, '\n'), at: 0});
  }

  // The next character of a paste, by the name a key of it would have.
  function NextOfText(paste) {
    const c = paste.text.codePointAt(paste.at);
    paste.at += c > 0xffff ? 2 : 1;
    return c === 10 ? 'Enter' : c === 9 ? 'Tab' : String.fromCodePoint(c);
  }

  const page = {
    PaintRow(row, glyphs, attributes) {
      const runs = [];
      for (let start = 0; start < glyphs.length;) {
        let end = start + 1;
        while (end < glyphs.length && attributes[end] === attributes[start]) ++end;
        const run = document.createElement('span');
        run.className = ClassOf(attributes[start]);
        run.textContent = String.fromCharCode(...glyphs.subarray(start, end));
        runs.push(run);
        start = end;
      }
      rows[row].replaceChildren(...runs);
    },

    // At the foot of the cell, in the font's units, so that it stays there
    // whatever size the screen is scaled to.
    PlaceCursor(column, row) {
      const rowHeight = rows[0].getBoundingClientRect().height / parseFloat(getComputedStyle(screen).fontSize);
      cursor.style.left = `${column - 1}ch`;
      cursor.style.top = `${row * rowHeight - 0.15}em`;
    },

    Flash() {
      screen.animate([{filter: 'invert(1)'}, {filter: 'none'}], {duration: 150});
    },

    TakeKey() {
      while (queue.length > 0) {
        const head = queue[0];
        if (typeof head === 'string') {
          queue.shift();
          return head;
        }
        if (head.at < head.text.length) return NextOfText(head);
        queue.shift();
      }
      return null;
    },

    // Resolves to 1 when the time passes, to 0 when a key comes first.
    Wait(milliseconds) {
      return new Promise(resolve => {
        const timer = milliseconds >= 0 ? setTimeout(() => {
          wake = null;
          resolve(1);
        }, milliseconds) : null;
        wake = () => {
          clearTimeout(timer);
          wake = null;
          resolve(0);
        };
      });
    },

    End(status, message) {
      running = false;
      queue.length = 0;
      document.getElementById('end-status').textContent = EndText(status);
      document.getElementById('end-message').textContent = message ? `A program üzenete: ${message}` : '';
      endPanel.hidden = false;
      document.getElementById('restart').focus();
    },
  };

  function EndText(status) {
    const how = status === 0 ? 'A program befejeződött (Vége).'
              : status === 255 ? 'A programot a megszakító billentyű (Ctrl+C) állította le.'
              : status === 201 ? 'A program futási hibával állt le.'
              : 'A program leállt.';
    return `${how} Kilépési állapot: ${status}.`;
  }

  // The browser keeps its own shortcuts (any key with Ctrl, Alt or Meta),
  // full screen (F11) and its tools (F12), and what begins a composed
  // character; Ctrl+C is the break key unless it copies a selection, and
  // AltGr's characters are characters.
  function NameOf(event) {
    const key = event.key;
    if (event.ctrlKey && !event.altKey && !event.metaKey && (key === 'c' || key === 'C'))
      return String(document.getSelection()) === '' ? 'Break' : null;
    const altGraph = event.getModifierState('AltGraph');
    if ((event.ctrlKey || event.altKey || event.metaKey) && !altGraph) return null;
    if (['F11', 'F12', 'Dead', 'Unidentified', 'Process'].includes(key)) return null;
    return key;
  }

  document.addEventListener('keydown', event => {
    if (!running || event.isComposing) return;
    const name = NameOf(event);
    if (name === null) return;
    event.preventDefault();
    Queue(name);
  });

  document.addEventListener('paste', event => {
    if (!running) return;
    event.preventDefault();
    QueueText(event.clipboardData.getData('text/plain'));
  });

  // A phone's keyboard reports what it types as input to the field, not
  // as keys.
  typing.addEventListener('beforeinput', event => {
    event.preventDefault();
    if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') Queue('Enter');
    else if (event.inputType === 'deleteContentBackward') Queue('Backspace');
    else if (event.data) QueueText(event.data);
  });

  for (const button of document.querySelectorAll('#touch-keys [data-key]'))
    button.addEventListener('click', () => Queue(button.dataset.key));
  document.getElementById('typing-keys').addEventListener('click', () => typing.focus());
  document.getElementById('break').addEventListener('click', () => Queue('Break'));
  document.getElementById('restart').addEventListener('click', Start);

  // The largest screen that fits the stage. Where cells are large enough,
  // each is a whole number of pixels wide and high, so that the blocks and
  // shades of bars and frames meet without seams; a small window takes the
  // exact scale, since there a pixel is much of a cell. The font is
  // measured at one size, as the screen grows in proportion to it.
  function Fit() {
    const room = stage.getBoundingClientRect();
    const measured = 100;
    screen.style.fontSize = `${measured}px`;
    screen.style.lineHeight = 'normal';
    const natural = screen.getBoundingClientRect();
    const cellWidth = natural.width / Columns / measured;
    const rowHeight = natural.height / Rows / measured;
    const rowPixels = cellPixels => Math.floor(cellPixels * rowHeight / cellWidth);
    let cell = Math.floor(room.width / Columns);
    while (cell >= 8 && Rows * rowPixels(cell) > room.height) --cell;
    if (cell >= 8) {
      screen.style.fontSize = `${cell / cellWidth}px`;
      screen.style.lineHeight = `${rowPixels(cell)}px`;
    } else {
      const scale = Math.min(room.width / natural.width, room.height / natural.height);
      screen.style.fontSize = `${Math.floor(measured * scale * 100) / 100}px`;
    }
  }
  new ResizeObserver(Fit).observe(stage);
  document.fonts.ready.then(Fit);

  // The seed in the page's address (index.html?seed=7) starts every fill
  // from it, as the program's --seed does.
  function Start() {
    endPanel.hidden = true;
    queue.length = 0;
    running = true;
    const seed = new URLSearchParams(location.search).get('seed');
    CreateSortbench({page, arguments: seed === null ? [] : [seed]});
  }

  Start();
  return page;
})();
