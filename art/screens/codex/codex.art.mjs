// The codex: its reading room, its tabs and the badges of its second-level titles.

import { abyss, dropShadow, emblem, golden, plated, stud, velvet } from '../../interface/ornaments.mjs';
import { factions } from '../../interface/widgets.art.mjs';
import { backdrop, picture } from '../../pipeline/assets.mjs';
import { each, ellipse, fill, glow, gradient, line, palette, polygon, radial, roundRect, seeded, shade, star, tint } from '../../kit/index.mjs';

const { ink, gold, brass, sun, slate } = palette;
const rectangle = (x, y, width, height) => `M${x},${y}h${width}v${height}h${-width}Z`;

/** A first-level tab, 248 by 84: a chamfered top, open at the foot where it meets the panel. */
function tab(selected) {
  const outline = (inset) => `M${6 + inset},84V${22 + inset / 2}L${24 + inset / 2},${5 + inset}H${224 - inset / 2}L${242 - inset},${22 + inset / 2}V84Z`;
  const face = selected ? ['#fff0bc', gold, shade(gold, 0.2)] : ['#4a3f74', '#2e2650'];
  const rim = selected ? golden : [brass, shade(brass, 0.45)];
  return line(outline(0), ink, 6) + gradient(outline(0), rim) + gradient(outline(4), face) +
    (selected ? glow(124, 30, 110, '#fff4d0', 0.6, 26) : line(outline(11), slate, 1.5, 0.8)) +
    stud(24, 26, selected ? 8 : 6) + stud(224, 26, selected ? 8 : 6);
}

/** The ground of a second-level title, 200 by 88, stretched between its ends. */
function pill(selected) {
  const outline = (inset) => polygon([[22 + inset / 2, 4 + inset], [178 - inset / 2, 4 + inset], [196 - inset, 44], [178 - inset / 2, 84 - inset],
    [22 + inset / 2, 84 - inset], [4 + inset, 44]]);
  return selected
    ? line(outline(0), ink, 6) + gradient(outline(0), golden) + gradient(outline(4), ['#fff0bc', gold]) + line('M30,13H170', '#fff4d0', 3, 0.6)
    : line(outline(0), ink, 6) + gradient(outline(0), [brass, shade(brass, 0.45)]) + gradient(outline(3.5), velvet) + line(outline(9), slate, 1.5, 0.7);
}

/** The line beneath a second-level title, 300 by 12. */
const underline = () =>
  gradient(rectangle(4, 5, 292, 2.5), [[gold, 0], [gold, 0.75, 0.5], [gold, 0]], [1, 0]) + plated(star(150, 6, 6, 4, 4), golden, 1.4);

/** A faction's badge beside its name. */
const factionBadge = (colour, sign) =>
  plated(ellipse(40, 40, 36), golden, 3) + plated(ellipse(40, 40, 30), [tint(colour, 0.15), shade(colour, 0.5)], 1.5) +
  glow(40, 34, 26, tint(colour), 0.45) + emblem(sign, 40, 40, 44, { outline: 4 });

/** Shelves of books in the warm light of a high window. */
function readingRoom() {
  const random = seeded(23);
  const spines = ['#9a3448', '#3566c4', '#3f8f4c', '#c2742c', '#7a48b8', '#b3a794', '#2c6154', '#e2503f'];
  const shelf = (top) => {
    let x = 0;
    let books = '';
    while (x < 1920) {
      const width = random.between(18, 40);
      const height = random.between(110, 150);
      const colour = spines[Math.floor(random.between(0, spines.length))];
      const leaning = random.between(0, 1) < 0.06;
      const spine = roundRect(x, top + 160 - height, width - 3, height, 3);
      books += leaning
        ? `<g transform="rotate(-8 ${x} ${top + 160})">${plated(spine, [tint(colour, 0.05), shade(colour, 0.45)], 2)}</g>`
        : plated(spine, [tint(colour, 0.08), shade(colour, 0.5)], 2) + line(`M${x + 4},${top + 178 - height}h${width - 11}`, gold, 2, 0.55);
      x += width + (leaning ? 12 : 0);
    }
    return books + plated(rectangle(0, top + 160, 1920, 22), ['#6a4a3c', '#3e2a2a'], 2.5);
  };
  const window = 'M150,40V300H470V40Q470,-60 310,-60T150,40Z';
  const room = gradient(rectangle(0, 0, 1920, 1080), ['#4a3a5e', '#2a2040']) + each([140, 360, 580, 800, 1020], shelf) +
    fill(window, '#2a2040') + gradient('M164,44V290H456V44Q456,-44 310,-44T164,44Z', ['#fff0c8', sun, '#f0a860']) +
    line('M310,-44V290M164,140H456', '#4a3a5e', 10) + line(window, ink, 6);
  const light = fill('M164,140L456,140L1100,1080H-200Z', sun, 0.08) + glow(310, 140, 420, sun, 0.35);
  return room + light + radial(rectangle(0, 0, 1920, 1080), [[abyss, 0, 0.5], [abyss, 0.7]]);
}

export default function* () {
  const crisp = (key, size, draw, border) => picture(`UI/Gallery/${key}`, { size, density: 2, draw, ...(border && { border }) });
  yield crisp('TabOn', [248, 84], () => dropShadow(rectangle(8, 10, 232, 74), 0.4) + tab(true));
  yield crisp('TabOff', [248, 84], () => tab(false));
  yield crisp('L2On', [200, 88], () => pill(true), [40, 0, 40, 0]);
  yield crisp('L2Off', [200, 88], () => pill(false), [40, 0, 40, 0]);
  yield crisp('L2Underline', [300, 12], underline);
  for (const [name, [colour, sign]] of Object.entries(factions)) yield crisp(`L2TitleIcon/${name}`, [80, 80], () => factionBadge(colour, sign));
  yield backdrop('UI/Gallery/Backdrop', { draw: readingRoom });
}
