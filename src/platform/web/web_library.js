// The worker's side of the web backend's calls (see web_backend.h). Module.shared is the
// block of memory shared with the page, laid out as page.js and worker.js agree
// (shared_layout.js).
mergeInto(LibraryManager.library, {
  web_wait: function (milliseconds) {
    const control = Module.shared.control;
    const bell = Atomics.load(control, Module.layout.BELL);
    if (Module.seenBell !== bell) {
      Module.seenBell = bell;
      return;
    }
    Atomics.wait(control, Module.layout.BELL, bell, milliseconds);
    Module.seenBell = Atomics.load(control, Module.layout.BELL);
  },
  web_take_events: function (events, most) {
    const layout = Module.layout;
    const control = Module.shared.control;
    const ring = Module.shared.ring;
    const written = Atomics.load(control, layout.WRITTEN);
    // Far behind the page (a long think): the oldest events are lost, as a full
    // keyboard buffer loses keys.
    if (written - Module.eventsRead > layout.RING_EVENTS) Module.eventsRead = written - layout.RING_EVENTS;
    let count = 0;
    for (; count < most && Module.eventsRead < written; ++count, ++Module.eventsRead) {
      const from = (Module.eventsRead % layout.RING_EVENTS) * layout.EVENT_INTS;
      for (let k = 0; k < layout.EVENT_INTS; ++k) HEAP32[(events >> 2) + count * layout.EVENT_INTS + k] = ring[from + k];
    }
    return count;
  },
  web_present: function (rgb, width, height) {
    const pixels = new Uint8ClampedArray(width * height * 4);
    for (let i = 0, j = rgb; i < pixels.length; i += 4, j += 3) {
      pixels[i] = HEAPU8[j];
      pixels[i + 1] = HEAPU8[j + 1];
      pixels[i + 2] = HEAPU8[j + 2];
      pixels[i + 3] = 255;
    }
    postMessage({ type: 'frame', width: width, height: height, pixels: pixels }, [pixels.buffer]);
  },
  web_tone: function (hertz) {
    postMessage({ type: 'tone', hertz: hertz });
  },
  web_pointer: function (visible) {
    postMessage({ type: 'pointer', visible: !!visible });
  },
  web_take_inbox__deps: ['$FS'],
  web_take_inbox: function () {
    const control = Module.shared.control;
    if (Atomics.load(control, Module.layout.INBOX_FULL) === 0) return;
    const file = Module.readInbox(Module.shared);
    try {
      FS.writeFile(Module.folder + '/' + file.name, file.data);
    } catch (e) {
      // A name the folder cannot hold is left out; the page said so already.
    }
    Atomics.store(control, Module.layout.INBOX_FULL, 0);
  },
  web_end: function (status) {
    postMessage({ type: 'end', status: status });
  },
});
