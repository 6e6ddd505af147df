// Reads the headless runner's screenshots: 8-bit RGB PNG files, not interlaced.
import { inflateSync } from 'node:zlib';

const SIGNATURE_BYTES = 8;
const RGB_COLOUR_TYPE = 2;
const BYTES_PER_PIXEL = 3;

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the filter of each line in place; returns the pixels without the filter bytes.
function unfilter(data, width, height) {
  const stride = width * BYTES_PER_PIXEL;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = data[y * (stride + 1)];
    const line = data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= BYTES_PER_PIXEL ? out[y * stride + x - BYTES_PER_PIXEL] : 0;
      const up = y > 0 ? out[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= BYTES_PER_PIXEL ? out[(y - 1) * stride + x - BYTES_PER_PIXEL] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      out[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  return out;
}

export function decodePng(bytes) {
  let at = SIGNATURE_BYTES;
  let width = 0, height = 0;
  const chunks = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== RGB_COLOUR_TYPE || body[12] !== 0) throw new Error('not an 8-bit RGB PNG');
    } else if (type === 'IDAT') {
      chunks.push(body);
    }
    at += 12 + length;
  }
  return { width: width, height: height, rgb: unfilter(inflateSync(Buffer.concat(chunks)), width, height) };
}
