// The web edition in Firefox too: the main menu, F1's box and the break
// key, as in Chromium.
'use strict';

const {after, before, test} = require('node:test');
const {LaunchBrowser, WebSession, ExpectFixture, FixtureSeed} = require('./web_session.cjs');

let browser;
before(async () => { browser = await LaunchBrowser('firefox'); });
after(async () => { await browser.close(); });

test('Firefox shows the main menu and the help box as the fixtures have them, and takes the break key', async () => {
  const s = await WebSession.Open(browser, {seed: FixtureSeed});
  await s.MainMenuShown();
  await ExpectFixture(s, 'main_menu');
  await s.Press('ArrowDown');
  await s.Press('F1');
  await s.WaitForRows(rows => rows[13].slice(29, 34) === '▒   3' && '|/-\\'.includes(rows[23][39]), 'the help box');
  await ExpectFixture(s, 'help_box', new Set(['40,24']));
  await s.page.keyboard.down('Control');
  await s.page.keyboard.press('c');
  await s.page.keyboard.up('Control');
  await s.EndShown();
  await s.Close();
});
