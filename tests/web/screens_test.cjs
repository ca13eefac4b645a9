// The web edition walked as a teacher walks the terminal program, with the
// same keys: at every stop the page's 25 rows must be the terminal build's
// whole-screen fixture, so the two backends cannot drift apart.
'use strict';

const {after, before, test} = require('node:test');
const assert = require('node:assert/strict');
const {LaunchBrowser, WebSession, ExpectFixture, FixtureSeed} = require('./web_session.cjs');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.close(); });

const Spinner = '40,24';

test('the main menu stands as the fixture has it, the cursor on the box corner', async () => {
  const s = await WebSession.Open(browser, {seed: FixtureSeed});
  await s.MainMenuShown();
  await ExpectFixture(s, 'main_menu');
  assert.deepEqual(await s.CursorCell(), [10, 5]);
  await s.Close();
});

test('a random fill lists its array, then bubble sorts it on the sort page', async () => {
  const s = await WebSession.Open(browser, {seed: FixtureSeed});
  await s.MainMenuShown();
  await s.Type('Fl');
  await s.WaitForRows(rows => rows[0].includes('Föltöltés véletlenekkel') && '|/-\\'.includes(rows[23][39]),
                      'the random fill');
  await ExpectFixture(s, 'fill_page_random', new Set([Spinner]));

  await s.Press('Enter');
  await s.WaitForRows(rows => rows[4].slice(13, 24) === 'Föltöltések', 'the filling menu again');
  await s.Press('Escape');
  await s.MainMenuShown();
  await s.Type('RB');
  await s.WaitForRows(rows => rows[18].slice(1, 11) === 'Pontos idő' && '|/-\\'.includes(rows[23][39]),
                      'the sort page');
  // The times, and the spinner, differ from run to run.
  const varying = new Set([Spinner]);
  for (let column = 2; column <= 78; ++column) varying.add(`${column},17`).add(`${column},19`);
  await ExpectFixture(s, 'sort_page_bubble', varying);
  assert.match(await s.Text(17, 2, 40), /^Eltelt idő: *\d+ századmásodperc\./);
  // The browser's clock ticks in 100 µs: the time is a mean with its error,
  // never a figure finer than the samples support (such as "< 0,01").
  const precise = await s.Text(19, 2, 60);
  // On a busy machine the browser's coarse clock may leave the time within
  // twice its error of nothing: then it reads as below a power of ten.
  assert.match(precise, /^Pontos idő: (< )?\d+(,\d)? µs \(±\d+,\d%\)\. *$/);
  await s.Close();
});

test('F1 on the main menu opens the help box of the item under the highlight', async () => {
  const s = await WebSession.Open(browser, {seed: FixtureSeed});
  await s.MainMenuShown();
  await s.Press('ArrowDown');
  await s.Press('F1');
  await s.WaitForRows(rows => rows[13].slice(29, 34) === '▒   3' && '|/-\\'.includes(rows[23][39]), 'the help box');
  await ExpectFixture(s, 'help_box', new Set([Spinner]));
  await s.Close();
});

test('the step view on typed elements, then the race from it', async () => {
  const s = await WebSession.Open(browser, {seed: FixtureSeed});
  await s.MainMenuShown();
  await s.Type('LB');
  await s.WaitForRows(rows => rows[22].includes('200 ms'), 'the step view');
  await s.Type('A5 3 8 1 9 2');
  await s.Press('Enter');
  await s.WaitForRows(rows => rows[1].includes('N = 6'), 'the step view on its own elements');
  await ExpectFixture(s, 'step_view_start');

  await s.Type('V');
  await s.WaitForRows(rows => rows[5].includes('Mely módszerek versenyezzenek?'), 'the choice of the racers');
  await s.Press('Enter');
  await s.WaitForRows(rows => rows[0].includes('Verseny'), 'the race');
  await ExpectFixture(s, 'race_start');
  await s.Press('Enter');
  await s.WaitForRows(rows => rows[21].slice(2, 7) === 'Helye', 'the race at its end');
  await ExpectFixture(s, 'race_end');
  await s.Close();
});

// The page keeps the lesson's elements from one visit to the next, as the
// terminal program keeps them in the user's state directory: as soon as
// they are typed, so that a tab closed before the program's end loses
// nothing.
test('a lesson typed is the next visit\'s, though the tab closed before the end', async () => {
  const first = await WebSession.Open(browser, {seed: FixtureSeed});
  await first.MainMenuShown();
  await first.Type('LB');
  await first.WaitForRows(rows => rows[22].includes('200 ms'), 'the step view');
  await first.Type('A4 2 7');
  await first.Press('Enter');
  await first.WaitForRows(rows => rows[1].includes('N = 3'), 'the typed elements');
  await first.Close();

  const next = await WebSession.Open(browser, {seed: FixtureSeed});
  await next.MainMenuShown();
  await next.Type('LB');
  await next.WaitForRows(rows => rows[1].includes('N = 3'), 'the kept elements');
  await next.page.evaluate(() => window.localStorage.clear());
  await next.Close();
});
