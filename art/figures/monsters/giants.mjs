// Golems, trolls and other things with large fists.

import {
  blob, dots, ellipse, fill, glow, inked, line, palette, place, puff, roundRect, seeded, shade, shape, star, symmetric, tint,
  tube,
} from '../../kit/index.mjs';
import { seam } from '../parts/anatomy.mjs';
import { orb, shaft } from '../parts/armoury.mjs';
import { bigNose, elfEar, emberEyes, head, snarl } from '../parts/faces.mjs';
import { arms, baldric, boots, fist, furCollar, garment, muscles, paws } from '../parts/wardrobe.mjs';
import { biped } from '../rig/biped.mjs';

const { bone, frost, gold, ink, iron, leather, night, steel, stone, white, wood } = palette;
const moss = '#79a844';

/** Head sunk between the shoulders, and arms that hang to the ground. */
const hulking = { width: 1.6, armScale: 1.35, headScale: 0.8, headX: 8, headY: 2 };
const knuckles = { near: [-43, -46, 0], far: [42, -46, 0] };

function golem({ rock, light, crown = '', shoulder, chest, ...look }) {
  const facet = (d) => fill(d, tint(rock, 0.35));
  const crack = (d) => line(d, shade(rock, 0.7), 1.8);
  return biped({
    style: 'punch',
    build: hulking,
    rest: knuckles,
    head:
      crown +
      shape('M-42,-18L-22,-42H26L46,-18 42,22 24,38H-20L-40,22Z', rock, {
        depth: 9,
        inside: facet('M-42,-18L-22,-42H8L-8,-18Z') + crack('M14,-42l-5,12 7,8M-4,26l8,4 8,-5 8,4'),
      }) +
      fill('M-22,-10L12,-2 42,-10 38,12 18,13 12,8 4,13 -18,12Z', ink),
    face: emberEyes(light, 3, 8),
    torso:
      shape('M-28,-84L-10,-98H16L30,-82 26,-48 14,-24H-14L-26,-48Z', rock, {
        depth: 7,
        inside: facet('M-28,-84L-10,-98 -6,-66 -26,-56Z') + crack('M-26,-48l16,4 4,10M26,-50l-12,4'),
      }) + chest,
    arms: {
      upper:
        shape('M-8,0H8L7,20H-7Z', shade(rock, 0.2), { depth: 3 }) +
        shape('M-14,-4L-6,-13 9,-12 15,-2 10,9 -10,9Z', rock, { depth: 4, outline: 2 }) +
        shoulder,
      lower: shape('M-8,-2L0,-5 8,-2 11,14H-11Z', rock, { depth: 4, outline: 2 }),
      hand: shape('M-13,-7L12,-8 15,5 9,13H-9L-15,5Z', rock, { depth: 4, outline: 2, inside: crack('M-5,4v10M4,4v10') }),
    },
    legs: shape('M-10,-4H10L12,16 18,35H-14L-12,16Z', shade(rock, 0.12), { depth: 5, inside: crack('M-12,16h24') }),
    colour: light,
    sounds: { skill: 'earth', hurt: 'block', die: 'break' },
    ...look,
  });
}

/** Rounded boulders rather than cut blocks, fists larger than its head, and a glowing seam where the stones meet. */
export function RockGolem() {
  const [rock, ember, fern] = ['#b09a7c', '#ffb23a', '#5f9a3c'];
  const boulder = (x, y, rx, ry, seed, inside = '', colour = rock) =>
    shape(blob(x, y, rx, ry, { corners: 8, jitter: 0.1, random: seeded(seed) }), colour, { depth: 8, inside });
  const crack = (d) => line(d, shade(rock, 0.6), 2);
  const vein = (d) => line(d, ember, 6, 0.35) + line(d, tint(ember, 0.6), 2.2);
  const mossPad = (x, y, rx, ry, seed) => shape(puff(x, y, rx, ry, { lobes: 8, random: seeded(seed) }), moss, { depth: 3, outline: 2.2 });
  const sprout = (x, y) =>
    line(`M${x},${y}q-2,-12 3,-22`, fern, 3) + shape(`M${x + 3},${y - 22}q-14,-4 -16,-14q12,-2 16,14Z`, fern, { depth: 2, outline: 2 }) +
    shape(`M${x + 3},${y - 20}q12,-8 16,-4q-6,10 -16,4Z`, fern, { depth: 2, outline: 2 });
  return golem({
    rock,
    light: ember,
    size: 1.12,
    head:
      boulder(2, -2, 42, 36, 3, crack('M-30,-20l10,8 -2,10M28,18l-8,6'), tint(rock, 0.2)) +
      fill('M-26,-12Q6,-2 40,-12 38,10 20,12 12,7 4,12 -20,10Z', ink) +
      mossPad(-2, -34, 34, 12, 5) + sprout(4, -40),
    face: emberEyes(ember, 0, 8),
    torso:
      boulder(0, -38, 24, 17, 11, crack('M-16,-44l8,6'), shade(rock, 0.18)) +
      boulder(2, -78, 38, 28, 7, crack('M-28,-86l12,6 2,10M24,-66l-10,6'), tint(rock, 0.12)) +
      vein('M-20,-54Q0,-48 22,-54') + vein('M4,-100l-6,12 7,10 -5,12') +
      glow(2, -78, 18, ember, 0.5),
    arms: {
      upper: boulder(0, 10, 12, 15, 19) + mossPad(0, -6, 15, 8, 17),
      lower: boulder(0, 8, 12, 12, 23),
      // The fists are its weapon and its silhouette: each is wider than its head is tall.
      hand: boulder(0, 8, 24, 20, 29, crack('M-10,0v12M0,-2v14M10,0v12') + vein('M-18,14Q0,22 18,14')),
    },
    legs: boulder(0, 18, 15, 19, 31, crack('M-10,20h14')),
  });
}

export function CrystalGolem() {
  const quartz = '#e898c0';
  const spike = (x, y, rotate, scale) =>
    place(x, y, shape('M-9,0L-11,-26 0,-42 11,-26 9,0Z', tint(quartz, 0.45), { depth: 6, outline: 2.4 / scale }), { rotate, scale });
  return golem({
    rock: quartz,
    light: '#90f8ff',
    size: 1.2,
    crown: spike(-26, -28, -32, 0.9) + spike(28, -30, 26, 0.8) + spike(0, -34, -4, 1.2),
    shoulder: spike(-6, -6, -50, 0.5) + spike(2, -8, -12, 0.62),
    chest: glow(4, -50, 22, '#90f8ff', 0.9, 30) + shape(star(4, -50, 13, 7), '#c8ffff', { depth: 2, outline: 2 }),
    sounds: { hit: 'hit_magic', skill: 'ice', hurt: 'block', die: 'break' },
  });
}

export function IronColossus() {
  const [plate, fire] = ['#747c9c', '#ff9a3a'];
  const limb = arms({
    sleeve: night,
    forearm: plate,
    cuff: '#e8b030',
    hand: plate,
    bell: true,
    shoulder: shape(roundRect(-14, -12, 28, 21, 7), plate, {
      depth: 4,
      outline: 2,
      inside: fill(dots([[-8, 4], [0, 4], [8, 4]], 1.3), ink),
    }),
  });
  return biped({
    style: 'punch',
    size: 1.22,
    build: { ...hulking, headScale: 0.66, headY: -8 },
    rest: { near: [-46, -52, 0], far: [44, -48, 0] },
    head:
      shape('M-40,36V-12C-40,-56 44,-56 44,-12V36Z', plate, { depth: 9 }) +
      inked(roundRect(-22, -10, 64, 24, 8), ink) +
      shape('M-30,22H48V44H-30Z', steel, { depth: 3, inside: line('M-14,22v22M2,22v22M18,22v22M34,22v22', ink, 3) }),
    face: emberEyes(fire, 1, 9),
    extras: [
      { art: shape('M-46,-80V-132h-4v-12h26v12h-4V-80Z', night, { depth: 4 }) },
      { pivot: [-38, -146], role: 'flame', art: shape(puff(-44, -160, 16, 11, { lobes: 7 }), '#a8a0b8', { depth: 4 }) },
    ],
    torso:
      shape('M-28,-94H28Q32,-56 20,-24H-20Q-32,-56 -28,-94Z', plate, {
        depth: 7,
        inside:
          fill(dots([[-22, -84], [-22, -70], [-20, -56], [24, -70]], 1.5), ink) +
          inked('M-30,-36h60v14h-60Z', '#e8b030', 2) +
          line('M-16,-36l-6,14M-4,-36l-6,14M8,-36l-6,14M20,-36l-6,14', ink, 4),
      }) +
      inked(roundRect(-11, -76, 30, 34, 7), fire) +
      glow(4, -56, 24, '#fff080', 0.9) +
      line('M-3,-76v34M4,-76v34M11,-76v34', ink, 2.6),
    arms: {
      ...limb,
      hand: tube('M0,-2V6C14,8 12,24 0,24Q-9,24 -10,15', steel, 4) + shape(ellipse(0, -1, 6), iron, { depth: 2, outline: 2 }),
    },
    farArm: { ...limb, hand: fist(plate, 12) },
    legs: shape('M-9,-4H9V16H-9Z', night, { depth: 3 }) + shape('M-14,12H13L15,24 23,28V35H-16Z', plate, { depth: 4 }),
    colour: fire,
    sounds: { skill: 'explosion', hurt: 'mech', die: 'explosion' },
  });
}

export function Yeti() {
  const [fur, hide] = ['#f0f4fc', '#68a0e0'];
  return biped({
    style: 'punch',
    size: 0.98,
    build: { ...hulking, headScale: 0.95, headY: 14, width: 1.5 },
    rest: knuckles,
    head:
      shape(
        'M-44,26L-54,14 -46,6 -54,-10 -42,-14 -44,-34 -28,-34 -20,-56 -6,-46 6,-64 16,-46 34,-50 36,-30 50,-20 46,-6 54,12 44,20 42,40 26,38 14,52 0,42 -16,50 -24,36 -40,40Z',
        fur,
        { depth: 7 },
      ) +
      shape('M-22,-4C-20,-22 2,-16 12,-10C22,-18 42,-20 42,-2C48,22 34,40 12,40C-12,40 -28,22 -22,-4Z', hide, { depth: 4 }) +
      fill(dots([[10, 14], [17, 14]], 2), ink),
    face: snarl({ mouth: 'tusks', width: 8, y: 0, brows: 5 }),
    torso: shape(puff(0, -56, 28, 34, { lobes: 12 }), fur, { depth: 7, inside: fill(ellipse(4, -44, 13, 16), tint(hide, 0.5)) }),
    arms: {
      upper: shape(puff(0, 6, 11, 16, { lobes: 8 }), fur, { depth: 3, outline: 2 }),
      lower: shape('M-8,-2Q0,-8 8,-2L13,15 6,11 1,17 -5,11 -13,15Z', fur, { depth: 3, outline: 2 }),
      hand: fist(hide, 10),
    },
    legs: paws(hide, fur),
    colour: frost,
    sounds: { hurt: 'growl', die: 'die_beast' },
  });
}

const brute = (look) =>
  biped({
    style: 'smash',
    size: 1.16,
    build: { width: 1.55, armScale: 1.25, headScale: 0.9, headX: 6, headY: 6 },
    rest: { near: [-46, -52, -14] },
    ...look,
    sounds: { skill: 'earth', hurt: 'growl', die: 'die_beast', ...look.sounds },
  });

export function Minotaur() {
  const hide = '#a85038';
  const horn = () =>
    shape('M26,-32C52,-30 66,-44 62,-76C92,-46 78,-6 34,-10Z', bone, {
      depth: 5,
      inside: line('M46,-34l4,24M58,-42l14,14', shade(bone, 0.5), 2),
    });
  return brute({
    head:
      place(2, 0, symmetric(horn)) +
      shape('M-34,0L-62,4Q-52,20 -32,16Z', hide, { depth: 3 }) +
      head(hide, { jaw: 'square', nose: 'none', blush: 0, bald: true }) +
      shape('M-22,-36L-14,-54 -2,-44 8,-58 16,-44 28,-50 26,-30 12,-20 2,-28 -8,-20Z', night, { depth: 3 }) +
      shape(ellipse(18, 27, 30, 18), '#e0a088', { depth: 4 }) +
      fill(ellipse(8, 23, 4, 5) + ellipse(31, 23, 3.5, 5), ink) +
      line('M10,28C2,52 38,52 30,28', ink, 8) +
      line('M10,28C2,52 38,52 30,28', gold, 4),
    face: snarl({ mouth: 'none', width: 8, y: -3, brows: 6 }),
    torso: garment('short', hide, { inside: muscles(hide, night) + baldric() }),
    arms: arms({ sleeve: hide, cuff: gold, hand: hide }),
    legs: shape('M-12,-4H12L8,18 13,35H-11L-9,18Z', shade(hide, 0.2), { depth: 4, inside: inked('M-14,26h30v12h-30Z', night, 2) }),
    weapon:
      shaft(-58, wood, 22, 7) +
      shape('M-24,-84L-12,-92 20,-90 26,-76 23,-56 -20,-54 -27,-66Z', stone, { depth: 7, inside: line('M-10,-94v42M9,-94v42', iron, 5) }),
  });
}

export function BogTroll() {
  const hide = '#6c9858';
  const reed = (x, top) =>
    tube(`M-30,-70Q${x},-100 ${x},${top}`, moss, 2) + shape(roundRect(x - 4, top - 18, 8, 22, 4), leather, { depth: 2 });
  return brute({
    build: { ...hulking, headScale: 0.92, headX: 14, headY: 16, armScale: 1.3 },
    head:
      shape('M36,-6Q62,-8 66,20Q46,18 38,12Z', hide, { depth: 3 }) +
      head(hide, {
        jaw: 'chubby',
        nose: 'none',
        blush: 0,
        bald: true,
        inside: inked(dots([[-20, -14], [-26, 18], [22, -26]], 3.4), tint(hide), 1.4),
      }) +
      shape('M-32,-8Q-64,-12 -70,22Q-44,20 -32,12Z', hide, { depth: 3 }),
    face: snarl({ mouth: 'tusks', width: 7.5, y: -3, brows: 5 }),
    hat:
      shape('M8,-2C26,-4 38,22 30,36C18,44 4,30 8,-2Z', '#a8a860', { depth: 4 }) +
      shape('M-36,-20C-34,-52 30,-52 36,-26L24,-30 18,-20 8,-30 -4,-20 -12,-30 -26,-14Z', '#3f6a48', { depth: 3 }),
    extras: [
      { pivot: [-24, -80], role: 'trail', art: reed(-44, -136) + reed(-28, -152) + reed(-12, -140) },
      { art: shape(puff(-10, -88, 38, 24), '#3f6a48') },
    ],
    torso: garment('round', hide, {
      sash: null,
      inside: fill(ellipse(6, -50, 19, 17), '#b8c088') + shape('M-36,-38Q0,-28 36,-38v30h-72Z', leather),
    }),
    arms: arms({ sleeve: hide, hand: hide }),
    legs: paws(hide),
    rest: { near: [-42, -46, -12], far: [34, -40, 0] },
    weapon:
      shape('M-5,16L-12,-40 -24,-52 -20,-58 -13,-54 -15,-80Q0,-88 15,-80L6,16Z', wood, {
        inside: line('M-4,-70v30M5,-56v36', shade(wood, 0.6), 1.8),
      }) + inked(ellipse(0, -81, 14, 5), '#d8b078', 2),
  });
}

export function FrostGiant() {
  const [hide, pelt, ice] = ['#6c9cd8', '#8a6048', '#d0f0ff'];
  return brute({
    size: 1.2,
    head:
      shape('M-30,-30L-36,-62 -16,-44 -8,-72 6,-46 22,-68 26,-42 42,-54 38,-24Z', ice, { depth: 4 }) +
      head(hide, { jaw: 'square', nose: 'none', blush: 0, bald: true }) +
      place(6, 2, elfEar(hide), { scale: 0.85 }),
    face: (mood) =>
      snarl({ mouth: 'none', width: 8, y: 2, sclera: white, iris: '#2858c0' })(mood) + line('M-18,-12L8,-4M20,-4L40,-12', ice, 7),
    hat:
      shape('M-34,10Q-10,26 14,20Q32,24 44,12L44,48 34,38 28,66 18,46 8,78 -2,46 -14,64 -20,38 -32,48Z', ice, { depth: 5 }) +
      inked('M2,29h24l-4,8h-16Z', night, 2) +
      bigNose(hide),
    torso: garment('ragged', pelt, { clasp: bone, inside: fill('M-4,-84H34V-48Z', hide) }) + furCollar(tint(pelt, 0.25)),
    arms: arms({ sleeve: hide, cuff: pelt, hand: hide }),
    legs: boots(hide, pelt, white),
    weapon:
      glow(0, -60, 36, frost) +
      shape('M-4,16L-7,-26 -20,-50 -14,-56 -20,-80 -2,-100 16,-84 13,-66 21,-56 7,-26 4,16Z', '#a8e0f8', {
        depth: 7,
        inside: line('M-2,-96L-6,-60 0,-28', white, 2.4),
      }),
    colour: frost,
    sounds: { skill: 'ice' },
  });
}

export function StormDjinn() {
  const [hide, cloud, spark] = ['#5c58c0', '#c0cce8', '#fff070'];
  const whirlwind =
    shape('M-34,-48H36Q34,-26 14,-16Q16,-4 -4,6Q2,-8 -14,-16Q-34,-28 -34,-48Z', cloud, {
      depth: 7,
      inside: line('M-32,-36Q0,-24 34,-38M-20,-22Q0,-14 20,-24', shade(cloud, 0.5), 2.2),
    }) + line('M-44,-30q10,12 34,12M44,-26q-6,10 -20,14', white, 2.6, 0.8);
  return biped({
    style: 'punch',
    size: 1.14,
    build: { width: 1.4, armScale: 1.25, headScale: 0.86, hover: 12 },
    rest: { near: [-48, -60, 0], far: [48, -62, 0] },
    head: head(hide, { jaw: 'square', nose: 'strong', blush: 0, bald: true }) + elfEar(hide) + line(ellipse(-42, 26, 7), gold, 3.4),
    face: (mood) =>
      emberEyes(spark, 4, 9)(mood) +
      line('M-16,-10L8,-2M20,-2L39,-10', white, 5) +
      inked('M0,26q12,4 26,-2q-4,10 -13,10t-13,-8Z', white, 2),
    hat: shape('M6,38H22Q26,56 10,62Q16,50 6,38Z', white, { depth: 2 }) + shape(roundRect(-11, -52, 24, 13, 4), gold, { depth: 2 }),
    extras: [
      {
        on: 'head',
        role: 'flame',
        pivot: [0, -48],
        art: glow(-6, -78, 44, spark) + shape('M-8,-48L-20,-72 -6,-72 -26,-108 16,-80 2,-78 12,-48Z', spark, { depth: 3 }),
      },
      { role: 'sway', pivot: [0, -46], art: whirlwind },
    ],
    torso:
      shape('M-24,-84H24Q28,-60 18,-44H-18Q-28,-60 -24,-84Z', hide, { inside: line('M-14,-62q10,6 19,0q8,5 16,0', shade(hide, 0.6), 2) }) +
      tube('M-20,-46Q0,-40 20,-46', '#e2503f', 8) +
      orb(4, -43, 5, spark),
    arms: arms({ sleeve: hide, cuff: gold, hand: hide }),
    colour: spark,
    sounds: { swing: 'wind', hit: 'lightning', skill: 'lightning', die: 'die_magic' },
  });
}
