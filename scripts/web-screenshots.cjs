// Takes the pictures of the web edition in docs/ (the README and WORKBENCH.md
// show them) in headless Chromium: the
// main menu and the race on the textbook's example.
//   NODE_PATH=<puppeteer-core's node_modules> node scripts/web-screenshots.cjs build-web/sortbench-web docs
'use strict';

const path = require('node:path');

process.env.SORTBENCH_WEB_FOLDER = path.resolve(process.argv[2]);
const {LaunchBrowser, WebSession, FixtureSeed} = require('../tests/web/web_session.cjs');
const out = path.resolve(process.argv[3]);

(async () => {
  const browser = await LaunchBrowser();
  const s = await WebSession.Open(browser, {seed: FixtureSeed, width: 960, height: 600});
  await s.MainMenuShown();
  await s.page.screenshot({path: path.join(out, 'web-main-menu.png')});
  await s.Type('LB');
  await s.WaitForRows(rows => rows[22].includes('200 ms'), 'the step view');
  await s.Type('A5 3 8 1 9 2');
  await s.Press('Enter');
  await s.WaitForRows(rows => rows[1].includes('N = 6'), 'the elements');
  await s.Type('V      ');
  await s.WaitForRows(rows => rows[21].includes(': 6'), 'the race at its sixth step');
  await s.page.screenshot({path: path.join(out, 'web-race.png')});
  await browser.close();
})();
