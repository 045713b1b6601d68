// The heroes of the Raven's Eye: crimson, charcoal and feathers.

import {
  dots, ellipse, fill, glow, inked, line, palette, place, roundRect, shade, shape, star, symmetric, tint, tube,
} from '../../kit/index.mjs';
import { arrow, axe, bolt, dagger, notes, roundShield, sword } from '../parts/armoury.mjs';
import { beard, cowl, elfEar, emberEye, emberEyes, face, hairCap, head, hood, longHair, skins, skull } from '../parts/faces.mjs';
import { arms, baldric, boneLegs, boots, cloak, garment, greaves, muscles, neckerchief, panel, pauldron } from '../parts/wardrobe.mjs';
import { biped } from '../rig/biped.mjs';

const { bone, gold, ink, iron, leather, paper, steel, white, wood } = palette;
const crimson = '#c8304a';
const charcoal = '#423a60';

export function Enoch() {
  const blood = '#ff4060';
  const collar = () =>
    shape('M0,-72L30,-72Q56,-92 76,-142Q58,-132 50,-140Q40,-124 20,-130Z', charcoal, {
      depth: 3,
      inside: fill('M10,-78H28Q50,-96 66,-130L20,-120Z', crimson),
    });
  const goblet =
    glow(4, -36, 30, blood, 0.7) +
    shape('M-11,-36H19Q18,-18 7,-15V-4L14,2H-6L1,-4V-15Q-10,-18 -11,-36Z', gold, { depth: 3 }) +
    inked(ellipse(4, -36, 15, 4), blood, 2) +
    fill('M4,-58q-8,12 0,14q8,-2 0,-14Z', blood);
  return biped({
    style: 'cast',
    rest: { far: [52, -56, 4] },
    head: head('#e0d8ec', { jaw: 'fine', nose: 'strong', blush: 0 }),
    face: face({ iris: '#e02040', slope: 4, height: 8, slit: true, mouth: 'fangs' }),
    hat:
      shape('M-30,-40L-62,-46 -50,-28 -64,-18 -44,-8Z', white, { depth: 3 }) +
      hairCap('#f4f0fa', 'slick') +
      place(0, 4, elfEar('#e0d8ec'), { scale: 0.88 }),
    extras: [{ art: symmetric(collar) }],
    torso:
      garment('coat', charcoal, { trim: gold, inside: panel(crimson) }) +
      shape('M-4,-78H16L12,-62 6,-56 0,-62Z', white, { depth: 2 }) +
      inked(ellipse(6, -72, 3.5), blood, 1.5),
    cloak: cloak('#8a2040', 'tattered'),
    arms: arms({ sleeve: charcoal, cuff: white, hand: '#e0d8ec' }),
    legs: boots(charcoal, '#2f2844'),
    offhand: goblet,
    missile: bolt(blood),
    colour: blood,
    sounds: { skill: 'dark', die: 'die_magic' },
  });
}

export function Ansel() {
  const [wolf, hair, woad] = ['#8890b0', '#e8b050', '#3878d8'];
  const pelt =
    shape('M14,-48L32,-80 40,-38Z', wolf, { depth: 3 }) +
    inked('M30,-22l4,12 5,-12ZM48,-24l4,11 4,-12ZM-8,-20l4,10 5,-11Z', white, 1.6) +
    shape('M-56,36L-50,22 -60,14 -52,2C-58,-40 -24,-60 4,-58Q30,-56 40,-44L64,-38Q68,-24 58,-21Q10,-24 -28,-14L-32,30 -42,26Z', wolf, {
      depth: 6,
    }) +
    shape('M-34,-42L-28,-84 -4,-54Z', wolf, { depth: 3, inside: fill('M-27,-48L-25,-70 -13,-54Z', '#d898a0') }) +
    inked(ellipse(61, -35, 6, 5), ink) +
    line('M6,-42l18,5', ink, 3.6);
  return biped({
    style: 'smash',
    build: { width: 1.32, armScale: 1.12, headY: 4 },
    rest: { near: [-50, -50, -34] },
    head: head(skins.peach, { jaw: 'square', nose: 'strong', blush: 0, inside: fill('M-44,0H46V17H-44Z', woad, 0.75) }),
    face: face({ iris: '#90d8ff', slope: 6, height: 8, brows: hair, browWidth: 5, mouth: 'none' }),
    hat:
      beard(hair, 'C48,32 36,46 22,48L20,66 10,74 2,64 0,48C-26,46 -44,28 -40,2Z') +
      fill('M7,31h15v3h-15Z', white) +
      shape(roundRect(0, 50, 22, 8, 3), iron, { depth: 2 }) +
      pelt,
    torso: garment('short', skins.peach, {
      trim: wolf,
      clasp: iron,
      inside: muscles(skins.peach, '#8a3040') + line('M-20,-66l12,14M-14,-70l12,14', '#c86860', 2),
    }),
    cloak: cloak(wolf, 'tattered'),
    arms: arms({ sleeve: skins.peach, forearm: leather, cuff: wolf, hand: skins.peach }),
    legs: boots('#8a3040', leather, wolf),
    weapon: axe({ double: true }),
    colour: '#ff7060',
    sounds: { hit: 'hit_slash', skill: 'hit_slash' },
  });
}

export function Gladious() {
  const bronze = '#f0b452';
  const crest = shape('M-46,-24L-68,-30C-66,-104 48,-112 54,-56L30,-44Z', crimson, {
    depth: 7,
    inside: line('M-40,-40L-58,-56M-28,-50L-40,-78M-10,-54L-14,-90M8,-54L14,-88M22,-50L38,-74', shade(crimson, 0.5), 2),
  });
  const helm = shape(
    'M-46,10C-52,-34 -26,-54 2,-54C30,-54 50,-36 47,-8L46,34 34,38 35,20 44,-3 19,-4 17,18H11L9,-4 -17,-4Q-18,18 0,22L2,42Q-32,40 -54,30Z',
    bronze,
    {
      depth: 5,
      inside:
        fill('M-34,-24Q-28,-42 -8,-46v6Q-22,-36 -27,-22Z', white, 0.8) +
        line('M-44,-12Q4,-22 48,-14', shade(bronze, 0.5), 2.4) +
        fill(dots([[-32, 8], [-28, 24]], 2.2), ink),
    },
  );
  return biped({
    style: 'slash',
    build: { width: 1.2, headY: 2 },
    head: head(skins.dark, { jaw: 'square', nose: 'none', blush: 0 }),
    face: face({ iris: '#d8a030', slope: 5, height: 8, mouth: 'firm' }),
    hat: crest + tube('M-44,-28C-34,-58 14,-64 32,-46', bronze, 6) + helm,
    torso: garment('short', skins.dark, { trim: gold, sash: bronze, inside: muscles(skins.dark, crimson) + baldric() }),
    arms: arms({
      sleeve: bronze,
      cuff: leather,
      hand: skins.dark,
      shoulder: place(0, 8, pauldron(bronze), { scale: 0.9 }) + pauldron(bronze, crimson),
    }),
    farArm: arms({ sleeve: skins.dark, hand: skins.dark }),
    legs: greaves(bronze, skins.dark),
    weapon: sword({ length: 78, width: 11, guard: bronze }),
    shield: roundShield(crimson, bronze, shape(star(3, 0, 12, 6, 8), bronze, { depth: 2 })),
    sounds: { skill: 'warcry' },
  });
}

export function Nyssa() {
  const [snake, venom] = ['#3f9a68', '#b8f048'];
  const cobra = shape('M-22,46C-84,20 -84,-52 -20,-64H26C86,-52 84,20 28,46Z', snake, {
    depth: 7,
    inside: fill(ellipse(2, -6, 58, 46), '#e8d878') + line('M-60,-26h124M-62,-10h128M-60,6h124M-52,22h108', shade('#e8d878', 0.45), 2),
  });
  const snakeHead =
    inked('M-8,-34l4,18 6,-16ZM22,-32l5,16 4,-18Z', white, 1.8) +
    shape('M-30,-50C-28,-80 40,-82 44,-50Q36,-30 12,-26Q-20,-30 -30,-50Z', snake, { depth: 5 }) +
    inked('M-14,-56L4,-48Q-10,-42 -14,-56ZM36,-56L22,-48Q34,-42 36,-56Z', venom, 1.8);
  const fang = () =>
    shape('M-6,-10C-12,-32 -4,-50 12,-60Q2,-38 7,-10Z', bone, { depth: 3, inside: fill('M-14,-36q10,6 30,-4v-24h-30Z', venom) }) +
    tube('M0,-8V10', snake, 6) +
    tube('M-8,-10H9', gold, 3) +
    glow(6, -46, 20, venom, 0.6);
  return biped({
    style: 'twin',
    build: { width: 0.88, tilt: -3 },
    head: cobra + head(skins.tan, { jaw: 'fine' }),
    face: face({
      iris: '#88c820',
      slope: 4,
      lashes: true,
      slit: true,
      browWidth: 2.4,
      mouth: 'none',
      marks: fill('M-16,0Q-4,-8 8,2ZM20,2Q30,-8 38,0Z', '#8a48c0'),
    }),
    hat:
      shape('M-28,20Q10,24 42,19Q38,44 12,54Q-18,44 -28,20Z', '#68c890', { depth: 4, inside: line('M-28,22Q10,26 42,21', gold, 4) }) +
      hairCap('#33284a', 'blunt') +
      snakeHead,
    torso: garment('robe', '#5a3080', { trim: gold, sash: gold, clasp: venom, inside: panel(snake) }),
    arms: arms({ sleeve: skins.tan, cuff: gold, hand: skins.tan }),
    legs: boots(),
    weapon: fang(),
    offhand: fang(),
    colour: venom,
    skill: ['invocation', 'poison'],
    sounds: { hit: 'poison' },
  });
}

export function Corvin() {
  const feathers = '#3c3c6c';
  const hat =
    shape('M-30,-28L-36,-86Q2,-98 38,-86L32,-28Z', charcoal, { depth: 8, inside: inked('M-40,-48Q0,-42 40,-48v22h-80Z', crimson, 2) }) +
    shape(roundRect(4, -47, 15, 16, 2), gold, { depth: 2 }) +
    shape('M-62,-18Q-40,-36 2,-32Q44,-36 62,-24Q40,-12 2,-16Q-36,-10 -62,-18Z', charcoal, { depth: 4 });
  const crossbow =
    shape('M-5,24L8,26 5,-62H-5Z', wood, { depth: 3 }) +
    line('M-32,-42L0,-16 32,-42', paper, 1.8) +
    tube('M-33,-42Q0,-70 33,-42', steel, 4) +
    shape('M-5,-62L0,-78 5,-62Z', steel, { depth: 1 });
  return biped({
    style: 'gun',
    rest: { near: [-4, -42, 88] },
    head:
      head(charcoal, { nose: 'none', blush: 0 }) +
      shape('M-22,-14H42L44,22Q10,40 -14,26Q-26,10 -22,-14Z', bone, { depth: 4 }) +
      shape(ellipse(31, 2, 10, 11), gold, { depth: 2 }) +
      shape('M10,8C40,0 70,14 86,40Q46,28 8,32Z', bone, { depth: 5, inside: line('M12,23Q50,20 82,37', shade(bone, 0.6), 2) }) +
      shape(ellipse(-3, 4, 14), gold, { depth: 3 }) +
      inked(ellipse(-2, 4, 9.5), '#5a1830', 2),
    face: (mood) => emberEye(-2, 3, 7, 1, mood, '#ff5060') + emberEye(32, -1, 4, -1, mood, '#ff5060'),
    hat,
    extras: [
      {
        on: 'head',
        pivot: [-30, -40],
        role: 'sway',
        art: shape('M-28,-38Q-66,-50 -68,-94Q-36,-78 -28,-38Z', feathers, {
          depth: 4,
          inside: line('M-30,-40L-62,-86', tint(feathers), 1.6),
        }),
      },
    ],
    torso:
      garment('coat', '#6a4a48', { inside: baldric() }) +
      shape('M-26,-84H26L36,-62 22,-66 16,-56 4,-66 -8,-56 -16,-66 -36,-58Z', feathers, { depth: 4 }),
    cloak: cloak(feathers, 'tattered', line('M-52,-44q4,10 12,4M-42,-58q4,10 12,4M-46,-30q4,10 12,4', tint(feathers, 0.3), 2)),
    arms: arms({ sleeve: '#6a4a48', forearm: charcoal, hand: leather }),
    legs: boots(charcoal),
    weapon: crossbow,
    missile: arrow(feathers),
    colour: '#ff7080',
    sounds: { swing: 'bow', skill: 'debuff' },
  });
}

export function Wren() {
  const dusk = '#474a7e';
  return biped({
    style: 'twin',
    size: 0.96,
    build: { width: 0.9, tilt: 5 },
    head: hood(dusk) + head(skins.peach, { jaw: 'fine', nose: 'none' }),
    face: face({ iris: '#e6a020', slope: 5, lashes: true, brows: '#8a80a8', mouth: 'none' }),
    hat:
      shape('M-34,18Q0,26 16,19L43,20Q38,44 8,44Q-26,44 -34,18Z', crimson, { depth: 4 }) +
      place(2, 3, hairCap('#e8e4f0', 'swept'), { scale: 0.92 }) +
      cowl(dusk),
    extras: [
      {
        pivot: [-14, -76],
        role: 'trail',
        art: shape(
          'M-14,-84C-44,-96 -70,-84 -104,-108L-96,-90 -108,-84C-76,-70 -56,-80 -40,-76C-58,-68 -68,-50 -90,-46L-76,-36C-52,-42 -40,-64 -14,-68Z',
          crimson,
          { depth: 4 },
        ),
      },
    ],
    torso: garment('short', '#3c3c64', { trim: crimson, clasp: steel, inside: baldric() }) + neckerchief(crimson),
    arms: arms({ sleeve: '#3c3c64', forearm: '#9890b0', hand: '#553024' }),
    legs: boots('#3c3c64', '#553024'),
    weapon: dagger(),
    offhand: dagger(),
    colour: '#ff7080',
  });
}

export function Lorelei() {
  const [hair, scales, skin, song] = ['#38b8a8', '#6858c0', '#e8e0f0', '#80f0e0'];
  const tail = shape('M-54,-26C-74,-34 -84,-54 -78,-74Q-64,-62 -58,-46Q-48,-60 -32,-62C-32,-44 -42,-34 -48,-24Z', '#f080b0', {
    depth: 4,
    inside: line('M-52,-28L-72,-62M-50,-28L-38,-54', shade('#f080b0'), 1.8),
  });
  const harp =
    line('M-8,-44V-8M2,-48V-4M12,-46V-8', paper, 1.6) +
    tube('M-18,-54C-8,-44 -28,-8 2,0C32,-8 12,-44 24,-56M-15,-44L20,-48', gold, 4.5) +
    shape('M-10,-2Q2,-22 14,-2L6,8H-2Z', '#f8c0d0', { depth: 2 });
  return biped({
    style: 'strum',
    build: { width: 0.9, tilt: -5 },
    rest: { near: [6, -54, 0], far: [50, -46, 14] },
    head: head(skin, { jaw: 'fine' }),
    face: face({
      iris: '#7848d0',
      slope: -1,
      height: 8.5,
      lashes: true,
      brows: shade(hair),
      browWidth: 2.2,
      mouth: 'sing',
      marks: fill('M-6,21q-4,7 0,8q4,-1 0,-8Z', song),
    }),
    hair: longHair(hair, 64),
    hat:
      hairCap(hair, 'parted') +
      shape('M-32,4L-68,-18 -60,0 -72,8 -58,14 -62,28 -32,20Z', '#f080b0', {
        depth: 3,
        inside: line('M-34,10L-60,0M-34,14H-58', shade('#f080b0'), 1.6),
      }) +
      inked(dots([[-14, -44], [-2, -47], [10, -47], [22, -44], [32, -38]], 4.5), white, 1.6) +
      shape(star(-28, -36, 15, 7, 5, 10), '#ff9a60', { depth: 3 }),
    extras: [{ pivot: [-50, -24], role: 'sway', art: tail }],
    torso: shape(
      'M-17,-82H17Q22,-62 18,-50C40,-26 28,0 -8,0C-38,0 -58,-10 -62,-30L-50,-32C-42,-18 -22,-22 -18,-48Q-22,-62 -17,-82Z',
      scales,
      {
        depth: 7,
        inside:
          fill('M-24,-84h48v32Q2,-42 -24,-52Z', skin) +
          inked('M-22,-70h46v11h-46Z', '#f080b0', 2) +
          line(
            'M-10,-36q5,6 10,0q5,6 10,0q5,6 10,0M-16,-24q5,6 10,0q5,6 10,0q5,6 10,0M-30,-13q5,6 10,0q5,6 10,0q5,6 10,0',
            tint(scales, 0.4),
            1.8,
          ),
      },
    ),
    arms: arms({ sleeve: skin, cuff: gold, hand: skin }),
    offhand: harp,
    missile: notes(song),
    colour: song,
    skill: ['invocation', 'water'],
    named: { ElegyBuff: ['invocation', 'water'] },
  });
}

export function Marrow() {
  const coat = '#8a2c48';
  const bicorn =
    shape('M-76,-14C-56,-30 -44,-80 2,-80C48,-80 58,-34 78,-22Q40,-12 4,-22Q-36,-8 -76,-14Z', charcoal, {
      depth: 7,
      inside: line('M-76,-14C-56,-30 -44,-80 2,-80C48,-80 58,-34 78,-22', gold, 10),
    }) +
    line('M-10,-58L22,-34M22,-58L-10,-34', bone, 4) +
    inked('M-4,-50a10,10 0 1 1 20,0l-4,4v6H0v-6Z', bone, 1.6) +
    fill(dots([[2, -52], [10, -52]], 2.4), ink);
  const anchor =
    tube('M0,22V-92', iron, 8) +
    tube('M-15,-20H15', iron, 6) +
    line(ellipse(0, 29, 7), iron, 4) +
    shape('M0,-110Q34,-102 44,-62L32,-70 24,-62Q22,-86 0,-88Q-22,-86 -24,-62L-32,-70 -44,-62Q-34,-102 0,-110Z', steel, {
      depth: 5,
      inside: line('M-44,-62Q-34,-102 0,-110Q34,-102 44,-62', white, 7),
    }) +
    line('M-5,-36l10,-6M-5,-46l10,-6', '#58b070', 3.5);
  return biped({
    style: 'slash',
    build: { width: 1.1 },
    rest: { near: [-50, -48, -36], far: [42, -50, 20] },
    head: skull() + fill('M8,25h8v7h-8Z', gold),
    face: emberEyes('#58f0c8', 6, 6),
    hat: shape('M-42,-24H44V-12Q0,-18 -40,-6L-58,14 -56,-4 -68,-2Z', crimson, { depth: 3 }) + place(0, -4, bicorn, { rotate: -5 }),
    torso: garment('coat', coat, {
      trim: gold,
      inside: inked('M-6,-84H16V-46H-6Z', ink, 2) + line('M-4,-70h18M-4,-62h18M-4,-54h18', bone, 3.5),
    }),
    cloak: cloak(shade(coat, 0.2), 'tattered'),
    arms: arms({ sleeve: coat, cuff: gold, hand: bone, bell: true, shoulder: pauldron(gold) }),
    legs: boneLegs(),
    weapon: anchor,
    colour: '#58f0c8',
    skill: ['stomp', 'hit_slash'],
    sounds: { swing: 'swing_heavy', die: 'die_bones' },
  });
}
