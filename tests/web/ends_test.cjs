// Every end of the program in the page: the break key (Ctrl+C with nothing
// selected, or the button), "Vége", each shown with its exit status in
// Hungarian and a button that starts the program again.
'use strict';

const {after, before, test} = require('node:test');
const assert = require('node:assert/strict');
const {LaunchBrowser, WebSession} = require('./web_session.cjs');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.close(); });

async function BreakKey(s) {
  await s.page.keyboard.down('Control');
  await s.page.keyboard.press('c');
  await s.page.keyboard.up('Control');
}

test('Ctrl+C ends the program with status 255, and the restart button starts it again', async () => {
  const s = await WebSession.Open(browser);
  await s.MainMenuShown();
  await BreakKey(s);
  const end = await s.EndShown();
  assert.match(end, /megszakító billentyű \(Ctrl\+C\)/);
  assert.match(end, /Kilépési állapot: 255\./);
  assert.match(end, /A program üzenete: \^C/);
  // The break key's "^C" stays on the last screen, where the cursor was.
  assert.equal(await s.Text(5, 10, 2), '^C');

  await s.page.click('#restart');
  await s.MainMenuShown();
  assert.equal(await s.page.$eval('#end', end => end.hidden), true);
  // "Vége" leaves through the closing page with status 0.
  await s.Press('Escape');
  assert.match(await s.EndShown(), /befejeződött \(Vége\)\. Kilépési állapot: 0\./);
  await s.Close();
});

test('the break button ends a page that is busy turning its spinner', async () => {
  const s = await WebSession.Open(browser);
  await s.MainMenuShown();
  await s.Type('Fl');
  await s.SpinnerTurning();
  await s.page.click('#break');
  assert.match(await s.EndShown(), /Kilépési állapot: 255\./);
  await s.Close();
});

test('Ctrl+C with text selected copies it and leaves the program running', async () => {
  const s = await WebSession.Open(browser);
  await s.MainMenuShown();
  await s.page.evaluate(() => getSelection().selectAllChildren(document.querySelectorAll('#screen .row')[4]));
  await BreakKey(s);
  // A later key's effect shows that the break key came to nothing.
  await s.page.evaluate(() => getSelection().removeAllRanges());
  await s.Type('p');
  await s.WaitForRows(rows => rows[11].slice(19, 41) === 'Tömbméret (100..1000):', 'the size prompt');
  assert.equal(await s.page.$eval('#end', end => end.hidden), true);
  await s.Close();
});
