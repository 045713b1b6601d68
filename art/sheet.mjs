// Draws a contact sheet straight from the art modules. The options are described in docs/media.md.
import { parseArgs } from 'node:util';
import { collectAssets, select } from './pipeline/catalog.mjs';
import { fail, mediaFolder, writeFile } from './pipeline/jobs.mjs';
import { pose } from './pipeline/pose.mjs';
import { resolveSkeleton } from './pipeline/skeletons.mjs';
import { isolate, markup, renderPng, svgDocument, viewport } from './pipeline/svg.mjs';

const text = (fallback) => ({ type: 'string', default: fallback });
const { values: options, positionals: filters } = parseArgs({
  allowPositionals: true,
  options: {
    out: text(`${mediaFolder}/sheet.png`), only: text(''), width: text('1920'), cell: text('240'),
    background: text('#7f9a58'), animation: text(''), frames: text('8'), skin: text(''), view: text('150,230,150,40'),
  },
});
const [width, frames] = [Number(options.width), Number(options.frames)];
const [left, up, right, down] = options.view.split(',').map(Number);
const stage = [-left, -up, left + right, up + down];
const captionHeight = 22;

const assets = await collectAssets(fail);
const definitions = [];
let nextId = 0;

const caption = (x, y, words) => `<text x="${x}" y="${y}" font-family="sans-serif" font-size="13" text-anchor="middle" ` +
  `fill="#f6e7c4">${words.replaceAll('&', '&amp;').replaceAll('<', '&lt;')}</text>`;

/** Draws a part once, for every pose to refer to. */
function definePart({ name, picture, box, drawing }) {
  const id = `d${nextId++}`;
  if (picture) {
    const asset = assets.find(({ kind, key }) => kind === 'pictures' && key === picture);
    if (!asset) throw new Error(`part ${name}: no picture "${picture}"`);
    const [x, y, w, h] = asset.box;
    const [pivotX, pivotY] = asset.pivot ?? [x + w / 2, y + h / 2];
    drawing = viewport([x - pivotX, y - pivotY, w, h], asset.box, markup(asset.draw));
  } else if (box) {
    drawing = viewport(box, box, drawing);
  }
  definitions.push(`<g id="${id}">${isolate(drawing, id)}</g>`);
  return [name, id];
}

function drawSlot({ part, transform, alpha, color, flash, additive }, ids) {
  let drawing = `<use href="#${ids[part]}" transform="${transform}"/>`;
  if (flash > 0 || color.some((channel) => channel < 1)) {
    const id = `f${nextId++}`;
    const [r, g, b] = color.map((channel) => channel * (1 - flash));
    definitions.push(`<filter id="${id}" color-interpolation-filters="sRGB"><feColorMatrix ` +
      `values="${r} 0 0 0 ${flash} 0 ${g} 0 0 ${flash} 0 0 ${b} 0 ${flash} 0 0 0 1 0"/></filter>`);
    drawing = `<g filter="url(#${id})">${drawing}</g>`;
  }
  return `<g opacity="${Math.min(alpha, 1)}"${additive ? ' style="mix-blend-mode:screen"' : ''}>${drawing}</g>`;
}

/** One cell at rest, or a row of frames for each chosen animation. */
function skeletonCells(asset) {
  const skeleton = resolveSkeleton(asset);
  const ids = Object.fromEntries(skeleton.parts.map(definePart));
  const cell = (animation, time, label, startsRow) => {
    const slots = pose(skeleton, animation, time, options.skin.split(','));
    return { box: stage, label, startsRow, drawing: slots.map((slot) => drawSlot(slot, ids)).join('') };
  };
  const { animations } = skeleton;
  if (!options.animation) {
    const shown = animations.idle ?? Object.values(animations)[0];
    return [cell(shown, animations.idle ? 0 : shown.duration * 0.4, asset.key)];
  }
  const names = options.animation === 'all' ? Object.keys(animations) : options.animation.split(',');
  return names.filter((name) => animations[name]).flatMap((name) => Array.from({ length: frames }, (_, frame) => {
    const { duration, events } = animations[name];
    const step = duration / Math.max(frames - 1, 1);
    const marks = events.filter(([time]) => Math.round(time / step) === frame).map(([, event]) => event);
    const lead = frame ? (frame * step).toFixed(2) : `${asset.key.split('/').at(-1)} ${name}`;
    return cell(animations[name], frame * step, [lead, ...marks].join(' '), frame === 0);
  }));
}

const pictureCells = ({ key, box, draw }) => [{ box, label: key, drawing: isolate(markup(draw), `p${nextId++}`) }];

const cells = select(assets, filters).filter(({ kind }) => kind.startsWith(options.only)).flatMap((asset) => {
  try {
    return asset.kind === 'skeletons' ? skeletonCells(asset) : pictureCells(asset);
  } catch (error) {
    fail(asset.key, error);
    return [];
  }
});

const side = options.animation ? Math.min(Number(options.cell), width / frames) : Number(options.cell);
const body = [];
let [x, y, rowHeight] = [0, 0, 0];
for (const { box, label, drawing, startsRow } of cells) {
  if (x + side > width + 0.5 || startsRow) [x, y, rowHeight] = [0, y + rowHeight, 0];
  const zoom = (side - 8) / Math.max(box[2], box[3]);
  const [w, h] = [box[2] * zoom, box[3] * zoom];
  body.push(`<rect x="${x + 1}" y="${y + 1}" width="${side - 2}" height="${h + 6}" fill="${options.background}"/>`,
    viewport([x + (side - w) / 2, y + 4, w, h], box, drawing),
    caption(x + side / 2, y + h + captionHeight, label.slice(-Math.floor(side / 7))));
  x += side;
  rowHeight = Math.max(rowHeight, Math.ceil(h) + 8 + captionHeight);
}
const page = `<defs>${definitions.join('')}</defs><rect width="100%" height="100%" fill="#2b2545"/>${body.join('')}`;
writeFile(options.out, await renderPng(svgDocument(width, Math.max(y + rowHeight, 1), page)));
console.log(`${options.out}: ${cells.length} cells`);
