// Measures the web edition in headless Chromium and prints one table: the
// load from disk to the main menu, a key press to the frame that paints
// its effect, what the page does while the menu waits, and the folder's
// size, each against its goal, beside the same figures of the least page
// that shows 25 rows and changes one at a key (what the browser itself
// takes).
//   node web_page.cjs FOLDER [RUNS] [PRESSES] [IDLE_SECONDS]
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const [folder, runs = 5, presses = 30, idleSeconds = 5] = process.argv.slice(2);

// Notes, in the page, when the main menu is first painted and how long
// after each key its effect reaches a frame: the frame's callbacks have
// run and its work is posted on, which is when it is painted.
function Probe() {
  window.bench = {menu: null, frames: [], timers: 0};
  let keyAt = null;
  const afterFrame = then => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => then(performance.now());
    channel.port2.postMessage(null);
  });
  document.addEventListener('keydown', event => { keyAt = event.timeStamp; }, true);
  new MutationObserver(() => {
    const rows = document.querySelectorAll('#screen .row');
    if (bench.menu === null && rows.length === 25 && rows[4].textContent.includes('Főmenü')) {
      bench.menu = 0;
      afterFrame(now => { bench.menu = now; });
    }
    if (keyAt !== null) {
      const start = keyAt;
      keyAt = null;
      afterFrame(now => bench.frames.push(now - start));
    }
  }).observe(document, {subtree: true, childList: true, characterData: true});
  for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame']) {
    const original = window[name];
    window[name] = (...args) => {
      ++bench.timers;
      return original(...args);
    };
  }
}

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function Percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(p / 100 * sorted.length) - 1)];
}

const Spread = values => `${Median(values).toFixed(1)} [${Math.min(...values).toFixed(1)}..${Math.max(...values).toFixed(1)}]`;

// The least page of the same shape: 25 rows, the main menu's title on the
// fifth, a row changed in the key's own handler.
function LeastPage() {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'sortbench-bench-')), 'index.html');
  fs.writeFileSync(file, `<!DOCTYPE html><html><head><meta charset="utf-8"></head><body><div id="screen"></div><script>
    const rows = document.getElementById('screen');
    for (let row = 1; row <= 25; ++row) {
      const element = document.createElement('div');
      element.className = 'row';
      element.textContent = row === 5 ? 'Főmenü' : ' '.repeat(80);
      rows.appendChild(element);
    }
    document.addEventListener('keydown', event => { rows.children[6].textContent = event.key; });
  </script></body></html>`);
  return file;
}

async function OneRun(browser, file, figures) {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  await page.evaluateOnNewDocument(Probe);
  await page.goto('file://' + file);
  await page.waitForFunction(() => bench.menu > 0, {timeout: 60000});
  figures.load.push(await page.evaluate(() => bench.menu));

  // Down and Up in turn, each once its frame is in.
  for (let press = 0; press < presses; ++press) {
    await page.keyboard.press(press % 2 ? 'ArrowUp' : 'ArrowDown');
    await page.waitForFunction(count => bench.frames.length === count, {timeout: 60000}, press + 1);
  }
  figures.frames.push(...await page.evaluate(() => bench.frames));

  // The menu waits for a key: the main thread's busy time and the timers set meanwhile.
  const protocol = await page.createCDPSession();
  await protocol.send('Performance.enable');
  const busy = async () => (await protocol.send('Performance.getMetrics')).metrics
                               .find(metric => metric.name === 'TaskDuration').value;
  const timersBefore = await page.evaluate(() => bench.timers);
  const busyBefore = await busy();
  await new Promise(resolve => setTimeout(resolve, idleSeconds * 1000));
  figures.idle.push((await busy() - busyBefore) * 1000);
  figures.timers.push(await page.evaluate(() => bench.timers) - timersBefore);
  await page.close();
}

(async () => {
  const browser = await puppeteer.launch({executablePath: process.env.SORTBENCH_BROWSER || '/usr/bin/chromium',
                                          headless: true, args: ['--no-sandbox', '--disable-gpu']});
  const least = LeastPage();
  const figures = {load: [], frames: [], idle: [], timers: []};
  const floor = {load: [], frames: [], idle: [], timers: []};
  for (let run = 1; run <= runs; ++run) {
    process.stderr.write(`run ${run} of ${runs}: the web edition\n`);
    await OneRun(browser, path.resolve(folder, 'index.html'), figures);
    process.stderr.write(`run ${run} of ${runs}: the least page\n`);
    await OneRun(browser, least, floor);
  }
  fs.rmSync(path.dirname(least), {recursive: true});
  await browser.close();
  const bytes = fs.readdirSync(folder).reduce((sum, file) => sum + fs.statSync(path.join(folder, file)).size, 0);

  console.log(`\nThe web edition in headless Chromium: ${runs} loads from disk, ${presses} presses and ` +
              `${idleSeconds} s idle each; median [min..max].\n`);
  const row = (figure, value, goal, limit) =>
    console.log(`| ${figure.padEnd(40)} | ${value.padEnd(22)} | ${goal.padEnd(8)} | ${limit.padEnd(22)} |`);
  const latency = frames => `${Median(frames).toFixed(1)} (p99 ${Percentile(frames, 99).toFixed(1)})`;
  row('figure', 'web edition', 'goal', 'least page');
  console.log(`|${'-'.repeat(42)}|${'-'.repeat(24)}|${'-'.repeat(10)}|${'-'.repeat(24)}|`);
  row('ms: load from disk to main menu painted', Spread(figures.load), '1000', Spread(floor.load));
  row('ms: key to painted frame', latency(figures.frames), '16', latency(floor.frames));
  row(`ms: main thread busy, ${idleSeconds} s idle in menu`, Spread(figures.idle), '0', Spread(floor.idle));
  row(`timers set, ${idleSeconds} s idle in menu`, Spread(figures.timers), '0', Spread(floor.timers));
  row('bytes: the folder', String(bytes), '2000000', '-');
})();
