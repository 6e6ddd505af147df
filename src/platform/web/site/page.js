// The page: the game's picture on the canvas, scaled to fill the tab at 4:3; the keys,
// the mouse and touch queued for the game's worker; its tones played as the speaker's
// square wave; the stored games kept in the browser.
const VIEW_WIDTH = 640;
const VIEW_HEIGHT = 480;
const AMPLITUDE = 0.12;
const LONG_PRESS_MS = 500;
const LEFT = 1;
const RIGHT = 2;
const SOUND_NOTE = 'Press a key or click to turn the sound on';

const canvas = document.getElementById('screen');
const context = canvas.getContext('2d');
const note = document.getElementById('note');
// What the tests read: when the first picture came, and the sound's nodes.
const brello = { openedAt: performance.now(), firstFrameMs: null, frames: 0, ended: null, audio: null, analyser: null };
window.brello = brello;

let shared = null;
let folder = null;
const waitingFiles = [];

function ringBell() {
  Atomics.add(shared.control, LAYOUT.BELL, 1);
  Atomics.notify(shared.control, LAYOUT.BELL);
}

function queueEvent(kind, a, b, c) {
  const written = Atomics.load(shared.control, LAYOUT.WRITTEN);
  shared.ring.set([kind, a, b, c], (written % LAYOUT.RING_EVENTS) * LAYOUT.EVENT_INTS);
  Atomics.store(shared.control, LAYOUT.WRITTEN, written + 1);
  ringBell();
}

// Every animation frame: the worker's frame wait ends, and a dropped file waiting for
// the inbox goes in once the worker has taken the last one.
function onFrame() {
  Atomics.add(shared.control, LAYOUT.FRAMES, 1);
  if (waitingFiles.length && Atomics.load(shared.control, LAYOUT.INBOX_FULL) === 0) {
    const file = waitingFiles.shift();
    writeInbox(shared, file.name, file.data);
  }
  ringBell();
  requestAnimationFrame(onFrame);
}

// The picture fills the tab at 4:3, in whole-number blocks where they fit.
function fit() {
  const width = window.innerWidth, height = window.innerHeight;
  let w = Math.min(width, Math.floor(height * 4 / 3));
  const whole = Math.floor(w / VIEW_WIDTH);
  if (whole >= 1 && whole * VIEW_WIDTH >= w * 0.9) w = whole * VIEW_WIDTH;
  canvas.style.width = w + 'px';
  canvas.style.height = Math.round(w * 3 / 4) + 'px';
  canvas.style.imageRendering = w >= VIEW_WIDTH ? 'pixelated' : 'auto';
}

function showFrame(frame) {
  if (canvas.width !== frame.width || canvas.height !== frame.height) {
    canvas.width = frame.width;
    canvas.height = frame.height;
  }
  context.putImageData(new ImageData(frame.pixels, frame.width, frame.height), 0, 0);
  if (brello.firstFrameMs === null) brello.firstFrameMs = performance.now() - brello.openedAt;
  ++brello.frames;
}

// Browsers start sound only after a gesture: the first key or click starts it.
function startSound() {
  if (brello.audio) return;
  const audio = new AudioContext();
  const oscillator = audio.createOscillator();
  const gain = audio.createGain();
  const analyser = audio.createAnalyser();
  oscillator.type = 'square';
  gain.gain.value = 0;
  oscillator.connect(gain).connect(analyser).connect(audio.destination);
  oscillator.start();
  brello.audio = { context: audio, oscillator: oscillator, gain: gain };
  brello.analyser = analyser;
  audio.resume();
  note.textContent = '';
}

function playTone(hertz) {
  if (!brello.audio) return;
  const now = brello.audio.context.currentTime;
  if (hertz > 0) brello.audio.oscillator.frequency.setValueAtTime(hertz, now);
  brello.audio.gain.gain.setValueAtTime(hertz > 0 ? AMPLITUDE : 0, now);
}

function toggleFullscreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else document.documentElement.requestFullscreen().catch(() => {});
}

function onKey(event) {
  startSound();
  if (isFullscreenKey(event)) {
    event.preventDefault();
    if (!event.repeat) toggleFullscreen();
    return;
  }
  const codes = gameKeyCodes(event);
  if (!codes) return;
  // The browser's own use of these keys (help, find, print, reload ...) is not wanted.
  event.preventDefault();
  for (const code of codes) queueEvent(EVENT.KEY, code, 0, 0);
}

// The pointer on the 640 x 480 view: the worker scales it to the mode's lines.
function viewPoint(event) {
  const box = canvas.getBoundingClientRect();
  const x = Math.floor((event.clientX - box.left) * VIEW_WIDTH / box.width);
  const y = Math.floor((event.clientY - box.top) * VIEW_HEIGHT / box.height);
  return [Math.min(Math.max(x, 0), VIEW_WIDTH - 1), Math.min(Math.max(y, 0), VIEW_HEIGHT - 1)];
}

function buttonBit(event) {
  return event.button === 0 ? LEFT : event.button === 2 ? RIGHT : 0;
}

// A touch is a click; held, it is the right button, released when the finger lifts.
let longPress = null;
let touchButton = 0;

function onPointerDown(event) {
  startSound();
  event.preventDefault();
  canvas.focus();
  const [x, y] = viewPoint(event);
  if (event.pointerType === 'touch') {
    touchButton = 0;
    queueEvent(EVENT.MOVE, x, y, 0);
    longPress = setTimeout(() => {
      touchButton = RIGHT;
      queueEvent(EVENT.PRESS, x, y, RIGHT);
    }, LONG_PRESS_MS);
    return;
  }
  const bit = buttonBit(event);
  if (bit) queueEvent(EVENT.PRESS, x, y, bit);
}

function onPointerUp(event) {
  const [x, y] = viewPoint(event);
  if (event.pointerType === 'touch') {
    clearTimeout(longPress);
    if (touchButton === 0) queueEvent(EVENT.PRESS, x, y, LEFT);
    queueEvent(EVENT.RELEASE, x, y, touchButton || LEFT);
    return;
  }
  const bit = buttonBit(event);
  if (bit) queueEvent(EVENT.RELEASE, x, y, bit);
}

function onPointerMove(event) {
  const [x, y] = viewPoint(event);
  queueEvent(EVENT.MOVE, x, y, 0);
}

async function onDrop(event) {
  event.preventDefault();
  for (const file of event.dataTransfer.files) {
    const result = await storedGames(file.name, new Uint8Array(await file.arrayBuffer()));
    for (const game of result.games) {
      if (folder) await keepFile(folder, game.name, game.data);
      waitingFiles.push(game);
    }
    const added = result.games.length ? 'Added ' + result.games.map((g) => g.name).join(', ') + ': press v in a game to view. ' : '';
    const left = result.problems.length ? 'Left out of ' + file.name + ': ' + result.problems.join(' ') : '';
    note.textContent = added + left;
  }
}

function onMessage(message) {
  const data = message.data;
  if (data.type === 'frame') showFrame(data);
  else if (data.type === 'tone') playTone(data.hertz);
  else if (data.type === 'pointer') canvas.style.cursor = data.visible ? 'default' : 'none';
  else if (data.type === 'end') {
    brello.ended = data.status;
    playTone(0);
  }
}

// Shared memory needs a cross-origin-isolated page: on a host that does not send the two
// headers, the page's service worker adds them, and the page loads once more through it.
const ISOLATING = 'brello-isolating';

async function isolated() {
  if (window.crossOriginIsolated) {
    sessionStorage.removeItem(ISOLATING);
    return true;
  }
  if (!('serviceWorker' in navigator) || sessionStorage.getItem(ISOLATING)) return false;
  sessionStorage.setItem(ISOLATING, '1');
  await navigator.serviceWorker.register('sw.js');
  await navigator.serviceWorker.ready;
  location.reload();
  return new Promise(() => {});   // the page is loading again
}

async function start() {
  fit();
  if (!(await isolated())) {
    note.textContent = 'This browser cannot run the game here: it needs shared memory (a cross-origin-isolated page)';
    return;
  }
  shared = newShared();
  try {
    folder = await openFolder();
  } catch (e) {
    folder = null;   // private browsing may refuse it: the games then last the visit
  }
  const files = await startingFiles(folder);
  const worker = new Worker('worker.js');
  worker.onmessage = onMessage;
  worker.postMessage({ type: 'start', buffer: shared.buffer, files: files });
  note.textContent = SOUND_NOTE;
  window.addEventListener('keydown', onKey);
  canvas.addEventListener('pointerdown', onPointerDown);
  window.addEventListener('pointerup', onPointerUp);
  window.addEventListener('pointermove', onPointerMove);
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', onDrop);
  document.getElementById('full').addEventListener('click', toggleFullscreen);
  window.addEventListener('resize', fit);
  requestAnimationFrame(onFrame);
}

start();
