// The web edition in headless Chromium, driven through the DevTools
// protocol: the page opened from disk, keys sent as a keyboard sends them,
// and the screen read back as the page shows it: each row's text, and each
// cell's intensity and colours from the styles the browser computed.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const WebFolder = process.env.SORTBENCH_WEB_FOLDER;
const FixtureFolder = process.env.SORTBENCH_FIXTURES;

// Long enough for a sort page under a loaded machine; a test waits for
// effects, never for a time.
const Patience = 60000;

// The seed the fixtures' fake clock gives, 13:45:30.25: the same random fill.
const FixtureSeed = ((30 * 256 + 25) << 16) | (13 * 256 + 45);

// The PC's sixteen text colours, by their place in the palette.
const PcColours = [
  [0, 0, 0], [0, 0, 170], [0, 170, 0], [0, 170, 170], [170, 0, 0], [170, 0, 170], [170, 85, 0], [170, 170, 170],
  [85, 85, 85], [85, 85, 255], [85, 255, 85], [85, 255, 255], [255, 85, 85], [255, 85, 255], [255, 255, 85],
  [255, 255, 255],
];

// Chromium through the DevTools protocol, or Firefox through WebDriver BiDi.
async function LaunchBrowser(browser = 'chrome') {
  if (browser === 'firefox') return puppeteer.launch({browser, executablePath: '/usr/bin/firefox-esr', headless: true});
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    // The test machine runs as root and in containers, where Chromium's
    // sandbox cannot start.
    args: ['--no-sandbox', '--disable-gpu'],
  });
}

function PageAddress(seed) {
  const file = 'file://' + path.resolve(WebFolder, 'index.html');
  return seed === undefined ? file : `${file}?seed=${seed}`;
}

// One run of the program in its own tab.
class WebSession {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('pageerror', error => this.errors.push(error.message));
    page.on('console', message => {
      if (message.type() === 'error') this.errors.push(message.text());
    });
  }

  static async Open(browser, {seed, width = 1024, height = 768, touch = false} = {}) {
    const page = await browser.newPage();
    await page.setViewport({width, height, hasTouch: touch, isMobile: touch});
    const session = new WebSession(page);
    await page.goto(PageAddress(seed));
    return session;
  }

  async Close() {
    await this.page.close();
    assert.deepEqual(this.errors, [], 'the page reported errors');
  }

  // Each row as the page shows it: its text, a '#' for every bright cell,
  // and a letter a cell for its colours as the fixtures write them.
  async Screen() {
    return this.page.evaluate(pcColours => {
      const capitals = 'KBGCRMY ';
      const smalls = 'kbgcrmyw';
      const colourIndex = css => {
        const [r, g, b] = css.match(/\d+/g).map(Number);
        return pcColours.findIndex(([pr, pg, pb]) => pr === r && pg === g && pb === b);
      };
      return [...document.querySelectorAll('#screen .row')].map(row => {
        let text = '', bright = '', colours = '';
        for (const run of row.children) {
          const style = getComputedStyle(run);
          const foreground = colourIndex(style.color);
          const background = colourIndex(style.backgroundColor);
          const cells = [...run.textContent];
          text += run.textContent;
          bright += (foreground >= 8 ? '#' : ' ').repeat(cells.length);
          const letter = foreground < 0 || background < 0 || background >= 8 ? '!'
                       : background === 0 ? capitals[foreground & 7]
                       : (foreground & 7) === 0 ? smalls[background] : '?';
          colours += letter.repeat(cells.length);
        }
        return {text: text || row.textContent, bright, colours};
      });
    }, PcColours);
  }

  async Rows() {
    return this.page.$$eval('#screen .row', rows => rows.map(row => row.textContent));
  }

  // The text of cells column..column+length-1 of a row, 1-based.
  async Text(row, column, length) {
    return [...(await this.Rows())[row - 1]].slice(column - 1, column - 1 + length).join('');
  }

  async Dump() {
    return (await this.Rows()).map(row => '|' + row).join('\n');
  }

  // Waits until the rows satisfy the condition, which runs in the page and
  // sees only the rows and the values given after its name; fails with the
  // screen.
  async WaitForRows(condition, what, ...values) {
    try {
      await this.page.waitForFunction(
          (source, values) => new Function('rows', 'values', `return (${source})(rows, ...values)`)(
              [...document.querySelectorAll('#screen .row')].map(row => row.textContent), values),
          {timeout: Patience, polling: 'mutation'}, condition.toString(), values);
    } catch (error) {
      assert.fail(`${what} did not come: ${error.message}\n${await this.Dump()}`);
    }
  }

  async MainMenuShown() {
    await this.WaitForRows(rows => rows[4].slice(16, 22) === 'Főmenü' && rows[10].slice(10, 14) === 'Vége',
                           'the main menu');
  }

  async SpinnerTurning() {
    await this.WaitForRows(rows => '|/-\\'.includes(rows[23][39]), 'the spinner');
  }

  // Text is typed key by key, as a keyboard would.
  async Type(text) {
    await this.page.keyboard.type(text);
  }

  // Keys of a Hungarian keyboard, which a US layout lacks: each a key
  // event of its own, as that keyboard sends it.
  async TypeOnHungarianKeys(text) {
    const protocol = await this.page.createCDPSession();
    for (const c of text) {
      await protocol.send('Input.dispatchKeyEvent', {type: 'keyDown', key: c, text: c, unmodifiedText: c});
      await protocol.send('Input.dispatchKeyEvent', {type: 'keyUp', key: c});
    }
    await protocol.detach();
  }

  async Press(key) {
    await this.page.keyboard.press(key);
  }

  // The cell the cursor stands on, from where the page draws it.
  async CursorCell() {
    return this.page.evaluate(() => {
      const rows = document.querySelectorAll('#screen .row');
      const first = rows[0].getBoundingClientRect();
      const cursor = document.getElementById('cursor').getBoundingClientRect();
      const cellWidth = first.width / 80;
      return [Math.floor((cursor.left - first.left) / cellWidth + 0.5) + 1,
              Math.floor((cursor.top - first.top) / first.height) + 1];
    });
  }

  async EndShown() {
    try {
      await this.page.waitForSelector('#end:not([hidden])', {timeout: Patience});
    } catch (error) {
      assert.fail(`the end did not show: ${error.message}\n${await this.Dump()}`);
    }
    return this.page.$eval('#end', end => end.innerText);
  }
}

// tests/fixtures/<name>.txt: 25 rows of text, then optionally the rows of
// intensity marks and of colour letters.
function ReadFixture(name) {
  const sections = [[], [], []];
  let section = 0;
  for (const line of fs.readFileSync(path.join(FixtureFolder, `${name}.txt`), 'utf8').split('\n')) {
    if (line === '~~~ bright ~~~') section = 1;
    else if (line === '~~~ colours ~~~') section = 2;
    else sections[section].push(line);
  }
  return {text: sections[0], bright: sections[1], colours: sections[2]};
}

// The page's screen against a fixture, cell by cell, but for the cells
// that change from run to run ("column,row" in varying).
async function ExpectFixture(session, name, varying = new Set()) {
  const fixture = ReadFixture(name);
  const screen = await session.Screen();
  const cellOf = (lines, row, column) => [...(lines[row - 1] || '')][column - 1] || ' ';
  const wrong = [];
  for (let row = 1; row <= 25; ++row) {
    const shown = screen[row - 1];
    for (let column = 1; column <= 80; ++column) {
      if (varying.has(`${column},${row}`)) continue;
      const what = [];
      if (cellOf([shown.text], 1, column) !== cellOf(fixture.text, row, column)) what.push('glyph');
      if (fixture.bright.length > 0 && (cellOf([shown.bright], 1, column) === '#') !==
          (cellOf(fixture.bright, row, column) === '#'))
        what.push('intensity');
      if (fixture.colours.length > 0 && cellOf([shown.colours], 1, column) !== cellOf(fixture.colours, row, column))
        what.push('colours');
      if (what.length > 0) wrong.push(`row ${row}, column ${column}: ${what.join(' ')}`);
    }
  }
  if (wrong.length > 0)
    assert.fail(`${name} differs:\n${wrong.slice(0, 40).join('\n')}\nthe page:\n` +
                screen.map(row => '|' + row.text).join('\n') + '\nthe fixture:\n' +
                fixture.text.map(row => '|' + row).join('\n'));
}

module.exports = {LaunchBrowser, WebSession, ExpectFixture, FixtureSeed};
