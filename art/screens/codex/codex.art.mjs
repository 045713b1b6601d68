// The codex: its reading room, its tabs and the badges of its second-level titles.

import { readFileSync } from 'node:fs';
import * as greatBeasts from '../../figures/bosses/greatBeasts.mjs';
import { sakiaForms } from '../../figures/bosses/sakia.mjs';
import * as tyrants from '../../figures/bosses/tyrants.mjs';
import { iconOf } from '../../figures/rig/puppet.mjs';
import { abyss, disc, dropShadow, emblem, golden, halo, plated, stud, velvet } from '../../interface/ornaments.mjs';
import { factions } from '../../interface/widgets.art.mjs';
import { backdrop, picture } from '../../pipeline/assets.mjs';
import { chamfer, clip, each, ellipse, fill, glow, gradient, line, palette, polygon, radial, seeded, shade, star, tint } from '../../kit/index.mjs';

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

/** The niche in which a monster stands in the list, 156 by 236: an arch of dusk over a patch of lit ground, above the
 * plate that bears its name. */
function alcove() {
  const outline = (inset) => `M${4 + inset},150V${66 + inset}Q${4 + inset},${4 + inset} 78,${4 + inset}T${152 - inset},${66 + inset}V150Z`;
  const plate = (inset) => chamfer(2 + inset, 146 + inset, 152 - 2 * inset, 88 - 2 * inset, 10 - inset / 2);
  const random = seeded(3);
  const stars = Array.from({ length: 9 }, () => [random.between(24, 132), random.between(22, 90), random.between(1.5, 3.5)]);
  return dropShadow(outline(0) + plate(0), 0.4) + line(outline(0), ink, 6) + gradient(outline(0), [brass, shade(brass, 0.5)]) +
    gradient(outline(4), ['#3a3270', '#5a4a8a', '#6f5a8c']) +
    clip(outline(4), each(stars, ([x, y, r]) => fill(star(x, y, r, r * 0.35), sun, 0.35)) + glow(78, 128, 90, sun, 0.22, 40) +
      fill(ellipse(78, 140, 62, 14), '#8aab4e', 0.55) + fill(ellipse(78, 140, 44, 9), '#2c2244', 0.35)) +
    line(outline(10), gold, 1.2, 0.35) + line(plate(0), ink, 6) + gradient(plate(0), golden) + gradient(plate(3.5), velvet) +
    stud(12, 154, 6) + stud(144, 154, 6);
}

/** The ground of a boss's or a part's icon in the row that switches between them, 104 square. */
function partFrame(selected) {
  const face = chamfer(6, 6, 92, 92, 14);
  return (selected ? halo(face, sun, 10) + plated(face, golden, 3.5) : plated(face, [brass, shade(brass, 0.5)], 3.5)) +
    plated(chamfer(11, 11, 82, 82, 11), selected ? ['#7a5cb8', '#3b3260'] : velvet, 1.5);
}

/** What stands for each boss part, and the hue of its boss. */
const bossHues = {
  Arktos: '#5a4a6e', Elisa: '#a8323c', Tylan: '#3f8a8a', Cthul: '#4a6a9c', AmirSaud: '#c49a3c', Reagar: '#c2742c', Hakyo: '#4f8f6c', Yan: '#8a5a40',
  Sakia: '#7a48b8',
};
const partSigns = {
  ArktosBeak: 'triple-beak', ArktosTalons: 'bird-claw', ElisaMirror: 'mirror-mirror', TylanLantern: 'old-lantern', TylanHound: 'hound',
  CthulTentacle: 'curled-tentacle', CthulMaw: 'shark-jaws', AmirSaudHammer: 'flat-hammer', AmirSaudSling: 'sling', AmirSaudScarab: 'scarab-beetle',
  ReagarMane: 'lion', ReagarPaw: 'paw', HakyoShell: 'turtle-shell', HakyoNest: 'nest-eggs', YanTusks: 'boar-tusks', YanHide: 'animal-hide',
};
const bossTable = JSON.parse(readFileSync(new URL('../../../assets/Config/boss.json', import.meta.url), 'utf8'));

/** A reading room: tall windows in warm light above shelves of books. */
function readingRoom() {
  const random = seeded(23);
  const spines = ['#9a3448', '#3566c4', '#3f8f4c', '#c2742c', '#7a48b8', '#b3a794', '#2c6154', '#e2503f'];
  const book = (x, floor, width, height, colour) => {
    const spine = `M${x},${floor}V${floor - height + 4}Q${x},${floor - height} ${x + 4},${floor - height}H${x + width - 7}Q${x + width - 3},${floor - height} ${x + width - 3},${floor - height + 4}V${floor}Z`;
    return plated(spine, [tint(colour, 0.1), colour, shade(colour, 0.5)], 2) +
      line(`M${x + 4},${floor - height + 14}h${width - 11}M${x + 4},${floor - 16}h${width - 11}`, gold, 1.8, 0.5);
  };
  const shelf = (floor) => {
    let books = '';
    for (let x = 0; x < 1920;) {
      const width = random.between(18, 40);
      const colour = spines[Math.floor(random.between(0, spines.length))];
      if (random.between(0, 1) < 0.05) {
        books += `<g transform="rotate(-9 ${x + width} ${floor})">${book(x, floor, width, random.between(110, 140), colour)}</g>`;
        x += width + 14;
      } else {
        books += book(x, floor, width, random.between(110, 150), colour);
        x += width;
      }
    }
    return books + plated(`M0,${floor}H1920V${floor + 20}H0Z`, ['#7a5440', '#3e2a2a'], 2.5) + fill(`M0,${floor + 20}H1920V${floor + 34}H0Z`, abyss, 0.35);
  };
  const arch = (x, inset) => `M${x + inset},330V${120 + inset}Q${x + inset},${20 + inset} ${x + 150},${20 + inset}T${x + 300 - inset},${120 + inset}V330Z`;
  const window = (x) => plated(arch(x, 0), ['#6a5a7a', '#3e3050'], 5) + gradient(arch(x, 16), ['#fff0c8', sun, '#f0a860']) +
    line(`M${x + 150},36V330M${x + 16},170H${x + 284}`, '#4a3a5e', 12) + line(arch(x, 16), ink, 3) + stud(x + 150, 170, 10) +
    plated(`M${x - 20},330H${x + 320}V352H${x - 20}Z`, ['#8a6a58', '#4e3a3a'], 3);
  const light = (x) => fill(`M${x + 16},170H${x + 284}L${x + 620},1080H${x - 100}Z`, sun, 0.07) + glow(x + 150, 180, 360, sun, 0.3);
  const wall = gradient('M0,0H1920V1080H0Z', ['#4a3a5e', '#2a2040']) + line(each([...Array(17).keys()], (i) => `M${i * 120},0V360`), '#3a2c50', 3, 0.6);
  return wall + window(90) + window(1530) + each([500, 680, 860, 1040], shelf) + light(90) + light(1530) +
    radial('M0,0H1920V1080H0Z', [[abyss, 0, 0.5], [abyss, 0.7]]);
}

export default function* () {
  const crisp = (key, size, draw, border) => picture(`UI/Gallery/${key}`, { size, density: 2, draw, ...(border && { border }) });
  yield crisp('TabOn', [248, 84], () => dropShadow(rectangle(8, 10, 232, 74), 0.4) + tab(true));
  yield crisp('TabOff', [248, 84], () => tab(false));
  yield crisp('L2On', [200, 88], () => pill(true), [40, 0, 40, 0]);
  yield crisp('L2Off', [200, 88], () => pill(false), [40, 0, 40, 0]);
  yield crisp('L2Underline', [300, 12], underline);
  for (const [name, [colour, sign]] of Object.entries(factions)) yield crisp(`L2TitleIcon/${name}`, [80, 80], () => factionBadge(colour, sign));
  yield picture('UI/Gallery/Alcove', { size: [156, 236], density: 1.5, draw: alcove });
  yield crisp('PartOn', [104, 104], () => partFrame(true));
  yield crisp('PartOff', [104, 104], () => partFrame(false));
  yield backdrop('UI/Gallery/Backdrop', { draw: readingRoom });

  const designs = { ...greatBeasts, ...tyrants, Sakia: sakiaForms[bossTable.Sakia.State] };
  for (const [id, draw] of Object.entries(designs)) {
    yield picture(`UI/Manual/Icon/${id}`, iconOf(() => draw({}), bossHues[id]));
    for (const part of Object.keys(bossTable[id].Subs ?? {})) {
      yield picture(`UI/Manual/Icon/${id}_${part}`, { size: [128, 128], density: 2, draw: () => disc(64, 64, 60, bossHues[id]) + emblem(partSigns[part], 64, 64, 72) });
    }
  }
}
