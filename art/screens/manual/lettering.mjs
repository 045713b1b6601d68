// Text set into the manual's pages. SVG does not wrap, so lines are broken here, by an estimate of each font's width.

import { palette } from '../../kit/index.mjs';

export const languages = ['en', 'cn'];

const families = { en: 'Vollkorn', cn: 'LXGW WenKai' };

const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

// Vollkorn's letters average about half an em; its capitals and bold run wider.
const widthOf = (text, size, lang, bold) => {
  if (lang === 'cn') return [...text].reduce((sum, c) => sum + (c === ' ' ? 0.3 : c.charCodeAt(0) < 0x2e80 ? 0.52 : 1), 0) * size;
  const em = [...text].reduce((sum, c) => sum + (c === ' ' ? 0.25 : /[A-Z0-9]/.test(c) ? 0.66 : /[iljtf.,'’:;!]/.test(c) ? 0.3 : 0.5), 0);
  return em * size * (bold ? 1.06 : 1);
};

// A Chinese line may not begin with these.
const trailing = '，。、；：！？）》”’…%';

/** Breaks a text into lines of at most `width`. `*marked*` words keep their marks. */
export function wrap(text, lang, width, size, bold = false) {
  const plain = (s) => s.replace(/\*/g, '');
  const lines = [];
  for (const paragraph of text.split('\n')) {
    if (lang === 'cn') {
      let line = '';
      for (const c of paragraph) {
        if (widthOf(plain(line + c), size, lang, bold) > width && !trailing.includes(c) && line) {
          lines.push(line);
          line = '';
        }
        line += c;
      }
      // A widow of a character or two takes company from the line above.
      const last = [...line];
      if (last.length <= 2 && lines.length) {
        const above = [...lines.pop()];
        let moved = above.splice(-2);
        while (trailing.includes(moved[0]) && above.length) moved = [above.pop(), ...moved];
        lines.push(above.join(''));
        line = moved.join('') + line;
      }
      lines.push(line);
    } else {
      let line = '';
      for (const word of paragraph.split(' ')) {
        const next = line ? `${line} ${word}` : word;
        if (line && widthOf(plain(next), size, lang, bold) > width) {
          lines.push(line);
          line = word;
        } else {
          line = next;
        }
      }
      lines.push(line);
    }
  }
  // A mark that a break cuts goes on in the next line.
  let open = false;
  return lines.map((line) => {
    const text = (open ? '*' : '') + line;
    open = (text.split('*').length - 1) % 2 === 1;
    return open ? `${text}*` : text;
  });
}

// The renderer ignores font features, and Vollkorn's own figures are old-style: digits are set in WenKai, whose are lining.
const lining = (text, lang) => (lang === 'en' ? escape(text).replace(/[0-9]+/g, (run) => `<tspan font-family="LXGW WenKai">${run}</tspan>`) : escape(text));

/** `*marked*` spans are drawn bold in `mark`. */
function spans(line, mark, lang) {
  const parts = line.split('*');
  return parts.map((part, i) => (i % 2 ? `<tspan font-weight="bold" fill="${mark}">${lining(part, lang)}</tspan>` : lining(part, lang))).join('');
}

/**
 * Lines of text from (x, y), the baseline of the first. Returns the markup and the baseline after the last line.
 * `halo` strokes the letters first, for text that lies over a picture.
 */
export function lettering(lines, x, y, { lang, size = 28, leading = 1.38, colour = palette.ink, mark = '#b0302a', bold = false, anchor = 'start', halo } = {}) {
  const font = `font-family="${families[lang]}" font-size="${size}"${bold ? ' font-weight="bold"' : ''} text-anchor="${anchor}"` +
    `${lang === 'cn' ? ' letter-spacing="1"' : ''}`;
  const step = size * leading;
  const row = (line, i, paint) => `<text xml:space="preserve" x="${x}" y="${y + i * step}" ${font} ${paint}>${spans(line, mark, lang)}</text>`;
  const strokes = halo ? lines.map((line, i) => row(line.replace(/\*/g, ''), i, `fill="${halo}" stroke="${halo}" stroke-width="6" stroke-linejoin="round"`)).join('') : '';
  return { markup: strokes + lines.map((line, i) => row(line, i, `fill="${colour}"`)).join(''), end: y + lines.length * step };
}

/** One label, unbroken. */
export const label = (text, x, y, options) => lettering([text], x, y, options).markup;
