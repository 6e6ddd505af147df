// The page's service worker. On a static host that cannot send them, it adds the two
// headers that make the page cross-origin isolated, which its shared memory needs; and it
// keeps what the page loaded, so the game starts offline too.
const CACHE = 'brellowicksen';

self.addEventListener('install', () => self.skipWaiting());
self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

function isolated(response) {
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers: headers });
}

async function answer(request) {
  const cache = await caches.open(CACHE);
  try {
    const response = await fetch(request);
    if (response.ok && request.method === 'GET') await cache.put(request, response.clone());
    return response.status === 0 ? response : isolated(response);
  } catch (offline) {
    const kept = await cache.match(request);
    if (kept) return isolated(kept);
    throw offline;
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});
