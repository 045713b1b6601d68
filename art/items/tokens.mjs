// Money, rune stones and the five idols, each within 100 of the origin.

import { cardEmblem, cardTypes } from '../hud/emblems.mjs';
import { each, ellipse, fill, glow, inked, line, mix, palette, place, polar, polygon, shade, shape, star, symmetric, tint, tube } from '../kit/index.mjs';
import { coin, crystal, sparkle, stuff } from './parts.mjs';

const { gold, ink, paper, stone, white } = palette;

export const currencies = {
  AbyssCoin: () => coin(0, 0, 86, gold, inked(ellipse(0, 0, 58), '#5a34a0', 4) + line('M0,0c12,-12 26,6 10,20c-20,16 -48,-10 -30,-36c20,-26 62,-10 58,24', '#e0b8ff', 10)),
  Medal: () => symmetric(() => shape('M22,-90H72L22,0 -22,-16Z', '#d8453c', { inside: line('M47,-92L2,-10', paper, 10) })) +
    shape(star(0, 28, 68, 52, 10), gold, { depth: 8 }) + shape(star(0, 28, 40, 19, 5), '#fff0b8', { depth: 4, outline: 4 }),
  Cipee: () => shape(polygon([0, 1, 2, 3, 4, 5].map((i) => polar(0, 0, 92, i * 60))), '#c4e0e4', {
    depth: 12, inside: line(polygon([0, 1, 2, 3, 4, 5].map((i) => polar(0, 0, 68, i * 60))), '#5a8ca0', 6),
  }) + shape(star(0, 0, 44, 26), stuff.jade, { outline: 5 }),
  Hiralion: () => each([-34, 36], (rotate) => place(0, 84, crystal(0, -66, 24, 56, '#c868e0'), { rotate })) + crystal(0, 0, 38, 92, '#f08ae8') + sparkle(-16, -40, 22),
};

const glyphs = [
  'M0,44V-44M0,16Q-34,10 -32,-22M0,16Q34,10 32,-22', 'M-38,-8Q-19,-36 0,-14T38,-20M-38,28Q-19,0 0,22T38,16',
  'M-42,0Q0,-48 42,0Q0,48 -42,0ZM0,-5V5', 'M-38,32V-26L-18,2 0,-40 18,2 38,-26V32Z',
];
const runeColours = ['#4fa85a', '#3f93e8', '#9a52d0', '#e88f2a'];

/** The stone of a hero's rune; they are counted from 0. */
export function runeStone(slot) {
  const colour = runeColours[slot];
  return shape('M-30,-84L36,-80 80,-36 82,30 38,82 -34,82 -82,34 -78,-40Z', shade(colour, 0.15), { depth: 13, rim: 6 }) +
    glow(0, 0, 70, tint(colour), 0.7) + line(glyphs[slot], ink, 22) + line(glyphs[slot], '#fff4d0', 12);
}

/** The gem of an enchantment slot: it has one more side for each slot before it. */
export function enchantedGem(slot) {
  const colour = [stuff.emerald, stuff.sapphire, stuff.amethyst, stuff.amber][slot];
  const sides = slot + 3;
  const drop = [18, 0, 6, 0][slot];
  const ring = (radius) => Array.from({ length: sides }, (_, i) => polar(0, drop, radius * (slot ? 1 : 1.12), (i * 360) / sides));
  const [outer, inner] = [ring(72), ring(38)];
  const facet = (corner, i) => fill(polygon([corner, outer[(i + 1) % sides], inner[(i + 1) % sides], inner[i]]),
    i >= sides - 1.5 ? tint(colour, 0.6) : shade(colour, i ? 0.45 : 0.12));
  return shape(polygon(ring(93)), gold, { depth: 5 }) + fill(polygon(inner), tint(colour, 0.15)) + each(outer, facet) + line(polygon(outer), ink, 4) + sparkle(-18, drop - 18, 18);
}

export const idolColour = (id) => cardTypes[id]?.colour ?? palette.arcane;

/** What an idol stands for, about 76 tall. */
export const idolGift = (id, x, y, scale) =>
  (id in cardTypes ? cardEmblem(id, x, y, scale) : place(x, y, runeStone(2), { scale: scale * 0.4 }));

const marble = mix(stone, white, 0.5);

const crowns = {
  ATK: () => shape('M-5,-78Q-14,-104 0,-104Q14,-104 5,-78Z', palette.attack, { depth: 2 }) + symmetric(() => shape('M18,-66L40,-92 34,-56Z', gold, { depth: 2 })),
  ES: () => shape('M-24,-66V-92h10v8h9v-8h10v8h9v-8h10V-66Q0,-76 -24,-66Z', gold, { depth: 3 }),
  EN: () => shape('M-24,-66L-32,-94 -11,-80 0,-104 11,-80 32,-94 24,-66Q0,-76 -24,-66Z', gold, { depth: 3 }),
  PT: () => tube(ellipse(0, -90, 24, 7), gold, 4),
  Coin: () => shape('M-36,-64Q-18,-72 -4,-104Q12,-106 20,-96L10,-94Q18,-72 36,-64Q0,-76 -36,-64Z', palette.arcane, { depth: 3 }),
};

/** A winged figure in marble that holds its gift. */
export const idol = (id) =>
  glow(0, -16, 96, tint(idolColour(id), 0.2), 0.7) +
  symmetric(() => shape('M20,-24Q44,-40 66,-78Q80,-50 68,-36L76,-32Q72,-12 58,-6L64,0Q52,22 30,22Z', shade(marble, 0.15))) +
  shape('M-22,-34Q-44,-10 -36,20L-44,68H44L36,20Q44,-10 22,-34Z', marble, { depth: 9, inside: line('M-16,36l-4,32M14,36l4,32', shade(marble, 0.5), 2.5) }) +
  shape('M0,-22C-42,-30 -32,-82 0,-82C32,-82 42,-30 0,-22Z', marble) + inked(ellipse(0, -50, 16, 18), tint(marble)) + line('M-11,-50q4,4 8,0M3,-50q4,4 8,0', ink, 2.2) + crowns[id]() +
  idolGift(id, 0, 10, 0.78) + symmetric(() => shape(ellipse(25, 24, 9), marble, { depth: 2 })) +
  shape('M-52,66H52V78L62,84V96H-62V84L-52,78Z', stone, { depth: 4, inside: line('M-52,78H52', idolColour(id), 5) });
