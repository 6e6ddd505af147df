// The browser's keys as the game's key codes: control keys as their codes, function,
// cursor and keypad keys as an extended key (-1) followed by the PC scan code, printable
// characters as themselves. Null for a key the game does not read.
const KEY_EXTENDED = -1;
const SCAN_CODES = {
  F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
  Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, Clear: 76, ArrowRight: 77,
  End: 79, ArrowDown: 80, PageDown: 81, Insert: 82, Delete: 83,
};
const CONTROL_CODES = { Enter: 13, Escape: 27, Backspace: 8, Tab: 9 };
const FIRST_PRINTABLE = 32;
const LAST_PRINTABLE = 126;

function gameKeyCodes(event) {
  if (event.key in SCAN_CODES) return [KEY_EXTENDED, SCAN_CODES[event.key]];
  if (event.key in CONTROL_CODES) return [CONTROL_CODES[event.key]];
  // Ctrl with a letter gives its control code: Ctrl+C is 3.
  if (event.ctrlKey && !event.altKey && /^Key[A-Z]$/.test(event.code))
    return [event.code.charCodeAt(3) - 'A'.charCodeAt(0) + 1];
  if (event.ctrlKey || event.altKey || event.metaKey || event.key.length !== 1) return null;
  const code = event.key.charCodeAt(0);
  return code >= FIRST_PRINTABLE && code <= LAST_PRINTABLE ? [code] : null;
}

function isFullscreenKey(event) {
  return event.key === 'F11' || (event.key === 'Enter' && event.altKey);
}
