// The dead, and the cult of Orsa that keeps them company.

import {
  dots, each, ellipse, fill, glow, inked, line, palette, place, puff, roundRect, shade, shape, star, tube,
} from '../../kit/index.mjs';
import { blade, bolt, fireball, flame, hilt, roundShield, shaft } from '../parts/armoury.mjs';
import { cowl, emberEye, emberEyes, face, hairCap, head, hood, skull, snarl } from '../parts/faces.mjs';
import {
  arms, boneArms, boneLegs, boots, breastplate, cloak, garment, greaves, panel, pauldron, paws, ribcage,
} from '../parts/wardrobe.mjs';
import { biped } from '../rig/biped.mjs';

const { frost, gold, ink, iron, night, paper, steel, white, wood } = palette;
const [crimson, linen, turquoise] = ['#b02f4f', '#e0d0a8', '#48f0d8'];

const chain = (d) => line(d, ink, 8) + line(d, iron, 4.5).replace('/>', ' stroke-dasharray="4 6"/>');
const wrappings = (d) => line(d, shade(linen, 0.5), 2);
const wispBody = (colour, inside = '') =>
  shape('M-20,-82H20Q30,-52 20,-32C12,-10 -24,4 -56,-16Q-26,-18 -26,-40Q-28,-62 -20,-82Z', colour, { depth: 7, inside });

export function Skeleton() {
  const rust = '#b4623a';
  const helm =
    shape('M-42,-14C-42,-44 -24,-54 -8,-54L0,-46 8,-55C30,-54 44,-40 44,-14Q0,-24 -42,-14Z', '#8a8496', {
      depth: 8,
      inside: fill(ellipse(-20, -34, 10, 7) + ellipse(26, -30, 7, 5), rust),
    }) + shape('M-46,-20Q0,-32 47,-20v9Q0,-22 -46,-10Z', '#8a8496', { depth: 2 });
  return biped({
    style: 'slash',
    size: 0.9,
    build: { tilt: 5 },
    head: skull(),
    face: emberEyes('#58f0f0', 6, 6),
    hat: place(0, -2, helm, { rotate: -7 }),
    torso: ribcage('#8a3050'),
    cloak: cloak('#6a2a4c', 'tattered'),
    arms: boneArms(),
    legs: boneLegs(),
    weapon: blade('M-7,-14L-8,-40 -2,-45 -8,-50 -8,-72 2,-86 8,-70 8,-62 3,-58 8,-54 7,-14Z', '#c0c0cc') + hilt(rust, 16),
    shield: roundShield(),
    sounds: { hurt: 'block', die: 'die_bones' },
  });
}

const bandagedArms = () => {
  const { upper, lower, hand } = arms({ sleeve: linen, hand: linen });
  return { upper: upper + wrappings('M-8,2l16,4M-8,12l15,-2'), lower: lower + wrappings('M-7,2l14,3M-7,10l15,-2'), hand };
};
const looseEnd = (on, x, y) => ({
  on,
  pivot: [x, y],
  role: 'trail',
  art: place(x, y, shape('M0,-5C-18,-8 -22,14 -44,10L-38,20C-16,22 -14,4 0,5Z', linen, { depth: 2 })),
});

export const Mummy = () =>
  biped({
    style: 'punch',
    size: 0.92,
    build: { tilt: 9, headY: 3 },
    rest: { near: [14, -62, 0], far: [56, -68, 0] },
    head:
      head(linen, {
        nose: 'none',
        blush: 0,
        bald: true,
        inside: wrappings('M-40,-24L40,-32M-42,-8L30,-40M-40,-20L44,-10M-40,24L44,16M-36,14L30,38M-10,38L42,24'),
      }) +
      inked('M-30,-2L43,-6V8L14,12 -26,18Z', night, 2) +
      inked('M16,-10L44,-2 43,12 12,2Z', linen, 2) +
      inked('M4,26l20,-3 -3,8 -14,2Z', night, 1.6),
    face: (mood) => emberEye(-4, 5, 10, 1, mood, turquoise),
    extras: [looseEnd('head', -38, -14), looseEnd('body', -22, -40)],
    torso: garment('ragged', linen, { sash: null, inside: wrappings('M-28,-66L28,-58M-28,-50L28,-68M-28,-46L28,-40M-30,-30L28,-46') }),
    arms: bandagedArms(),
    legs: paws(linen) + wrappings('M-10,4l20,4M-8,22l16,-3'),
    colour: turquoise,
    sounds: { hit: 'dark', skill: 'dark', hurt: 'growl', die: 'die_bones' },
  });

export function Pharaoh() {
  const lapis = '#3058b8';
  const stripes = line('M-70,-40H70M-70,-22H70M-70,-4H70M-70,14H70M-70,32H70M-70,50H70', lapis, 8);
  return biped({
    style: 'cast',
    size: 1.16,
    build: { headScale: 0.9, hover: 5 },
    rest: { near: [-46, -52, -24], far: [54, -56, 16] },
    head:
      shape('M-34,-50Q2,-66 38,-50L66,16 44,34 42,58H24V30H-20V60H-40L-42,36 -66,18Z', gold, { inside: stripes }) +
      head('#f8c850', { jaw: 'fine', nose: 'strong', blush: 0, bald: true }) +
      fill('M-24,2L-12,-2 8,4Q0,16 -12,10ZM42,0L20,4Q28,16 38,9Z', ink) +
      line('M-18,-8L6,-5M22,-5L38,-9M-8,14v9', lapis, 3.4) +
      line('M6,29h14', ink, 2.4),
    face: emberEyes(turquoise, 5, 6),
    hat:
      shape('M8,38H20L22,60 8,62Z', lapis, { depth: 2, inside: line('M6,46h16M6,54h16', gold, 2) }) +
      shape('M-42,-16C-44,-62 46,-62 44,-16Q0,-26 -42,-16Z', gold, { inside: line('M-24,-52v34M-6,-54v34M26,-52v34', lapis, 8) }) +
      shape('M6,-22C-4,-44 0,-66 12,-68C26,-64 24,-44 16,-22Z', '#38b890', { depth: 3 }) +
      fill(ellipse(12, -56, 3), '#e2503f'),
    extras: [looseEnd('body', -22, -40)],
    torso: garment('robe', linen, {
      trim: gold,
      sash: gold,
      clasp: turquoise,
      inside: wrappings('M-28,-66L28,-56M-28,-54L28,-66') + inked('M-4,-44H16L22,0H-10Z', lapis, 2),
    }),
    arms: bandagedArms(),
    weapon: shaft(-44, gold, 10, 4) + tube('M0,-44L-20,-22M0,-44L-12,-16', lapis, 3),
    offhand: tube('M0,40V-62C-6,-96 34,-98 28,-68', gold, 6) + line('M-3,-20h6M-3,-36h6M-3,-52h6', lapis, 5) + glow(14, -76, 30, turquoise),
    missile: bolt(turquoise),
    colour: turquoise,
    sounds: { hit: 'dark', skill: 'dark', die: 'die_magic' },
  });
}

export function LivingArmor() {
  const dull = '#98a4c4';
  return biped({
    style: 'slash',
    size: 0.95,
    build: { width: 1.15, headY: -5, headScale: 0.9 },
    rest: { near: [-48, -52, -14], far: [40, -46, 0] },
    head:
      glow(0, 42, 30, frost, 0.9) +
      shape('M-42,30C-52,-36 -22,-50 2,-62C28,-50 50,-34 46,0L52,16 40,32Q0,42 -42,30Z', dull, {
        depth: 8,
        inside: line('M14,-56V40', shade(dull, 0.5), 2.4) + fill('M-32,-20Q-26,-40 -8,-46v7Q-20,-34 -25,-18Z', white, 0.8),
      }) +
      inked('M-22,-8L14,-2 46,-8V8L20,12V30H9V12L-22,8Z', ink) +
      fill(dots([[-10, 20], [-2, 22], [-10, 27], [31, 21], [38, 19]], 1.8), ink),
    face: emberEyes(frost, 1, 8),
    extras: [{ on: 'head', role: 'flame', pivot: [0, -52], art: flame(0, -50, 0.9, '#58a8f8') }],
    torso: garment('short', dull, {
      trim: iron,
      sash: iron,
      clasp: frost,
      inside: breastplate(dull) + line('M-30,-32Q0,-24 30,-32', ink, 1.8),
    }),
    arms: arms({ sleeve: iron, forearm: dull, hand: dull, shoulder: pauldron(dull, iron) }),
    legs: greaves(dull, iron),
    weapon:
      shaft(-104, '#5a4060') +
      shape('M-5,-104L0,-136 5,-104ZM4,-98L22,-90 4,-84Z', steel, { depth: 2 }) +
      shape('M-3,-100Q-16,-100 -24,-114C-40,-98 -40,-82 -24,-66Q-16,-82 -3,-82Z', steel, { depth: 4 }),
    colour: frost,
    sounds: { hurt: 'block', die: 'break' },
  });
}

export function Flagellant() {
  const [sack, skin] = ['#8a6a58', '#d8b8a0'];
  return biped({
    style: 'smash',
    size: 0.92,
    build: { width: 0.85, tilt: 7, headY: 4 },
    rest: { near: [-48, -54, -34] },
    head:
      hood(sack) +
      head(skin, {
        jaw: 'fine',
        nose: 'strong',
        blush: 0,
        inside:
          fill(ellipse(-4, 8, 15, 13) + ellipse(29, 8, 12, 13), '#7a4868', 0.5) + line('M-16,22l8,10M36,22l-5,9', shade(skin, 0.5), 2),
      }),
    face: snarl({ mouth: 'sulk', width: 8, y: 6, sclera: white, slope: 3 }),
    hat:
      cowl(sack) +
      shape(
        each([[-34, -30], [-10, -42], [16, -44], [40, -34]], ([x, y]) => star(x, y, 15, 4, 3, x)),
        iron,
        { depth: 1, outline: 2 },
      ) +
      tube('M-48,-20Q0,-58 49,-26', iron, 4),
    torso: garment('ragged', skin, {
      sash: paper,
      clasp: null,
      inside: fill('M-34,-46h68v40h-68Z', sack) + line('M-18,-64l12,10M-12,-68l12,10', crimson, 2) + chain('M22,-76L-24,-48'),
    }),
    arms: arms({ sleeve: skin, cuff: iron, hand: skin }),
    legs: paws(skin, sack),
    weapon:
      shaft(-46, wood, 14, 6) +
      chain('M0,-48Q-10,-70 -26,-54') +
      shape(star(-32, -42, 19, 10, 7), steel, { depth: 2 }) +
      shape(ellipse(-32, -42, 11), iron, { depth: 3 }),
  });
}

const orsasEye = (x, y, scale) =>
  place(x, y, inked('M-18,0Q0,-17 18,0Q0,15 -18,0Z', white, 2) + fill(ellipse(0, -1, 6.5), '#f08020') + fill(ellipse(0, -1, 2, 5.5), ink), {
    scale,
  });
const blankMask = () =>
  shape('M-22,-4C-20,-32 38,-32 40,-4C40,20 28,38 12,40C-6,36 -22,20 -22,-4Z', white, { depth: 4 }) +
  fill(ellipse(-3, 5, 7, 8) + ellipse(27, 5, 6, 8), ink);
const cultHood = () =>
  shape('M-50,32C-54,-20 -26,-52 4,-64C34,-48 56,-14 50,30Q0,56 -50,32Z', crimson, { depth: 9 }) +
  inked('M-30,28C-34,-10 -12,-30 10,-38C34,-24 48,0 43,26Q8,48 -30,28Z', night, 3.5, gold);

function cultist(look) {
  return biped({
    style: 'cast',
    head: cultHood() + blankMask(),
    face: emberEyes('#ffb040', 5, 3.5),
    torso: garment('robe', crimson, { trim: gold, sash: night, inside: panel(night) }),
    arms: arms({ sleeve: crimson, cuff: gold, hand: '#d8c8d8', bell: true }),
    legs: boots(night, night),
    missile: fireball('#ff6a48'),
    colour: '#ff6a48',
    sounds: { hit: 'fire', skill: 'dark' },
    ...look,
  });
}

export const OrsaCultist = () =>
  cultist({
    size: 0.82,
    rest: { far: [54, -54, 6] },
    offhand: shape(roundRect(-5, -34, 12, 32, 3), paper, { depth: 3 }) + flame(1, -35, 0.6) + tube('M-11,-6H13', gold, 4),
  });

export const OrsaPriest = () =>
  cultist({
    size: 1.14,
    build: { headScale: 0.88, width: 1.12 },
    rest: { near: [-46, -60, 0], far: [54, -74, -14] },
    hat:
      shape('M-34,-22C-52,-60 -24,-92 6,-114C36,-92 60,-60 42,-22Q4,-34 -34,-22Z', crimson, {
        depth: 8,
        inside: line('M-34,-24C-52,-60 -24,-92 6,-114C36,-92 60,-60 42,-24Q4,-36 -34,-24', gold, 11),
      }) +
      glow(6, -64, 34, '#ffb040') +
      orsasEye(6, -64, 1.35),
    cloak: cloak('#6a2050', 'royal', line('M-72,-10Q-30,2 10,-6L44,-10', gold, 7)),
    arms: arms({ sleeve: crimson, cuff: gold, hand: '#d8c8d8', bell: true, shoulder: pauldron(gold) }),
    offhand:
      chain('M0,0V30') +
      fill(puff(16, 22, 10, 12, { lobes: 6 }), '#e8c8f0', 0.7) +
      glow(0, 42, 32, '#ff6a48') +
      shape(ellipse(0, 42, 14), gold, {
        depth: 4,
        inside: line('M-14,42h28', ink, 2) + fill(dots([[-6, 36], [0, 34], [6, 36]], 2), '#c02818'),
      }),
    skill: ['invocation', 'summon'],
  });

export function Specter() {
  const pallor = '#98e0a8';
  return biped({
    style: 'twin',
    size: 0.86,
    build: { hover: 16, tilt: 6, headY: 6 },
    rest: { near: [-48, -66, 0], far: [52, -70, 0] },
    head:
      glow(0, 10, 84, pallor, 0.5) +
      shape(
        'M-40,0C-42,-20 -44,-34 -66,-44Q-46,-50 -36,-46Q-40,-60 -50,-68C0,-66 44,-44 43,-2C43,24 30,46 10,46C-16,44 -40,26 -40,0Z',
        pallor,
        { depth: 7 },
      ) +
      fill('M-18,-10L8,0Q6,16 -6,15Q-18,10 -18,-10ZM20,0L39,-10Q41,12 30,14Q21,12 20,0Z', '#1f3848') +
      inked('M4,24l5,3 4,-5 5,5 5,-3Q24,42 13,42Q3,40 4,24Z', '#1f3848', 1.6),
    face: emberEyes('#f0ff90', 4, 5),
    torso: wispBody(pallor, line('M-12,-62q8,4 14,0M8,-62q6,4 12,0M-12,-52q8,4 14,0M8,-52q6,4 12,0', shade(pallor, 0.5), 2)),
    arms: arms({ sleeve: pallor, cuff: iron, hand: pallor }),
    // The chains it broke hang long enough to read in its silhouette.
    weapon: chain('M4,8q8,22 -6,44') + shape('M-12,42l6,-4 4,8 -6,3Z', iron, { depth: 1, outline: 2 }),
    offhand: chain('M-6,8q-8,22 6,46') + shape('M2,44l6,-2 1,9 -6,1Z', iron, { depth: 1, outline: 2 }),
    colour: pallor,
    sounds: { swing: 'whoosh', hit: 'dark', skill: 'dark', hurt: 'screech', die: 'die_magic' },
  });
}

export function GhostMaid() {
  const [lilac, dress] = ['#d8c8f4', '#7868b0'];
  const candle = (x, y) => shape(roundRect(x - 3, y - 14, 6, 14, 2), white, { depth: 1, outline: 2 }) + flame(x, y - 14, 0.36, '#b898ff');
  return biped({
    style: 'slash',
    size: 0.88,
    build: { hover: 14, width: 0.92, tilt: -5 },
    rest: { near: [-48, -54, -22], far: [34, -48, 0] },
    head: glow(0, 20, 86, lilac, 0.5) + shape(ellipse(-44, -22, 17), '#9880d0', { depth: 4 }) + head(lilac, { jaw: 'fine', blush: 0.15 }),
    face: face({ iris: '#f0e8ff', sclera: '#584888', slope: 4, lashes: true, brows: dress, mouth: 'frown' }),
    hat: shape(puff(2, -46, 40, 13, { lobes: 13 }), white, { depth: 3 }) + place(0, 3, hairCap('#9880d0', 'blunt'), { scale: 0.97 }),
    torso: shape(
      'M-18,-82H18Q22,-62 17,-50Q40,-36 36,-20L24,-24 16,-10 4,-20 -12,-4 -20,-16 -54,-8Q-34,-30 -17,-50Q-22,-62 -18,-82Z',
      dress,
      {
        depth: 7,
        inside:
          shape('M-6,-72H14V-50Q30,-40 24,-26Q4,-18 -14,-26Q-18,-40 -6,-50Z', white, { depth: 3, outline: 2 }) +
          line('M-20,-49H20', white, 4),
      },
    ),
    arms: arms({ sleeve: dress, cuff: white, hand: lilac, shoulder: shape(ellipse(0, 0, 11, 10), dress, { depth: 3 }) }),
    weapon: tube('M0,10V-42M-15,-36Q-15,-22 0,-22Q15,-22 15,-36', steel, 3.5) + candle(-15, -36) + candle(15, -36) + candle(0, -44),
    colour: '#b898ff',
    sounds: { hit: 'hit_magic', skill: 'dark', die: 'die_magic' },
  });
}
