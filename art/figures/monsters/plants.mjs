// Monsters that grew in the ground.

import {
  dots, each, ellipse, fill, glow, inked, line, palette, place, polar, puff, roundRect, shade, shape, star, tint, tube,
} from '../../kit/index.mjs';
import { bolt, shard } from '../parts/armoury.mjs';
import { emberEyes, snarl, wildEye } from '../parts/faces.mjs';
import { arms, cloak, garment, paws } from '../parts/wardrobe.mjs';
import { biped } from '../rig/biped.mjs';
import { creature } from '../rig/creature.mjs';

const { gold, ink, paper, white, wood } = palette;
const rustling = { hurt: 'block', die: 'break' };

export function Scarecrow() {
  const [pumpkin, straw, felt, candle] = ['#f08428', '#f0d060', '#6a5478', '#ffe060'];
  const hat =
    shape('M-28,-32L-20,-66 -38,-78Q6,-92 16,-68L32,-34Z', felt, {
      depth: 6,
      inside: inked(roundRect(-8, -62, 16, 14, 2), '#c8a060', 1.6),
    }) + shape('M-66,-14L-50,-34Q0,-44 50,-38L68,-26 50,-24 44,-30 36,-22Q-10,-26 -40,-16L-46,-24Z', felt, { depth: 4 });
  return biped({
    style: 'cast',
    size: 0.92,
    build: { hover: 4, tilt: 7 },
    rest: { near: [-56, -66, 0], far: [56, -66, 0] },
    head:
      shape('M2,-34C-60,-52 -62,48 2,38C66,48 62,-52 2,-34Z', pumpkin, {
        depth: 7,
        inside: line('M-18,-34q-20,36 0,72M30,-34q16,36 0,72M6,-34v22', shade(pumpkin, 0.45), 2.2),
      }) +
      inked('M-16,-8L8,4 -10,12ZM40,-8L20,4 36,12Z', '#6a2418', 2) +
      inked('M-18,18L-6,24 0,19 8,26 16,20 22,25 38,17 28,33 20,30 12,36 4,31 -4,34Z', candle, 2),
    face: emberEyes(candle, 3, 6),
    hat,
    torso:
      tube('M0,-30V0', wood, 7) +
      shape(star(0, -28, 26, 14, 9), straw, { depth: 3 }) +
      garment('ragged', '#4878a0', { sash: '#c8a060', clasp: null, inside: inked(roundRect(-16, -68, 14, 14, 2), '#c8483a', 1.6) }),
    cloak: cloak(felt, 'tattered'),
    arms: { ...arms({ sleeve: '#4878a0', hand: straw, bell: true }), hand: shape(star(0, 0, 16, 7, 7), straw, { depth: 2 }) },
    missile: bolt('#c8a0f0'),
    colour: '#c8a0f0',
    sounds: rustling,
  });
}

export function Sporecap() {
  const [stalk, violet] = ['#f2dfb8', '#9a58c8'];
  const cap = shape('M-76,0C-72,-50 -34,-74 2,-74C40,-74 74,-48 78,-6Q60,0 40,-8Q0,-16 -36,-4Q-58,6 -76,0Z', violet, {
    depth: 10,
    inside: fill(
      ellipse(-38, -34, 13, 11) + ellipse(4, -54, 14, 9) + ellipse(44, -32, 11, 10) + ellipse(2, -26, 7, 5) + ellipse(-64, -10, 6),
      '#f8e8f8',
    ),
  });
  return biped({
    style: 'punch',
    size: 0.88,
    build: { headY: 5, width: 1.15 },
    head: shape('M-32,-16H36Q46,38 4,40Q-42,40 -32,-16Z', stalk, { inside: fill('M-50,-20h100v22q-50,-10 -100,2Z', shade(stalk)) }),
    face: (mood) => place(0, 8, snarl({ mouth: 'sulk', width: 9, sclera: white, iris: '#803090' })(mood), { scale: 0.88 }),
    hat: cap,
    extras: [
      {
        on: 'head',
        role: 'float',
        art: each(
          [[-62, -70, 9], [-44, -90, 5], [58, -72, 7]],
          ([x, y, radius]) => glow(x, y, radius * 2.4, '#d8a8f8') + fill(puff(x, y, radius, radius, { lobes: 6 }), '#e8c8ff'),
        ),
      },
    ],
    torso: garment('round', stalk, { sash: null, trim: stalk }),
    arms: arms({ sleeve: stalk, hand: stalk }),
    legs: paws(shade(stalk, 0.15)),
    colour: '#d8a8f8',
    sounds: { hit: 'poison', skill: 'poison', die: 'smoke' },
  });
}

export function Bramblekin() {
  const [briar, thorn] = ['#4a6844', '#d8b878'];
  const whip = (d, thorns) =>
    shape(
      each(thorns, ([x, y]) => star(x, y, 13, 4, 3, x * 5)),
      thorn,
      { depth: 1, outline: 2 },
    ) + tube(d, '#7a5848', 6);
  const tangle = tube('M-50,-70Q-10,-108 40,-90M-52,-44Q-40,-90 0,-108M-46,-30Q0,-8 48,-40', '#7a5848', 4);
  return creature({
    style: 'maul',
    halfWidth: 48,
    focus: [6, -60, 100],
    colour: '#b0f080',
    sounds: { ...rustling, swing: 'swing', hit: 'hit_claw', skill: 'hit_claw' },
    pieces: [
      { name: 'offArm', pivot: [-40, -56], art: whip('M-40,-56C-80,-50 -60,-96 -80,-108', [[-64, -64], [-70, -92]]) },
      { name: 'arm', gain: -0.6, pivot: [40, -56], art: whip('M40,-56C80,-50 60,-104 84,-116', [[64, -66], [71, -98]]) },
      {
        name: 'body',
        pivot: [0, -14],
        art:
          tube('M-16,-24l-6,20h-8M16,-24l4,20h10', '#7a5848', 6) +
          shape(star(0, -62, 62, 42, 13), thorn, { depth: 2 }) +
          shape(puff(0, -62, 47, 44, { lobes: 12 }), briar, { depth: 9, inside: fill(ellipse(10, -58, 32, 22), '#2a2838') + tangle }) +
          inked(dots([[-28, -90], [-20, -96], [-19, -86]], 5), '#d83868', 1.6),
        face: (mood) =>
          wildEye(-3, -62, 10, 1, mood, { sclera: '#ff6888', iris: '#a01840' }) +
          wildEye(26, -62, 8, -1, mood, { sclera: '#ff6888', iris: '#a01840' }),
      },
    ],
  });
}

export function Killactus() {
  const green = '#58a858';
  const spines = (roots) =>
    line(
      each(roots, ([x, y, side]) => `M${x},${y}l${side * 10},-5M${x},${y}l${side * 9},4`),
      paper,
      2,
    );
  return creature({
    style: 'spit',
    halfWidth: 42,
    focus: [2, -86, 80],
    missile: shard('#e8f0a0'),
    muzzle: [44, -80],
    colour: '#e8f0a0',
    sounds: { ...rustling, swing: 'throw', hit: 'hit_pierce', skill: 'hit_pierce' },
    pieces: [
      {
        name: 'offArm',
        gain: -0.3,
        pivot: [-24, -52],
        art: tube('M-22,-52H-44Q-56,-52 -56,-66V-88', green, 18) + spines([[-64, -84, -1], [-64, -64, -1]]),
      },
      {
        name: 'arm',
        gain: -0.3,
        pivot: [24, -62],
        art: tube('M22,-62H44Q56,-62 56,-76V-102', green, 18) + spines([[64, -98, 1], [64, -76, 1]]),
      },
      {
        name: 'body',
        pivot: [0, -6],
        art:
          shape('M-26,-4C-42,-80 -34,-130 0,-130C36,-130 42,-80 28,-4Z', green, {
            depth: 8,
            inside: line('M-16,-120q-12,50 -2,114M2,-128v20M2,-56v50M20,-56l-3,50', shade(green, 0.45), 2.2),
          }) +
          spines([[-30, -104, -1], [31, -108, 1], [-28, -28, -1], [29, -34, 1]]) +
          inked(
            dots(
              [0, 72, 144, 216, 288].map((angle) => polar(-10, -132, 10, angle)),
              8,
            ),
            '#f878b0',
            2,
          ) +
          inked(ellipse(-10, -132, 5), gold, 1.6),
        face: (mood) => place(-6, -92, snarl({ brows: 6 })(mood), { scale: 0.78 }),
      },
      { name: 'sand', on: 'figure', art: shape('M-42,0Q-26,-16 0,-10Q26,-16 44,0Q0,8 -42,0Z', '#e8cc90', { depth: 3 }) },
    ],
  });
}

export function ElderTreant() {
  const [bark, amber] = ['#8a8090', '#ffb030'];
  const grain = (d) => line(d, shade(bark, 0.6), 2);
  const shelf = (x, y, radius) =>
    shape(`M${x - radius},${y}q${radius},${-radius * 1.3} ${radius * 2},0q${-radius},5 ${-radius * 2},0Z`, '#e88848', { depth: 2 });
  const twigs = tube('M0,0L-10,-18M0,0V-24M0,0L11,-17', bark, 4);
  return biped({
    style: 'twin',
    size: 1.15,
    build: { width: 1.4, armScale: 1.35, headY: 10, tilt: 4 },
    rest: { near: [-42, -46, -130], far: [42, -48, 120] },
    head:
      tube('M-24,-40L-40,-72 -34,-98M-40,-72L-64,-80M24,-40L38,-70 60,-82M38,-70L32,-94', bark, 8) +
      shape(
        'M-38,-52L-24,-42 -14,-66 -2,-46 12,-62 22,-44 40,-54 42,18Q46,36 34,48L24,42 14,54 2,44 -12,52 -22,40 -38,42Q-46,0 -38,-52Z',
        bark,
        { depth: 7, inside: grain('M-28,-30q-4,30 0,60M2,-40v20M30,-36v18') },
      ) +
      fill('M-18,-14L10,-2Q6,14 -6,12Q-18,8 -18,-14ZM18,-2L40,-14Q40,12 28,12Q20,10 18,-2Z', ink) +
      inked('M-8,24L2,20 8,26 16,20 30,24 24,40 16,35 8,42 0,35Z', '#3a2030', 2) +
      shelf(-42, -14, 15) +
      shelf(-44, 0, 11),
    face: emberEyes(amber, 1, 7),
    extras: [{ on: 'head', pivot: [54, -80], role: 'sway', art: shape('M44,-76L62,-84 60,-48 54,-58 50,-42Z', '#7aa068', { depth: 2 }) }],
    torso: shape('M-22,-82H22Q28,-50 28,-22L16,-26 6,-16 -6,-26 -16,-18 -28,-24Q-28,-50 -22,-82Z', bark, {
      depth: 7,
      inside: grain('M-16,-60v30M19,-56v24') + inked(ellipse(3, -42, 9, 12), ink) + glow(3, -42, 12, amber, 0.9),
    }),
    arms: { ...arms({ sleeve: bark, hand: bark, shoulder: shelf(0, -2, 13) }), hand: twigs + shape(ellipse(0, 0, 7), bark, { depth: 2 }) },
    legs: shape('M-11,-4H11L11,20 26,35 10,32 4,36 -4,32 -20,35 -11,20Z', tint(shade(bark), 0.1), { depth: 4 }),
    colour: amber,
    sounds: { ...rustling, hit: 'earth', skill: 'earth' },
  });
}
