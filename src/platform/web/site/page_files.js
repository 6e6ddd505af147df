// The viewer's folder: the stored games kept in the browser's IndexedDB (so they survive a
// reload), the examples that come with the page, and files dropped on the page, a PDN
// file turned into stored games by the tool's own pdn-import.
const STORE = 'games';

function openFolder() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open('brellowicksen', 1);
    request.onupgradeneeded = () => request.result.createObjectStore(STORE);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function folderFiles(db) {
  return new Promise((resolve, reject) => {
    const files = [];
    const cursor = db.transaction(STORE).objectStore(STORE).openCursor();
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) return resolve(files);
      files.push({ name: at.key, data: new Uint8Array(at.value) });
      at.continue();
    };
    cursor.onerror = () => reject(cursor.error);
  });
}

function keepFile(db, name, data) {
  return new Promise((resolve, reject) => {
    const transaction = db.transaction(STORE, 'readwrite');
    transaction.objectStore(STORE).put(data, name);
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
  });
}

async function exampleFiles() {
  try {
    const names = await (await fetch('examples/index.json')).json();
    return Promise.all(names.map(async (name) => ({
      name: name,
      data: new Uint8Array(await (await fetch('examples/' + name)).arrayBuffer()),
    })));
  } catch (e) {
    return [];
  }
}

// The examples first: a stored game of the same name replaces its example.
async function startingFiles(db) {
  const byName = new Map();
  for (const file of await exampleFiles()) byName.set(file.name, file);
  if (db) for (const file of await folderFiles(db)) byName.set(file.name, file);
  return [...byName.values()];
}

// The viewer takes names of up to eight characters and an extension, as DOS did.
function shortName(name, extension) {
  const stem = name.replace(/\.[^.]*$/, '').replace(/[^A-Za-z0-9_-]/g, '').slice(0, 8) || 'game';
  return (stem + extension).toLowerCase();
}

// One fresh instance of the tool for each run: its main runs once.
async function runTool(args, input) {
  const lines = [];
  const tool = await createBrelloTool({ print: (t) => lines.push(t), printErr: (t) => lines.push(t) });
  tool.FS.writeFile('input', input);
  let status = 0;
  try {
    status = tool.callMain(args);
  } catch (e) {
    status = e && e.name === 'ExitStatus' ? e.status : 1;
  }
  let output = null;
  try {
    output = tool.FS.readFile('output');
  } catch (e) {
    output = null;
  }
  return { status: status, lines: lines, output: output };
}

async function loadTool() {
  if (typeof createBrelloTool === 'function') return;
  await new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = 'brellowicksen-tool.js';
    script.onload = resolve;
    script.onerror = reject;
    document.head.appendChild(script);
  });
}

// A dropped file as the stored games it holds: a PDN file gives one for each game in it.
async function storedGames(name, data) {
  const pdn = /\.pdn$/i.test(name) || (data.length > 0 && data[0] === '['.charCodeAt(0));
  if (!pdn) return { games: [{ name: shortName(name, '.gam'), data: data }], problems: [] };
  await loadTool();
  const list = await runTool(['pdn-import', 'input', '--list'], data);
  const count = list.status === 0 ? list.lines.filter((l) => l.trim() !== '').length : 0;
  const games = [];
  const problems = list.status === 0 ? [] : list.lines;
  for (let n = 1; n <= count; ++n) {
    const run = await runTool(['pdn-import', 'input', '--game', String(n), '--out', 'output'], data);
    const stem = name.replace(/\.[^.]*$/, '');
    if (run.output) games.push({ name: shortName(count > 1 ? stem.slice(0, 5) + n : stem, '.gam'), data: run.output });
    else problems.push(...run.lines);
  }
  return { games: games, problems: problems };
}
