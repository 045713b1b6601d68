import { run } from './jobs.mjs';

/**
 * Renames a drawing's IDs in order of appearance. Drawings can then share a document, and a drawing's hash does not
 * depend on how many IDs were handed out before it.
 */
export function isolate(drawing, prefix) {
  const names = new Map();
  return drawing.replace(/(\bid="|url\(#|href="#)([^")]+)/g, (_, lead, id) => {
    if (!names.has(id)) names.set(id, `${prefix}_${names.size}`);
    return lead + names.get(id);
  });
}

/** Markup from a string, a list of strings, or a function that gives either. */
export function markup(drawing) {
  const result = [typeof drawing === 'function' ? drawing() : drawing].flat(Infinity).filter(Boolean).join('');
  const fault = result.match(/\b(NaN|undefined)\b/);
  if (fault) throw new Error(`bad value in: ${result.slice(Math.max(0, fault.index - 60), fault.index + 30)}`);
  return result;
}

/** Shows the `box` of a drawing in a rectangle of the document, and clips it there. */
export function viewport([x, y, width, height], box, drawing) {
  const place = `x="${x}" y="${y}" width="${width}" height="${height}"`;
  return `<svg ${place} viewBox="${box.join(' ')}" preserveAspectRatio="none">${drawing}</svg>`;
}

export function svgDocument(width, height, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${width}" ` +
    `height="${height}" stroke-linejoin="round" stroke-linecap="round">${body}</svg>`;
}

export const renderPng = (svg) => run('rsvg-convert', ['--unlimited'], svg);

export const renderWebp = async (svg) =>
  run('cwebp', ['-quiet', '-q', 92, '-m', 2, '-sharp_yuv', '-o', '-', '--', '-'], await renderPng(svg));
