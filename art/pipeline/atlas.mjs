// Trims the parts of a skeleton to what they cover and packs them into one picture.
import { inflateSync } from 'node:zlib';
import { isolate, renderPng, svgDocument, viewport } from './svg.mjs';

const gap = 4;
const largestSide = 4096;
const unitsPerProbePixel = 3;

function paeth(left, up, corner) {
  const [a, b, c] = [Math.abs(up - corner), Math.abs(left - corner), Math.abs(left + up - 2 * corner)];
  return a <= b && a <= c ? left : b <= c ? up : corner;
}

/** The alpha channel of an 8-bit RGBA PNG. PNG filters each channel on its own, so colours need no decoding. */
function alphaOf(png) {
  const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
  const chunks = [];
  for (let at = 8; at < png.length; at += png.readUInt32BE(at) + 12) {
    if (png.toString('latin1', at + 4, at + 8) === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + png.readUInt32BE(at)));
  }
  const rows = inflateSync(Buffer.concat(chunks));
  const alpha = new Uint8Array(width * height);
  for (let y = 0, at = 0; y < height; y++) {
    const row = y * (width * 4 + 1);
    const filter = rows[row];
    for (let x = 0; x < width; x++, at++) {
      const left = x ? alpha[at - 1] : 0;
      const up = y ? alpha[at - width] : 0;
      let guess = 0;
      if (filter === 1) guess = left;
      else if (filter === 2) guess = up;
      else if (filter === 3) guess = (left + up) >> 1;
      else if (filter === 4 && (left || up)) guess = paeth(left, up, x && y ? alpha[at - width - 1] : 0);
      alpha[at] = rows[row + 4 + x * 4] + guess;
    }
  }
  return alpha;
}

/** Finds the box that each part covers by drawing it small. A part that covers nothing gets none. */
async function measure(parts, reach) {
  if (!parts.length) return [];
  const side = Math.ceil((2 * reach) / unitsPerProbePixel);
  const field = [-reach, -reach, side * unitsPerProbePixel, side * unitsPerProbePixel];
  const columns = Math.ceil(Math.sqrt(parts.length));
  const corner = (i) => [(i % columns) * side, Math.floor(i / columns) * side];
  const cells = parts.map(({ drawing }, i) => viewport([...corner(i), side, side], field, isolate(drawing, `p${i}`)));
  const alpha = alphaOf(await renderPng(svgDocument(columns * side, columns * side, cells.join(''))));

  return parts.map(({ name }, i) => {
    const [cellX, cellY] = corner(i);
    let [left, top, right, bottom] = [side, side, -1, -1];
    for (let y = 0; y < side; y++) {
      for (let x = 0; x < side; x++) {
        if (!alpha[(cellY + y) * columns * side + cellX + x]) continue;
        [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), y];
      }
    }
    if (right < 0) return null;
    if (Math.min(left, top) === 0 || Math.max(right, bottom) === side - 1) {
      throw new Error(`part "${name}" goes further than ${reach} from its origin: raise "reach" or give it a box`);
    }
    const [x, y, width, height] = [left, top, right - left + 1, bottom - top + 1].map((n) => n * unitsPerProbePixel);
    return [x - reach - 2, y - reach - 2, width + 4, height + 4];
  });
}

/** Gives every item a `rect`, on shelves from the tallest down, and returns the size of the whole. */
function pack(items, density) {
  for (const item of items) item.rect = [0, 0, Math.ceil(item.box[2] * density), Math.ceil(item.box[3] * density)];
  const area = items.reduce((sum, { rect }) => sum + (rect[2] + gap) * (rect[3] + gap), 0);
  const width = Math.max(8, Math.ceil(Math.sqrt(area) * 1.1), ...items.map(({ rect }) => rect[2] + 2 * gap));
  let [x, y, shelf] = [gap, gap, 0];
  for (const { rect } of [...items].sort((a, b) => b.rect[3] - a.rect[3])) {
    if (x + rect[2] + gap > width) [x, y, shelf] = [gap, y + shelf + gap, 0];
    [rect[0], rect[1]] = [x, y];
    x += rect[2] + gap;
    shelf = Math.max(shelf, rect[3]);
  }
  return [width, y + shelf + gap];
}

/** Gives the atlas as PNG, and by name the `box` and the atlas `rect` of each part that covers something. */
export async function buildAtlas(parts, { density, reach }, cache) {
  const unboxed = parts.filter((part) => !part.box).map(({ name, drawing }) => ({ name, drawing: isolate(drawing, 'p') }));
  const recipe = JSON.stringify(['boxes', reach, unboxed]);
  const measured = JSON.parse(await cache.get(recipe, async () => JSON.stringify(await measure(unboxed, reach))));
  const items = parts.map((part) => ({ ...part, box: part.box ?? measured.shift() })).filter((item) => item.box);

  const size = pack(items, density);
  if (Math.max(...size) > largestSide) {
    throw new Error(`the atlas would be ${size.join('x')}: lower the density, or make the large parts pictures`);
  }
  const body = items.map(({ rect, box, drawing }, i) => viewport(rect, box, isolate(drawing, `p${i}`)));
  const svg = svgDocument(...size, body.join(''));
  const regions = Object.fromEntries(items.map(({ name, box, rect }) => [name, { box, rect }]));
  return { png: await cache.get(`png${svg}`, () => renderPng(svg)), regions };
}
