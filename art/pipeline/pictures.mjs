import { isolate, markup, renderPng, renderWebp, svgDocument, viewport } from './svg.mjs';

/** Renders a picture and gives its index entry. */
export async function buildPicture({ box, density, pivot, border = [0, 0, 0, 0], format, draw }, save, cache) {
  const [left, top, width, height] = box;
  const pixels = [Math.round(width * density), Math.round(height * density)];
  const svg = svgDocument(...pixels, viewport([0, 0, ...pixels], box, isolate(markup(draw), 'p')));
  const file = save(format, await cache.get(format + svg, () => (format === 'webp' ? renderWebp : renderPng)(svg)));
  const fraction = pivot ? [(pivot[0] - left) / width, (pivot[1] - top) / height] : [0.5, 0.5];
  return { file, size: [width, height], density, pivot: fraction, border };
}
