// The pages of the picture manual: a heading, a picture on the left and numbered points on the right, in each language.
// The Chinese page is "UI/Manual/ManualContent/<page>", the English one ".../en/<page>".

import { readFileSync } from 'node:fs';
import { panel, parchment, stud } from '../../interface/ornaments.mjs';
import { chamfer, clip, each, ellipse, fill, gradient, line, palette, place } from '../../kit/index.mjs';
import { picture } from '../../pipeline/assets.mjs';
import { languages, lettering, wrap } from './lettering.mjs';
import { pages } from './pages.mjs';
import { height, width } from './vignette.mjs';

const { brass, gold, ink } = palette;

export const pageSize = [1280, 720];
const frame = [44, 126];
const column = { x: 808, width: 414, top: 178 };

function numbered(n, x, y) {
  return fill(ellipse(x, y, 21), ink) + gradient(ellipse(x, y, 18), ['#ffe9a8', gold, brass]) +
    lettering([String(n)], x, y + 8, { lang: 'en', size: 24, bold: true, anchor: 'middle' }).markup;
}

function points(list, lang) {
  const size = lang === 'cn' ? 27 : 27;
  let y = column.top;
  return each(list, (point, i) => {
    const lines = wrap(point, lang, column.width - 62, size);
    const { markup, end } = lettering(lines, column.x + 50, y, { lang, size, leading: lang === 'cn' ? 1.5 : 1.36 });
    const mark = numbered(i + 1, column.x + 16, y - 9);
    y = end + 16;
    return mark + markup;
  });
}

export function page({ title, points: list, scene }, lang) {
  const [fx, fy] = frame;
  const outline = chamfer(fx, fy, width, height, 16);
  const heading = lettering([title[lang]], 70, 90, { lang, size: 44, bold: true, colour: '#3a2466' }).markup;
  return panel(10, 10, pageSize[0] - 20, pageSize[1] - 20, parchment) + heading +
    line(`M70,108H${pageSize[0] - 70}`, brass, 2, 0.7) + stud(pageSize[0] - 70, 108, 8) +
    clip(outline, place(fx, fy, scene(lang))) + line(outline, ink, 8) + line(chamfer(fx + 4, fy + 4, width - 8, height - 8, 13), gold, 3) +
    points(list[lang], lang);
}

/** Every page named in the manual's table; one that is not drawn fails the build. */
function named() {
  const table = JSON.parse(readFileSync(new URL('../../../assets/ClientConfig/cn/manualCfg.json', import.meta.url), 'utf8'));
  return Object.values(table).flatMap((chapter) => Object.values(chapter).flat());
}

export default function* () {
  for (const name of named()) {
    if (!(name in pages)) throw new Error(`manualCfg names page ${name}, which is not drawn`);
    for (const lang of languages) {
      const key = `UI/Manual/ManualContent/${lang === 'en' ? 'en/' : ''}${name}`;
      yield picture(key, { size: pageSize, draw: () => page(pages[name], lang) });
    }
  }
}
