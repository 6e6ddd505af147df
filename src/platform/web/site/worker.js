// The game's worker: the program runs here unchanged, its waits sleeping on the memory
// shared with the page (see shared_layout.js and web_library.js). The page sends the
// shared memory and the stored games; they go into the folder the viewer reads.
importScripts('shared_layout.js', 'brellowicksen.js');

const FOLDER = '/games';

onmessage = async (message) => {
  if (message.data.type !== 'start') return;
  const module = await createBrello({
    shared: sharedViews(message.data.buffer),
    layout: LAYOUT,
    readInbox: readInbox,
    folder: FOLDER,
    seenBell: -1,
    eventsRead: 0,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
  });
  module.FS.mkdir(FOLDER);
  for (const file of message.data.files) module.FS.writeFile(FOLDER + '/' + file.name, file.data);
  module.FS.chdir(FOLDER);
  try {
    module.callMain([]);
  } catch (e) {
    if (!(e && e.name === 'ExitStatus')) postMessage({ type: 'end', status: -1, error: String(e) });
  }
};
