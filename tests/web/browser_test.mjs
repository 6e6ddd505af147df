// The game in a real browser (Debian's chromium, headless, driven by playwright-core), the
// site served on 127.0.0.1: its pictures are the headless runner's after the same input,
// and its keys, clicks, sound and stored games work as in the window.
// Usage: node browser_test.mjs HEADLESS_RUNNER NATIVE_TOOL SITE_FOLDER; exit status 77
// (skipped) when chromium, the site or playwright-core is missing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, writeFileSync, rmSync, copyFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { decodePng } from './png.mjs';

const CHROMIUM = '/usr/bin/chromium';
const HERE = dirname(fileURLToPath(import.meta.url));
const ROOT = resolve(HERE, '../..');
const [runner, nativeTool, site] = process.argv.slice(2).map((p) => resolve(p));
const FIXTURES = join(ROOT, 'tests/e2e/fixtures');
const PICTURE_WAIT_MS = 15000;
const VIEW_WIDTH = 640, VIEW_HEIGHT = 480;

let playwright = null;
try {
  playwright = await import(join(ROOT, 'node_modules/playwright-core/index.mjs'));
} catch {
  playwright = null;
}
if (!existsSync(CHROMIUM) || !playwright || !existsSync(join(site, 'index.html'))) {
  console.log('chromium, playwright-core (npm ci) or the web build (scripts/web.sh --build) is missing: skipped');
  process.exit(77);
}

let server = null, plainServer = null, browser = null, address = null, plainAddress = null;
const work = mkdtempSync(join(tmpdir(), 'brello-web-'));

// The site's server on a free port of 127.0.0.1, and its address.
async function serve(...options) {
  const child = spawn('node', [join(ROOT, 'src/platform/web/serve.mjs'), site, '0', ...options],
                        { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((done) => child.stdout.on('data', (d) => {
    const found = /http:\/\/\S+\//.exec(String(d));
    if (found) done(found[0]);
  }));
  return [child, url];
}

before(async () => {
  [server, address] = await serve();
  [plainServer, plainAddress] = await serve('--plain');
  // Playwright starts the browser on a fresh profile folder of its own.
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  browser = await playwright.chromium.launch({ executablePath: CHROMIUM, args: args, headless: true });
});

after(async () => {
  await browser?.close();
  server?.kill();
  plainServer?.kill();
  rmSync(work, { recursive: true, force: true });
});

// The runner's pictures after a script: each `shot NAME.png` line gives shots.NAME.
function runnerShots(script, files = []) {
  const folder = mkdtempSync(join(work, 'run-'));
  for (const file of files) copyFileSync(file.from, join(folder, file.name));
  writeFileSync(join(folder, 'input.script'), script);
  execFileSync(runner, ['input.script'], { cwd: folder, stdio: ['ignore', 'ignore', 'inherit'] });
  const shots = {};
  for (const [, name] of script.matchAll(/^shot (\w+)\.png$/gm)) shots[name] = decodePng(readFileSync(join(folder, name + '.png')));
  return shots;
}

async function openGame(context, at = address) {
  const page = await (context || await browser.newContext({ viewport: { width: 800, height: 600 } })).newPage();
  page.on('pageerror', (e) => console.log('page error:', e.message));
  await page.goto(at);
  await page.waitForFunction(() => window.brello?.firstFrameMs !== null, null, { timeout: PICTURE_WAIT_MS });
  return page;
}

// The canvas's pixels against a picture: the count of pixels that differ, or -1 when the
// sizes do.
function canvasDifference(page, shot, area) {
  const [left, top, right, bottom] = area || [0, 0, shot.width, shot.height];
  return page.evaluate(({ width, height, rgb, left, top, right, bottom }) => {
    const canvas = document.getElementById('screen');
    if (canvas.width !== width || canvas.height !== height) return -1;
    const pixels = canvas.getContext('2d').getImageData(0, 0, width, height).data;
    const expected = Uint8Array.from(atob(rgb), (c) => c.charCodeAt(0));
    let differing = 0, first = -1, last = -1;
    for (let y = top; y < bottom; ++y)
      for (let x = left; x < right; ++x) {
        const i = (y * width + x) * 4, j = (y * width + x) * 3;
        if (pixels[i] === expected[j] && pixels[i + 1] === expected[j + 1] && pixels[i + 2] === expected[j + 2]) continue;
        ++differing;
        if (first < 0) first = j / 3;
        last = j / 3;
      }
    window.brello.differing = { first: [first % width, Math.floor(first / width)], last: [last % width, Math.floor(last / width)] };
    return differing;
  }, { width: shot.width, height: shot.height, rgb: shot.rgb.toString('base64'), left, top, right, bottom });
}

// Waits until the page shows exactly the runner's picture (a blinking cursor shows it in
// one phase of two), or that picture's area [left, top, right, bottom).
async function seePicture(page, shot, what, area) {
  const until = Date.now() + PICTURE_WAIT_MS;
  let differing = -1;
  while (Date.now() < until) {
    differing = await canvasDifference(page, shot, area);
    if (differing === 0) return;
    await page.waitForTimeout(50);
  }
  const file = join(tmpdir(), 'brello-web-' + what.replace(/\W+/g, '-') + '.png');
  const png = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
  writeFileSync(file, Buffer.from(png.split(',')[1], 'base64'));
  console.log(what, 'differs from', JSON.stringify(await page.evaluate(() => window.brello.differing)));
  assert.fail(`${what}: ${differing < 0 ? 'the picture has another size' : differing + ' pixels differ'} (the page: ${file})`);
}

// A click at a picture pixel of the 640 x 480 view.
async function viewPoint(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  return [box.x + (x + 0.5) * box.width / VIEW_WIDTH, box.y + (y + 0.5) * box.height / VIEW_HEIGHT];
}

async function click(page, x, y, button = 'left') {
  const [px, py] = await viewPoint(page, x, y);
  await page.mouse.move(px, py);
  await page.mouse.down({ button: button });
  await page.mouse.up({ button: button });
}

// The border of the title and the help pages twinkles at random moments: what is inside
// it is compared, on either screen.
const BORDER_INSIDE = { 480: [32, 32, 608, 448], 200: [32, 12, 608, 184] };
const insideBorder = (shot) => BORDER_INSIDE[shot.height];

// The notice, the title and the game as the runner shows them: every test starts so.
const TO_GAME = 'waitfor type c,e,v\nshot notice.png\nkey SPACE\nwaitfor Hit SPACE or click\nshot title.png\n' +
                'key SPACE\nwaitfor WHITE move.\nshot game.png\n';
let start = null;
async function toGame(page) {
  start ??= runnerShots(TO_GAME);
  await seePicture(page, start.notice, 'the start notice');
  await page.keyboard.press('Space');
  await seePicture(page, start.title, 'the title', insideBorder(start.title));
  await page.keyboard.press('Space');
  await seePicture(page, start.game, 'the game');
}
// The white man on 23 (column D, sixth row from the top) and the empty square before it.
const MAN = [176, 282], DESTINATION = [128, 234];
const CLICK_PAUSE_MS = 500;

test('the start notice, the title and a game are the headless runner\'s pictures', async () => {
  const page = await openGame();
  await toGame(page);
  console.log(`first frame ${(await page.evaluate(() => window.brello.firstFrameMs)).toFixed(0)} ms after the page opened`);
  assert.equal(await page.title(), 'BRELLOWICKSEN');
});

test('a move by two clicks, and the computer\'s reply', async () => {
  const shots = runnerShots(TO_GAME + `mouse ${MAN} 1\nmouse ${MAN} 0\nwait 5\nshot picked.png\n`.replaceAll(',', ' ') +
                            `mouse ${DESTINATION} 1\nmouse ${DESTINATION} 0\n`.replaceAll(',', ' ') +
                            'waitfor BLACK move.\nwaitfor WHITE move.\nshot reply.png\n');
  const page = await openGame();
  await toGame(page);
  // As a player would, a moment after the board shows (a click before the game reads the
  // mouse would be lost, as in the window).
  await page.waitForTimeout(CLICK_PAUSE_MS);
  await click(page, ...MAN);
  await seePicture(page, shots.picked, 'the man picked');
  await click(page, ...DESTINATION);
  await seePicture(page, shots.reply, 'the board after the reply');
});

test('a tap on a touch screen is a click', async () => {
  const shots = runnerShots(TO_GAME + `mouse ${MAN} 1\nmouse ${MAN} 0\nwait 5\nshot picked.png\n`.replaceAll(',', ' '));
  const context = await browser.newContext({ viewport: { width: 800, height: 600 }, hasTouch: true });
  const page = await openGame(context);
  await toGame(page);
  await page.waitForTimeout(CLICK_PAUSE_MS);
  await page.touchscreen.tap(...(await viewPoint(page, ...MAN)));
  await seePicture(page, shots.picked, 'the man picked by a tap');
  await context.close();
});

test('the right button held opens the menu; F10 shows the help, and SPACE goes back', async () => {
  // The menu stops the board cursor's flashing in whatever phase it is: F9 hides it first.
  const shots = runnerShots(TO_GAME + 'key F9\nwait 5\nshot steady.png\nmouse 320 240 2\nwait 10\nshot menu.png\nmouse 320 240 0\nwait 10\n' +
                            'key F10\nwaitfor Hit SPACE or click LEFT\nshot help1.png\nkey SPACE\nwaitfor the RIGHT\nshot help2.png\n' +
                            'key SPACE\nwaitfor Toggle SOUND\nshot help3.png\nkey SPACE\nwaitfor WHITE move.\nshot back.png\n');
  const page = await openGame();
  await toGame(page);
  await page.keyboard.press('F9');
  await seePicture(page, shots.steady, 'the game without its flashing cursor');
  const [x, y] = await viewPoint(page, 320, 240);
  await page.mouse.move(x, y);
  await page.mouse.down({ button: 'right' });
  await seePicture(page, shots.menu, 'the menu');
  await page.mouse.up({ button: 'right' });
  await seePicture(page, shots.steady, 'the game after the menu');
  await page.keyboard.press('F10');
  for (const help of ['help1', 'help2', 'help3']) {
    await seePicture(page, shots[help], 'the ' + help, insideBorder(shots[help]));
    await page.keyboard.press('Space');
  }
  await seePicture(page, shots.back, 'the game after the help');
});

test('ESC during the computer\'s think abandons it', async () => {
  // Corner 0 keeps the opening book out of it, and a high level makes a long think.
  const shots = runnerShots('waitfor type c,e,v\nkey SPACE\nwaitfor Hit SPACE or click\nkey F1\nwaitfor Corn:0\nshot corner.png\n' +
                            'key SPACE\nwaitfor Level:4\ntype ++++\nwaitfor Level:8\nshot level.png\ntype 2\nwaitfor Cursor:D3 =23\n' +
                            'key RETURN\ntype 9\nwait 3\nkey ESC\nwait 1\nwaitfor BLACK move.\nshot abandoned.png\n');
  const page = await openGame();
  await seePicture(page, (start ??= runnerShots(TO_GAME)).notice, 'the start notice');
  await page.keyboard.press('Space');
  await seePicture(page, start.title, 'the title', insideBorder(start.title));
  await page.keyboard.press('F1');
  await seePicture(page, shots.corner, 'the title with corner 0', insideBorder(shots.corner));
  await page.keyboard.press('Space');
  await page.waitForTimeout(300);
  await page.keyboard.type('++++');
  await seePicture(page, shots.level, 'the game at level 8');
  await page.keyboard.type('2');
  await page.keyboard.press('Enter');
  await page.keyboard.type('9');
  await page.waitForTimeout(200);
  await page.keyboard.press('Escape');
  // The think's own figures (time, positions, best move so far) depend on how far it got.
  await seePicture(page, shots.abandoned, 'the board with the think abandoned', [0, 0, 400, 480]);
  await seePicture(page, shots.abandoned, 'the side to move', [400, 192, 640, 480]);
});

test('a tone sounds at its frequency', async () => {
  const page = await openGame();
  await toGame(page);
  await page.waitForTimeout(CLICK_PAUSE_MS);
  // A click on a man sounds pitch 500 for three frames: the timer clock over 1331000 / 500.
  const expected = 1193182 / Math.floor(1331000 / 500);
  await page.evaluate(() => {
    const analyser = window.brello.analyser;
    analyser.fftSize = 2048;
    const bins = new Float32Array(analyser.frequencyBinCount);
    window.brello.peak = { db: -Infinity, hertz: 0 };
    window.brello.sampler = setInterval(() => {
      analyser.getFloatFrequencyData(bins);
      for (let i = 1; i < bins.length; ++i)
        if (bins[i] > window.brello.peak.db) window.brello.peak = { db: bins[i], hertz: i * analyser.context.sampleRate / analyser.fftSize };
    }, 2);
  });
  await click(page, ...MAN);
  await page.waitForTimeout(400);
  const peak = await page.evaluate(() => {
    clearInterval(window.brello.sampler);
    return { db: window.brello.peak.db, hertz: window.brello.peak.hertz, rate: window.brello.analyser.context.sampleRate };
  });
  const bin = peak.rate / 2048;
  console.log(`tone: loudest at ${peak.hertz.toFixed(1)} Hz (${peak.db.toFixed(1)} dB), expected ${expected.toFixed(1)} Hz`);
  assert.ok(peak.db > -60, 'no tone was heard');
  assert.ok(Math.abs(peak.hertz - expected) <= 1.5 * bin, `the tone is at ${peak.hertz} Hz, not ${expected}`);
});

// A file dropped on the page, as a browser delivers it.
async function dropFile(page, name, bytes) {
  await page.evaluate(({ name, data }) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], name));
    document.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, { name: name, data: bytes.toString('base64') });
}

test('stored games dropped on the page, a PDN file among them, are still there after a reload', async () => {
  const converted = join(work, 'champ1.gam');
  execFileSync(nativeTool, ['pdn-import', join(ROOT, 'tests/tools/fixtures/archive.pdn'), '--game', '1', '--out', converted]);
  const view = (name, shot) => `type v\nwaitfor View:\ntype ${name}\nkey RETURN\nwait 20\nshot ${shot}.png\nkey ESC\n` +
                                `waitfor WHITE move.\nshot ${shot}_left.png\n`;
  const shots = runnerShots(TO_GAME + view('jump.gam', 'jump') + view('champ1.gam', 'champion'),
                            [{ from: join(FIXTURES, 'viewer_jump.gam'), name: 'jump.gam' }, { from: converted, name: 'champ1.gam' }]);
  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  const page = await openGame(context);
  await dropFile(page, 'jump.gam', readFileSync(join(FIXTURES, 'viewer_jump.gam')));
  await dropFile(page, 'champion.pdn', readFileSync(join(ROOT, 'tests/tools/fixtures/archive.pdn')));
  await page.waitForFunction(() => document.getElementById('note').textContent.includes('champ1.gam'), null, { timeout: PICTURE_WAIT_MS });
  await page.reload();
  await page.waitForFunction(() => window.brello?.firstFrameMs !== null, null, { timeout: PICTURE_WAIT_MS });
  await toGame(page);
  for (const [name, shot] of [['jump.gam', 'jump'], ['champ1.gam', 'champion']]) {
    await page.keyboard.type('v');
    await page.waitForTimeout(300);
    await page.keyboard.type(name);
    await page.keyboard.press('Enter');
    await seePicture(page, shots[shot], 'the viewer on ' + name);
    await page.keyboard.press('Escape');
    await seePicture(page, shots[shot + '_left'], 'the game the viewer left on ' + name);
  }
  await context.close();
});

test('the two-colour screen', async () => {
  const shots = runnerShots('waitfor type c,e,v\ntype c\nwaitfor Hit SPACE or click\nshot title.png\nkey SPACE\nwaitfor WHITE move.\nshot game.png\n');
  const page = await openGame();
  await seePicture(page, (start ??= runnerShots(TO_GAME)).notice, 'the start notice');
  await page.keyboard.type('c');
  await seePicture(page, shots.title, 'the two-colour title', insideBorder(shots.title));
  await page.keyboard.press('Space');
  await seePicture(page, shots.game, 'the two-colour game');
});

test('on a static host without the isolation headers, the page\'s service worker adds them', async () => {
  const page = await openGame(null, plainAddress);
  assert.equal(await page.evaluate(() => window.crossOriginIsolated), true);
  await seePicture(page, (start ??= runnerShots(TO_GAME)).notice, 'the start notice');
});
