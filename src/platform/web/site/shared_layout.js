// The memory the page shares with the game's worker: a few counters, a ring of input
// events the page's listeners fill, and an inbox for one file dropped on the page.
// Loaded by the page and by the worker, which agree on it through these numbers.
const LAYOUT = {
  BELL: 0,          // bumped by the page at every frame and every event: the worker waits on it
  FRAMES: 1,        // the page's animation frames
  WRITTEN: 2,       // events written into the ring since the start
  INBOX_FULL: 3,    // 1 while the inbox holds a file the worker has not taken
  CONTROL_INTS: 8,
  RING_EVENTS: 256,
  EVENT_INTS: 4,    // kind, a, b, c (web_backend.h)
  INBOX_BYTES: 1 << 20,
};
const EVENT = { KEY: 1, MOVE: 2, PRESS: 3, RELEASE: 4 };

function sharedViews(buffer) {
  const ringAt = LAYOUT.CONTROL_INTS * 4;
  const inboxAt = ringAt + LAYOUT.RING_EVENTS * LAYOUT.EVENT_INTS * 4;
  return {
    buffer: buffer,
    control: new Int32Array(buffer, 0, LAYOUT.CONTROL_INTS),
    ring: new Int32Array(buffer, ringAt, LAYOUT.RING_EVENTS * LAYOUT.EVENT_INTS),
    inbox: new Uint8Array(buffer, inboxAt, LAYOUT.INBOX_BYTES),
  };
}

function newShared() {
  const bytes = (LAYOUT.CONTROL_INTS + LAYOUT.RING_EVENTS * LAYOUT.EVENT_INTS) * 4 + LAYOUT.INBOX_BYTES;
  return sharedViews(new SharedArrayBuffer(bytes));
}

// The inbox: the name's length and the data's (4 bytes each, little-endian), the name in
// UTF-8, then the data.
function writeInbox(shared, name, data) {
  const nameBytes = new TextEncoder().encode(name);
  if (8 + nameBytes.length + data.length > LAYOUT.INBOX_BYTES) return false;
  const head = new DataView(shared.buffer, shared.inbox.byteOffset, 8);
  head.setUint32(0, nameBytes.length, true);
  head.setUint32(4, data.length, true);
  shared.inbox.set(nameBytes, 8);
  shared.inbox.set(data, 8 + nameBytes.length);
  Atomics.store(shared.control, LAYOUT.INBOX_FULL, 1);
  return true;
}

function readInbox(shared) {
  const head = new DataView(shared.buffer, shared.inbox.byteOffset, 8);
  const nameLength = head.getUint32(0, true);
  const dataLength = head.getUint32(4, true);
  const name = new TextDecoder().decode(shared.inbox.slice(8, 8 + nameLength));
  const data = shared.inbox.slice(8 + nameLength, 8 + nameLength + dataLength);
  return { name: name, data: data };
}
