// A static server for the web build on 127.0.0.1 only, with the two headers that make
// the page cross-origin isolated (its shared memory needs them).
// Usage: node serve.mjs FOLDER [PORT] [--plain]; prints the address once it listens. With
// --plain the two headers are left out, as on a static host that cannot send them.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.json': 'application/json', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.gam': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
};
const root = resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 8000);
const plain = process.argv[4] === '--plain';
const ISOLATION = { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };

async function answer(request, response) {
  const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
  let file = normalize(join(root, path));
  if (file !== root && !file.startsWith(root + sep)) return send(response, 403, 'forbidden');
  try {
    if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
    const body = await readFile(file);
    response.writeHead(200, {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      ...(plain ? {} : ISOLATION),
    });
    response.end(body);
  } catch {
    send(response, 404, 'not found');
  }
}

function send(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain' });
  response.end(text + '\n');
}

const server = createServer((request, response) => { answer(request, response); });
server.listen(port, '127.0.0.1', () => {
  console.log(`serving ${root} at http://127.0.0.1:${server.address().port}/ (CTRL-C stops)`);
});
