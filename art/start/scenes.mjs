// The places and the cast that the start screen and the film share.

import { sakiaForms } from '../figures/bosses/sakia.mjs';
import { Asimov } from '../figures/heroes/auland.mjs';
import { Pippa } from '../figures/heroes/chantigard.mjs';
import { Alrik } from '../figures/heroes/council.mjs';
import { Sylvie } from '../figures/heroes/guardians.mjs';
import { Corvin } from '../figures/heroes/ravenEye.mjs';
import { skeletonOf } from '../figures/rig/puppet.mjs';
import { cardEmblem, cardTypes } from '../hud/emblems.mjs';
import { pose } from '../pipeline/pose.mjs';
import { resolveSkeleton } from '../pipeline/skeletons.mjs';
import {
  band, birds, bush, clip, cloud, crack, crystals, each, farCastle, fern, fill, flower, frond, glow, gradient, haze, hills, inked, line,
  oak, palette, pine, place, ridge, rock, roundRect, scatter, seeded, shade, shape, solid, spire, standard, star, stars, sun, sunbeam,
  treeline, tuft,
} from '../scenery/index.mjs';

const { gold, ink, paper } = palette;

export const abyssLight = '#d078ff';

/** A figure at one moment of an animation, as large as on the map. */
export function still(design, animation = 'idle', progress = 0, options = {}) {
  const figure = resolveSkeleton({ define: () => skeletonOf(design, options) });
  const drawings = Object.fromEntries(figure.parts.map(({ name, drawing }) => [name, drawing]));
  const moment = figure.animations[animation];
  return each(pose(figure, moment, moment.duration * progress).filter(({ part }) => options.shadow || !part.startsWith('ground.')),
    ({ part, transform }) => `<g transform="${transform}">${drawings[part]}</g>`);
}

/** Facing left. */
export const sakia = (form, scale) =>
  place(0, 0, still(() => sakiaForms[`Sakia-${form}`]({}), 'idle', 0, { foe: true }), { scale: [-scale, scale] });

/** One of each faction, from back to front, where they stand on the brink. */
export const company = [
  { name: 'Alrik', design: Alrik, colour: '#8a62d8', x: 150, y: 800, scale: 2 },
  { name: 'Sylvie', design: Sylvie, colour: '#56a84e', x: 370, y: 790, scale: 2 },
  { name: 'Corvin', design: Corvin, colour: '#b8384f', x: 130, y: 985, scale: 2.15 },
  { name: 'Pippa', design: Pippa, colour: '#d08a3a', x: 340, y: 965, scale: 2.15 },
  { name: 'Asimov', design: Asimov, colour: '#3f7ad8', x: 570, y: 880, scale: 2.45 },
];

/** The foot of the standard of the company's `index`th member. */
export const standardAt = (index) => [70 + index * 118, 716 + index * 7];
export const standardOf = ({ colour }) => standard(0, 0, 1.55, { colour });

/** 98 by 132, about the origin. */
export function card(type) {
  const face = roundRect(-41, -58, 82, 116, 6);
  return shape(roundRect(-49, -66, 98, 132, 10), paper, { depth: 3, outline: 4 }) +
    gradient(face, [cardTypes[type].colour, shade(cardTypes[type].colour, 0.45)]) +
    clip(face, fill(star(0, 0, 110, 14, 12), '#fff4d0', 0.16)) + line(face, ink, 2.4) + cardEmblem(type, 0, 0, 0.95);
}

/** About the origin, 960 wide. */
export function title() {
  const word = (attributes, y = 150) => `<text y="${y}" font-family="Vollkorn" font-weight="900" font-size="250" ` +
    `text-anchor="middle" ${attributes}>Quorin</text>`;
  const edged = (colour, width, y) => word(`fill="${colour}" stroke="${colour}" stroke-width="${width}"`, y);
  const hand = each(['EN', 'ES', 'ATK', 'PT'], (type, i) =>
    place(30, 330, place(0, -410, card(type), { scale: 1.3 }), { rotate: (i - 1.5) * 15 }));
  return glow(0, 30, 480, '#fff0c0', 0.45, 225) + hand +
    edged(ink, 36, 164) + edged(ink, 36) + edged('#5a3f9a', 22, 161) + edged('#8a5220', 11, 158) + edged('#fff4d0', 6, 149) +
    '<linearGradient id="gilt" x2="0" y2="1"><stop offset="0.2" stop-color="#fff2b8"/>' +
    `<stop offset="0.5" stop-color="${gold}"/><stop offset="0.78" stop-color="#e07f2a"/></linearGradient>${word('fill="url(#gilt)"')}` +
    each([[-372, 10, 26], [392, 58, 20], [-120, 150, 14]], ([x, y, r]) => fill(star(x, y, r, r * 0.2), palette.white));
}

/** Sunset on the left, and the Abyss's night on the right. */
export const brinkFar = () =>
  band(0, 720, ['#3d3680', '#8a68b0', '#f0a0a0', '#ffdca0']) + stars(0, 230, 70) + sun(500, 470, 46) +
  cloud(260, 290, 260, '#ffd0c0') + cloud(820, 440, 200) + cloud(60, 430, 170) + birds(640, 380) +
  gradient('M900,0H1920V720H900Z', [['#2a1c58', 0], ['#2a1c58', 0.85]], [1, 0]) +
  ridge(640, 190, '#9a7cb0', { step: 520 }) + haze(500, 660, '#f0b0b8', 0.55) + farCastle(820, 640, 1.3, '#6c5c98') +
  ridge(700, 110, '#64548f', { step: 380, lit: '#f0b8c0' }) + treeline(730, 52, '#3f4670') +
  band(730, 1080, ['#34305e', '#1c1436']) +
  gradient('M620,770Q1100,722 1920,742V1080H620Z', ['#191030', '#46208a', '#b050e0']) +
  line('M620,770Q1100,722 1920,742', '#7a58b8', 5) +
  each([[900, 748, 150], [1090, 740, 230], [1290, 738, 130], [1800, 740, 210]], ([x, y, depth]) =>
    fill(`M${x - 70},${y}l34,${depth * 0.5} 22,-16 20,${depth * 0.55} 30,${-depth * 0.6} 40,${16 - depth * 0.45}Z`, '#2c2054')) +
  glow(1520, 960, 640, abyssLight, 0.85, 620) +
  gradient('M1330,1080L1200,0H1860L1720,1080Z', [[abyssLight, 0], [abyssLight, 0.32]]);

/** The grassy cliff on the left, and the rocks that the dragon rises behind. */
export function brinkNear() {
  const random = seeded(5);
  const turf = 'M-20,690Q300,680 560,730Q730,764 742,850Q748,930 640,985Q560,1030 540,1100H-20Z';
  return solid('M500,800L748,860 730,960 770,1010 742,1100H480Z', '#7a6078', { depth: 26 }) + crack(680, 1010, 2.4, ink, 2, 0.5) +
    solid(turf, '#86a850', { depth: 16 }) + clip(turf, glow(420, 740, 460, '#ffe0a0', 0.55, 170) + haze(860, 1100, '#24405a', 0.6)) +
    scatter(26, [0, 730, 600, 300], random, (x, y) => tuft(x, y, 1.5)) +
    each([[250, 1030], [470, 960], [520, 770], [690, 850], [30, 860]], ([x, y]) => flower(x, y, 1.6)) +
    pine(-10, 720, 2.4) + bush(640, 790, 0.9) + rock(500, 1040, 1.1, { cap: '#86a850' }) + fern(660, 930, 1.2) +
    solid('M1130,1100L1210,1010 1330,1030 1420,975 1560,1000 1690,950 1810,965 1940,880V1100Z', '#3a2c5c', { depth: 18 }) +
    spire(1860, 1010, 2.3, { vein: abyssLight }) + spire(1270, 1080, 1.3, { vein: abyssLight }) +
    crystals(1690, 1050, 1.5, { colour: abyssLight }) + crystals(1450, 1070, 1, { colour: abyssLight }) +
    scatter(34, [1080, 380, 820, 620], random, (x, y) => fill(star(x, y, random.between(4, 11), 2), '#f4d8ff', 0.8)) +
    frond(-20, 1110, 28, 1.1, '#1d2c44') + frond(40, 1130, 66, 1, '#1d2c44');
}

/** The valley before the Abyss. */
export const valleyFar = () =>
  band(0, 640, ['#6f94d8', '#b8c0e8', '#ffe6b8']) + sun(420, 250, 44) + cloud(900, 190, 260, '#ffffff') + cloud(1560, 280, 220, '#ffffff') +
  cloud(160, 400, 190) + ridge(580, 300, '#a4a0cc', { step: 560, cap: '#f6f2ff' }) + haze(420, 600, '#ffe2c0', 0.6) +
  hills(640, 90, '#7fa08c') + farCastle(960, 600, 1.7, '#7a80b0') + treeline(680, 60, '#4f8474') + hills(740, 60, '#8fb45c', { depth: 400 }) +
  fill('M930,690Q1060,720 940,770T1080,880T900,1080H1240Q1330,940 1220,870T1030,770T975,690Z', '#58b8c8') +
  line('M1010,790q30,14 70,20M1130,900q40,20 50,50M1060,1000q50,-10 90,0', '#e8ffff', 4, 0.7) + birds(1240, 250) +
  sunbeam(380, 200, 200, 1100) + oak(40, 760, 1.2) + pine(1880, 750, 1.4) +
  scatter(70, [0, 770, 860, 310], seeded(2), (x, y) => tuft(x, y, 1.3)) +
  scatter(50, [1330, 770, 600, 310], seeded(3), (x, y) => tuft(x, y, 1.3));

/** A tear in the ground, 1500 wide, about the origin. */
export const rift = () => glow(0, 0, 900, abyssLight, 0.7, 240) +
  inked('M-750,10L-560,-24 -470,-8 -330,-62 -160,-48 -40,-92 150,-60 300,-78 440,-26 560,-34 750,6 540,30 420,22 290,74 110,58 ' +
    '-30,96 -200,56 -350,66 -480,24Z', '#2a1650', 8) + glow(0, 20, 470, '#f0c0ff', 0.95, 70);
