// What reaches the program from the page: typed and pasted text, the keys
// a phone lacks on its touch keys and its own keyboard's input, the bell,
// and any window size, which scales the screen without losing a row of it.
'use strict';

const {after, before, test} = require('node:test');
const assert = require('node:assert/strict');
const {LaunchBrowser, WebSession} = require('./web_session.cjs');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.close(); });

async function OpenSizePrompt(s) {
  await s.MainMenuShown();
  await s.Type('p');
  await s.WaitForRows(rows => rows[11].slice(19, 41) === 'Tömbméret (100..1000):', 'the size prompt');
}

const Refused = '100 és 1000 közötti egész számot kérek.';

test('typed letters with accents and Backspace reach the size prompt as on the PC', async () => {
  const s = await WebSession.Open(browser);
  await OpenSizePrompt(s);
  await s.TypeOnHungarianKeys('őűé');
  await s.Type('x');
  await s.WaitForRows(rows => rows[11].slice(41, 45) === 'őűéx', 'the echo of the accented letters');
  await s.Press('Backspace');
  await s.WaitForRows(rows => rows[11].slice(41, 45) === 'őűé ', 'the x taken back');
  await s.Press('Enter');
  await s.WaitForRows((rows, refused) => rows[13].slice(19, 58) === refused, 'the prompt refusing the word', Refused);
  await s.Type('250');
  await s.Press('Enter');
  await s.MainMenuShown();
  await s.WaitForRows(rows => rows[13].includes('A tömb: 250 elem'), 'the new size under the menu');
  await s.Close();
});

test('a paste of 10 000 characters at the size prompt is taken as typed, the field full at 21', async () => {
  const s = await WebSession.Open(browser);
  await OpenSizePrompt(s);
  await s.page.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/plain', '7'.repeat(10000));
    document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
  });
  await s.WaitForRows(rows => rows[11].slice(41, 63) === '7'.repeat(21) + ' ', '21 sevens in the field');
  assert.deepEqual(await s.CursorCell(), [63, 12]);
  await s.Press('Enter');
  await s.WaitForRows((rows, refused) => rows[13].slice(19, 58) === refused,
                      'the prompt refusing a number beyond 32 bits', Refused);
  await s.Type('500');
  await s.Press('Enter');
  await s.MainMenuShown();
  await s.Type('FA');
  await s.WaitForRows(rows => rows[22].slice(23, 29) === '  500:', 'a listing of 500 entries');
  await s.Close();
});

test('a key the field has no room for flashes the screen once, and nothing else does', async () => {
  const s = await WebSession.Open(browser);
  await s.page.evaluateOnNewDocument(() => {
    window.flashes = 0;
    const animate = Element.prototype.animate;
    Element.prototype.animate = function(...args) {
      if (this.id === 'screen') ++window.flashes;
      return animate.apply(this, args);
    };
  });
  await s.page.reload();
  await OpenSizePrompt(s);
  await s.Type('1'.repeat(21));
  await s.WaitForRows(rows => rows[11].slice(41, 63) === '1'.repeat(21) + ' ', 'the field full');
  assert.equal(await s.page.evaluate(() => window.flashes), 0);
  await s.Type('1');
  await s.page.waitForFunction(() => window.flashes === 1);
  await s.Close();
});

test('the menu waits for a key with no time limit and no timer: nothing runs while it waits', async () => {
  const s = await WebSession.Open(browser);
  await s.page.evaluateOnNewDocument(() => {
    window.timers = 0;
    for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame']) {
      const original = window[name];
      window[name] = (...args) => { ++window.timers; return original(...args); };
    }
  });
  await s.page.reload();
  await s.MainMenuShown();
  await s.page.evaluate(() => {
    window.waits = [];
    const wait = SortbenchPage.Wait;
    SortbenchPage.Wait = milliseconds => { window.waits.push(milliseconds); return wait(milliseconds); };
    window.timers = 0;
  });
  await s.Press('ArrowDown');
  // The program has taken the key and waits for the next one.
  await s.page.waitForFunction(() => window.waits.length === 1);
  assert.deepEqual(await s.page.evaluate(() => [window.waits, window.timers]), [[-1], 0]);
  await s.Close();
});

// Each size: the whole screen inside the window, nothing to scroll to.
test('any window size shows the whole screen, scaled, without clipping or scrolling', async () => {
  const s = await WebSession.Open(browser);
  await s.MainMenuShown();
  const before = await s.Rows();
  const fontSizes = [];
  for (const [width, height] of [[1920, 1080], [320, 200], [375, 667], [2560, 600], [800, 600]]) {
    await s.page.setViewport({width, height});
    await s.page.waitForFunction(() => new Promise(resolve => requestAnimationFrame(() => resolve(true))));
    const shown = await s.page.evaluate(() => {
      const screen = document.getElementById('screen').getBoundingClientRect();
      const stage = document.getElementById('stage').getBoundingClientRect();
      const page = document.scrollingElement;
      // As large as fits: to the window's edge, or in cells of whole pixels
      // to within a pixel more a cell, 80 across or about two a row down.
      const spare = Math.min((stage.width - screen.width) / 80, (stage.height - screen.height) / 50);
      return {inside: screen.left >= stage.left - 0.5 && screen.right <= stage.right + 0.5 &&
                      screen.top >= stage.top - 0.5 && screen.bottom <= stage.bottom + 0.5,
              fills: spare < 1,
              scrolls: page.scrollWidth > innerWidth || page.scrollHeight > innerHeight,
              fontSize: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize)};
    });
    assert.ok(shown.inside, `the screen leaves the window at ${width}x${height}`);
    assert.ok(shown.fills, `the screen could be larger at ${width}x${height}`);
    assert.ok(!shown.scrolls, `the page scrolls at ${width}x${height}`);
    fontSizes.push(shown.fontSize);
  }
  assert.ok(fontSizes[0] > 4 * fontSizes[1], `fonts ${fontSizes}`);
  assert.deepEqual(await s.Rows(), before);
  await s.Close();
});

test('on a touch screen the touch keys and the phone keyboard drive the program', async () => {
  const s = await WebSession.Open(browser, {width: 412, height: 915, touch: true});
  await s.MainMenuShown();
  assert.ok(await s.page.$eval('#touch-keys', keys => getComputedStyle(keys).display !== 'none'));
  const tap = async key => s.page.tap(`#touch-keys [data-key="${key}"]`);
  await tap('ArrowDown');
  // The highlight: the whole item in reverse video, bright, not only its hot letter.
  await s.page.waitForFunction(() => {
    const item = document.querySelectorAll('#screen .row')[6].children[1];
    const style = getComputedStyle(item);
    return item.textContent === 'Feltöltés' && style.color === 'rgb(85, 85, 85)' &&
           style.backgroundColor === 'rgb(170, 170, 170)';
  });
  await tap('F1');
  await s.WaitForRows(rows => rows[13].slice(29, 34) === '▒   3', 'the help box of the second item');
  await tap('Escape');
  await s.MainMenuShown();
  await tap('ArrowUp');
  await tap('Enter');
  await s.WaitForRows(rows => rows[11].slice(19, 41) === 'Tömbméret (100..1000):', 'the size prompt');
  // The phone's own keyboard types into a field the page keeps out of sight.
  await s.page.tap('#typing-keys');
  assert.equal(await s.page.evaluate(() => document.activeElement.id), 'typing');
  for (const c of '3009') await s.page.keyboard.sendCharacter(c);
  await s.WaitForRows(rows => rows[11].slice(41, 45) === '3009', 'the typed digits');
  await tap('Backspace');
  await s.WaitForRows(rows => rows[11].slice(41, 45) === '300 ', 'the last digit taken back');
  await tap('Enter');
  await s.MainMenuShown();
  await s.WaitForRows(rows => rows[13].includes('A tömb: 300 elem'), 'the size typed on the phone');
  await s.Close();
});
