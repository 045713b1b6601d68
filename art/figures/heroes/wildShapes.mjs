// The beasts that Lania and Nicole turn into.

import { dots, ellipse, fill, glow, inked, line, palette, place, puff, shade, shape, star, tube } from '../../kit/index.mjs';
import { belly, fangs, fourLegs, leatherWing, wingPair } from '../parts/anatomy.mjs';
import { bolt, fireball } from '../parts/armoury.mjs';
import { eye } from '../parts/faces.mjs';
import { creature } from '../rig/creature.mjs';

const { gold, ink, white } = palette;

/** Lania keeps her green eyes and her white face paint in every shape. */
const laniasEye = (x, y, width, side, mood) => eye(x, y, width, side, mood, { iris: '#48a838', slope: 3, lashes: true });
const wildShape = { skill: 'shapeShift', colour: '#b0f080' };

export function Lionia() {
  const [pelt, mane] = ['#e8b458', '#c05a28'];
  const legs = fourLegs(pelt, { girth: 1.15, hind: -44, fore: 10 });
  return creature({
    ...wildShape,
    style: 'pounce',
    focus: [32, -98, 90],
    pieces: [
      {
        name: 'tail',
        role: 'trail',
        pivot: [-56, -62],
        art: tube('M-56,-62C-84,-60 -70,-92 -80,-104', pelt, 6) + shape('M-78,-98Q-98,-106 -86,-128Q-68,-114 -78,-98Z', mane, { depth: 4 }),
      },
      ...legs.far,
      {
        name: 'body',
        pivot: [-20, -50],
        art: shape('M-62,-54C-60,-80 -30,-78 -10,-82L36,-84 38,-34Q8,-26 -18,-36Q-60,-26 -62,-54Z', pelt, { depth: 9 }),
      },
      ...legs.near,
      { name: 'mane', on: 'head', art: shape(star(22, -94, 64, 50, 13, 6), mane, { depth: 9 }) },
      {
        name: 'jaw',
        on: 'head',
        pivot: [26, -74],
        art: shape('M22,-78H60Q58,-58 42,-58Q26,-60 22,-78Z', '#fff0d0', { depth: 3, inside: fill('M24,-80h34v10h-34Z', '#6a1f38') }),
      },
      {
        name: 'head',
        pivot: [16, -72],
        art:
          shape(ellipse(54, -130, 10), pelt, { depth: 3 }) +
          shape(ellipse(2, -128, 12), pelt, { depth: 3, inside: fill(ellipse(3, -126, 6), mane) }) +
          shape('M-6,-100C-6,-140 66,-140 64,-100Q74,-84 62,-72Q52,-68 46,-74Q36,-66 24,-70C2,-70 -6,-84 -6,-100Z', pelt, {
            inside: fill(ellipse(46, -78, 24, 14), '#fff0d0') + line('M0,-88l13,2M3,-81l11,1', white, 3),
          }) +
          fangs([[32, -70], [58, -71]], 8) +
          inked('M38,-93h17l-8,9Z', '#6a3038', 2) +
          line('M47,-85v10', ink, 2),
        face: (mood) => laniasEye(24, -104, 9, 1, mood) + laniasEye(55, -104, 6.5, -1, mood),
      },
    ],
  });
}

export function Tortonia() {
  const [skin, shell] = ['#a8c070', '#8a6a48'];
  const legs = fourLegs(skin, { foot: 'stump', height: 30, hind: -48, fore: 16, girth: 1.1 });
  const plates = line('M-44,-80L-30,-58 4,-58 18,-82M-30,-58L-40,-34M4,-58L14,-34M-44,-80L-68,-70M18,-82L40,-68', shade(shell, 0.6), 3);
  return creature({
    ...wildShape,
    style: 'ram',
    halfWidth: 68,
    focus: [58, -70, 76],
    pieces: [
      { name: 'tail', role: 'trail', pivot: [-68, -34], art: shape('M-66,-42L-92,-30 -64,-26Z', skin, { depth: 3 }) },
      ...legs.far,
      ...legs.near,
      {
        name: 'body',
        pivot: [-10, -36],
        art:
          shape('M-72,-36C-76,-132 48,-132 46,-36Z', shell, { depth: 11, inside: plates }) +
          shape('M-78,-42Q-14,-32 52,-44L50,-28Q-14,-16 -76,-26Z', '#e0c080', { depth: 4 }) +
          tube('M-18,-106q-2,-14 4,-22', '#8f5a38', 3) +
          shape(puff(-12, -134, 17, 11, { lobes: 7 }), '#6cb848', { depth: 4 }) +
          shape('M-58,-86Q-40,-114 -10,-112Q18,-110 30,-88Q18,-80 12,-90Q2,-76 -8,-88Q-20,-78 -30,-90Q-44,-78 -58,-86Z', '#6cb848', {
            depth: 4,
          }) +
          inked(dots([[-36, -100], [8, -101]], 4), '#ffb0d0', 1.6),
      },
      {
        name: 'head',
        pivot: [36, -44],
        art:
          shape('M28,-38Q34,-54 32,-72C34,-104 84,-102 88,-72L92,-60Q84,-44 58,-46Q50,-30 28,-38Z', skin, {
            inside: line('M38,-62l12,2M39,-55l10,1', white, 3),
          }) + line('M62,-57q14,5 28,-3M82,-70l1,1', ink, 2.4),
        face: (mood) => laniasEye(61, -76, 9, 1, mood),
      },
    ],
  });
}

export function Unicornia() {
  const [coat, mane] = ['#f8f2f8', '#f090c8'];
  const legs = fourLegs(coat, { foot: 'hoof', height: 50, hind: -40, fore: 10, toes: gold, girth: 0.95 });
  return creature({
    ...wildShape,
    style: 'spit',
    focus: [40, -124, 84],
    missile: bolt('#f8b8f0'),
    muzzle: [84, -170],
    colour: '#f8b8f0',
    pieces: [
      {
        name: 'tail',
        role: 'trail',
        pivot: [-52, -74],
        art: shape('M-50,-78C-84,-100 -96,-62 -88,-44Q-86,-32 -98,-24C-64,-18 -60,-50 -52,-64Z', mane, {
          inside: line('M-60,-76Q-84,-72 -78,-34', '#90d8f8', 6),
        }),
      },
      ...legs.far,
      {
        name: 'body',
        pivot: [-16, -56],
        art: shape('M-58,-62C-56,-88 -28,-84 -6,-86L8,-116 40,-104C40,-80 44,-46 18,-42Q-10,-38 -20,-44Q-58,-36 -58,-62Z', coat, {
          depth: 8,
          inside: fill(star(-38, -68, 8, 3), gold),
        }),
      },
      ...legs.near,
      {
        name: 'mane',
        on: 'head',
        role: 'trail',
        gain: 0.4,
        pivot: [16, -146],
        art: shape('M26,-156C-14,-166 -20,-128 -18,-112Q-20,-98 -34,-90C-8,-76 12,-96 14,-120Z', mane, {
          inside: line('M8,-150Q-10,-132 -10,-96', '#90d8f8', 6),
        }),
      },
      {
        name: 'head',
        pivot: [22, -102],
        art:
          glow(60, -176, 30, '#fff0a0') +
          shape('M40,-150L68,-196 55,-144Z', gold, {
            depth: 3,
            inside: line('M44,-160l12,4M50,-171l10,4M56,-181l8,3', shade(gold, 0.5), 1.6),
          }) +
          shape('M6,-126C6,-160 56,-162 62,-132L78,-118C86,-102 70,-90 52,-95C26,-94 6,-102 6,-126Z', coat, {
            inside: fill(ellipse(74, -106, 16, 18), '#f8d0d8'),
          }) +
          shape('M10,-144Q2,-164 10,-176Q26,-166 24,-150Z', coat, { depth: 3 }) +
          shape('M18,-152Q40,-168 54,-146Q42,-148 38,-138Q30,-148 18,-142Z', mane, { depth: 3 }) +
          line('M72,-113l1,1M58,-103q7,4 14,1', ink, 2.4),
        face: (mood) => laniasEye(38, -124, 9.5, 1, mood),
      },
    ],
  });
}

export function Nicoledragon() {
  const [jade, cream, breath] = ['#38b890', '#f8e8a8', '#70f0c0'];
  const legs = fourLegs(jade, { height: 40, hind: -40, fore: 8, girth: 1.25 });
  return creature({
    style: 'spit',
    halfWidth: 66,
    focus: [44, -132, 100],
    // A dragon's breath, not a mage's spark.
    missile: place(0, 0, fireball(breath) + glow(10, 0, 30, breath, 0.6), { scale: 1.9 }),
    muzzle: [100, -116],
    colour: breath,
    skill: ['invocation', 'roar'],
    sounds: { swing: 'roar', hit: 'fire' },
    pieces: [
      ...wingPair(() => leatherWing(jade, '#f8d878'), [10, -84], { spread: 22, scale: 1.35, rotate: 14, role: 'slowWing' }),
      {
        name: 'tail',
        role: 'trail',
        pivot: [-48, -50],
        art:
          shape('M-96,-68L-112,-98 -82,-84Z', gold, { depth: 3 }) +
          shape('M-46,-68C-66,-48 -84,-54 -94,-82C-104,-40 -72,-24 -42,-34Z', jade),
      },
      ...legs.far,
      {
        name: 'body',
        pivot: [-12, -46],
        art:
          shape('M-46,-72L-48,-90 -32,-82 -26,-100 -14,-88 -8,-110 4,-104 2,-126 20,-110Z', gold, { depth: 3 }) +
          shape('M-56,-52C-54,-84 -20,-84 0,-92L14,-130 48,-120C44,-96 56,-44 22,-30Q-56,-18 -56,-52Z', jade, {
            depth: 8,
            inside:
              line('M-36,-66q5,6 10,0q5,6 10,0M-20,-76q5,6 10,0q5,6 10,0', shade(jade, 0.45), 2) +
              belly('M34,-122C30,-84 34,-52 0,-26H60V-122Z', cream, 'M32,-100h20M31,-84h22M28,-68h24M20,-52h28'),
          }),
      },
      ...legs.near,
      {
        name: 'jaw',
        on: 'head',
        pivot: [36, -124],
        art: fangs([[78, -121]], -8) + shape('M30,-128L88,-122Q86,-108 66,-107Q36,-106 30,-128Z', cream, { depth: 3 }),
      },
      {
        name: 'head',
        pivot: [26, -118],
        art:
          shape('M44,-166Q36,-190 14,-200Q24,-182 26,-164Z', gold, { depth: 3 }) +
          shape('M14,-152L-12,-150 2,-138 -10,-126 14,-122Z', '#d8f4e0', { depth: 3 }) +
          fangs([[60, -124], [82, -125]], 8) +
          shape('M8,-142C8,-176 58,-178 66,-152L90,-146Q102,-130 90,-123L40,-121C20,-114 8,-124 8,-142Z', jade) +
          shape('M28,-164Q12,-186 -16,-188Q4,-174 12,-154Z', gold, { depth: 3 }) +
          line('M84,-139l3,1', ink, 3),
        face: (mood) => eye(44, -146, 10, 1, mood, { iris: '#e8a020', slope: 4, lashes: true, slit: true }),
      },
    ],
  });
}
