// Monsters that keep off the ground on wings or on nothing at all.

import { each, ellipse, fill, glow, inked, line, palette, place, puff, shade, shape, star, tint, tube } from '../../kit/index.mjs';
import { belly, fangs, featherWing, leatherWing, seam, wingPair } from '../parts/anatomy.mjs';
import { fireball, flame } from '../parts/armoury.mjs';
import { head, snarl, wildEye } from '../parts/faces.mjs';
import { arms, garment, paws } from '../parts/wardrobe.mjs';
import { biped } from '../rig/biped.mjs';
import { creature } from '../rig/creature.mjs';

const { bone, frost, gold, ink, night, white } = palette;

const flyer = (look) => creature({ style: 'swoop', altitude: 28, halfWidth: 36, ...look });

export function CaveBat() {
  const [plum, pink] = ['#6a4a9c', '#e0608a'];
  const face =
    shape('M-30,-16Q-52,-46 -40,-78Q-12,-58 -6,-30Z', plum, { depth: 3, inside: fill('M-27,-26L-36,-62 -14,-32Z', pink) }) +
    shape('M10,-30Q18,-60 44,-76Q54,-44 32,-14Z', plum, { depth: 3, inside: fill('M18,-30L39,-60 31,-24Z', pink) }) +
    shape('M-35,-4C-36,-28 -16,-34 -4,-35L2,-43 6,-35C24,-34 38,-24 37,-4L43,4 34,7C26,28 -24,28 -32,7L-42,4Z', plum) +
    inked('M-8,9Q6,13 22,8Q18,21 7,21Q-4,21 -8,9Z', '#5a1830', 2) +
    fangs([[-1, 11], [15, 11]], 11) +
    fill('M3,2h9l-4,5Z', ink);
  return flyer({
    size: 0.92,
    focus: [2, -64, 80],
    colour: pink,
    sounds: { hit: 'hit_bite', hurt: 'screech' },
    pieces: [
      ...wingPair(() => leatherWing(plum, pink), [0, -54], { scale: 0.9, rotate: 6 }),
      {
        name: 'body',
        pivot: [0, -44],
        art:
          tube('M-9,-20l-3,14M11,-20l3,14', shade(plum), 6) +
          shape(ellipse(0, -32, 21, 22), plum, { inside: fill(ellipse(5, -28, 12, 15), tint(plum, 0.5)) }),
      },
      {
        name: 'head',
        pivot: [0, -44],
        art: place(0, -62, face),
        face: (mood) => wildEye(-9, -69, 10, 1, mood) + wildEye(20, -69, 8.5, -1, mood),
      },
    ],
  });
}

export function Hornet() {
  const yellow = '#f7c52c';
  const wing = () =>
    shape('M0,0C10,-46 54,-66 68,-52C72,-32 34,-6 0,0Z', '#d8f0f8', {
      depth: 3,
      inside: line('M0,0L58,-50M24,-20L52,-28', '#88b0d0', 1.6),
    });
  return flyer({
    arc: 'thrust',
    focus: [26, -80, 76],
    sounds: { hit: 'hit_pierce', skill: 'hit_pierce', hurt: 'screech' },
    pieces: [
      ...wingPair(wing, [-12, -72], { spread: 4, rotate: 22, scale: 1.05 }),
      {
        name: 'abdomen',
        role: 'foreleg',
        gain: 0.5,
        pivot: [-14, -54],
        art:
          shape('M-14,-16L46,2 -18,0Z', bone, { depth: 3 }) +
          shape('M-14,-60C-62,-70 -72,0 -14,2Q-2,-8 -8,-20Q-18,-30 -4,-44Z', yellow, {
            depth: 6,
            inside: line('M-52,-56L-10,-38M-60,-28L-12,-28M-44,0L-12,-18', night, 8),
          }),
      },
      {
        name: 'body',
        pivot: [-4, -58],
        art: tube('M4,-46l6,14 10,2M14,-50l10,10 10,-2', night, 3) + shape(puff(-2, -60, 20, 18, { lobes: 9 }), '#8a5a38', { depth: 5 }),
      },
      {
        name: 'head',
        pivot: [12, -66],
        art:
          tube('M20,-102q-2,-20 14,-26M34,-100q6,-16 22,-16', night, 2.5) +
          fangs([[30, -58], [43, -60]], 11, bone) +
          shape('M-2,-82C-2,-114 56,-114 54,-80Q52,-58 34,-55Q0,-56 -2,-82Z', yellow),
        face: (mood) =>
          wildEye(21, -82, 11, 1, mood, { sclera: '#e84838', iris: '#8a1830' }) +
          wildEye(47, -82, 6.5, -1, mood, { sclera: '#e84838', iris: '#8a1830', height: 11 }),
      },
    ],
  });
}

export function Jellyfish() {
  const [cyan, spark] = ['#60d0e8', '#fff080'];
  const tentacle = (x, i) => ({
    name: `tentacle${i}`,
    role: 'sway',
    gain: 1.6,
    lag: i * 0.15,
    pivot: [x, -56],
    art: tube(`M${x},-58q-10,14 0,26t${x / 5},${i % 2 ? 30 : 20}`, i % 2 ? '#d8a0f0' : cyan, i % 2 ? 7 : 4),
  });
  return flyer({
    altitude: 18,
    focus: [4, -86, 96],
    colour: spark,
    sounds: { swing: 'whoosh', hit: 'lightning', skill: 'lightning', hurt: 'water', die: 'die_magic' },
    pieces: [
      ...[-32, -16, 0, 16, 32].map(tentacle),
      {
        name: 'body',
        pivot: [0, -60],
        art:
          glow(0, -88, 76, cyan, 0.5) +
          shape(puff(0, -60, 48, 10, { lobes: 14 }), '#d8a0f0', { depth: 3 }) +
          shape('M-50,-66C-58,-146 58,-146 50,-66Q0,-54 -50,-66Z', cyan, {
            depth: 8,
            inside:
              glow(-14, -104, 30, spark) +
              inked('M-8,-124L-28,-102H-16L-24,-84 0,-108H-12Z', spark, 1.8) +
              line('M18,-118q12,6 18,16', white, 4),
          }),
        face: (mood) => wildEye(2, -82, 9, 1, mood) + wildEye(31, -82, 7.5, -1, mood) + line('M12,-67q5,-4 10,0', ink, 2.2),
      },
    ],
  });
}

export function FrostWisp() {
  const halo = each([0, 60, 120, 180, 240, 300], (rotate) =>
    place(0, -54, tube('M0,-30V-64M-9,-60L0,-51 9,-60', white, 2.5), { rotate: rotate + 30 }),
  );
  return flyer({
    altitude: 22,
    size: 0.92,
    focus: [2, -50, 84],
    colour: frost,
    sounds: { swing: 'wind', hit: 'ice', skill: 'ice', hurt: 'sparkle', die: 'die_magic' },
    pieces: [
      {
        name: 'halo',
        role: 'sway',
        gain: 2,
        pivot: [0, -54],
        art: glow(0, -54, 84, frost, 0.6) + tube(star(0, -54, 52, 45, 6, 30), frost, 1.5) + halo,
      },
      {
        name: 'body',
        role: 'flame',
        gain: 0.7,
        pivot: [0, -20],
        art: shape(
          'M0,-14C-48,-14 -46,-62 -32,-88L-22,-76C-22,-100 -6,-106 -8,-130C14,-114 18,-98 18,-84L28,-96C46,-64 50,-14 0,-14Z',
          '#78c8f8',
          { depth: 5, inside: fill('M2,-18C-34,-20 -32,-56 -16,-66L-2,-92C8,-70 34,-66 34,-44Q30,-20 2,-18Z', '#e4f8ff') },
        ),
        face: (mood) => place(-8, -52, snarl({ mouth: 'sulk', sclera: white, iris: '#3060d0', slope: 5 })(mood), { scale: 0.8 }),
      },
    ],
  });
}

export function Cryophoenix() {
  const ice = '#78c0f0';
  const plume = (rotate, length) =>
    place(-12, -36, shape(`M0,0L-9,${length * 0.7} 0,${length} 9,${length * 0.7}Z`, tint(ice, 0.5), { depth: 4 }), { rotate });
  return flyer({
    size: 0.92,
    focus: [16, -84, 70],
    colour: frost,
    sounds: { hit: 'ice', skill: 'ice', hurt: 'screech', die: 'die_magic' },
    pieces: [
      ...wingPair(() => featherWing('#e4f8ff', ice), [0, -56], { spread: 8, scale: 0.9, rotate: 8 }),
      { name: 'tail', role: 'sway', pivot: [-12, -36], art: plume(78, 62) + plume(22, 50) + plume(50, 76) },
      {
        name: 'body',
        pivot: [0, -46],
        art:
          tube('M0,-26l2,12 8,3M12,-28l4,10 8,2', gold, 3) +
          shape(ellipse(2, -48, 23, 25), ice, { inside: fill(ellipse(10, -46, 13, 18), white) }),
      },
      {
        name: 'head',
        pivot: [8, -66],
        art:
          shape('M-4,-92L-26,-112 -4,-108 -8,-132 10,-114 20,-132 26,-102Z', tint(ice, 0.5), { depth: 3 }) +
          shape(ellipse(14, -84, 26, 23), ice) +
          shape('M34,-90Q56,-90 56,-70Q46,-76 34,-74Z', gold, { depth: 2 }),
        face: (mood) => wildEye(20, -87, 9, 1, mood, { sclera: white, iris: '#3048c0' }),
      },
    ],
  });
}

export function FireDrake() {
  const [scarlet, furnace] = ['#e04838', '#ffc850'];
  return flyer({
    style: 'spit',
    size: 1.18,
    altitude: 14,
    halfWidth: 46,
    focus: [26, -108, 88],
    missile: fireball(),
    muzzle: [74, -94],
    colour: palette.flame,
    sounds: { swing: 'roar', hit: 'fire', skill: 'explosion' },
    pieces: [
      ...wingPair(() => leatherWing(night, '#ff8848'), [0, -72], { rotate: 16 }),
      {
        name: 'tail',
        role: 'trail',
        pivot: [-18, -32],
        art:
          shape('M-80,-34L-72,-64 -52,-42ZM-50,-28L-46,-46 -36,-30ZM-34,-34L-34,-54 -20,-44Z', night, { depth: 2 }) +
          shape('M-16,-46C-36,-22 -54,-18 -66,-40C-68,-4 -34,0 -8,-22Z', scarlet),
      },
      {
        name: 'body',
        pivot: [0, -50],
        art:
          tube('M18,-24l6,14 8,2', shade(scarlet), 8) +
          shape('M-8,-92H26C44,-56 40,-16 2,-16C-34,-18 -32,-60 -8,-92Z', scarlet, {
            inside: belly(ellipse(18, -48, 20, 32), furnace, 'M0,-62h40M-2,-48h42M0,-34h36'),
          }) +
          glow(16, -46, 34, furnace, 0.7) +
          tube('M-10,-26l-2,16 10,3', scarlet, 9) +
          tube('M-8,-64l10,10 8,-4', scarlet, 6),
      },
      {
        name: 'jaw',
        on: 'head',
        pivot: [16, -90],
        art: fangs([[54, -88]], -7) + shape('M10,-94L64,-90Q60,-76 42,-76Q16,-76 10,-94Z', furnace, { depth: 3 }),
      },
      {
        name: 'head',
        pivot: [10, -84],
        art:
          shape('M20,-134Q14,-150 20,-166Q28,-146 38,-132Z', bone, { depth: 3 }) +
          fangs([[38, -90], [60, -91]], 8) +
          shape('M-12,-108C-12,-144 42,-146 50,-118L68,-112Q78,-96 66,-89L20,-87C0,-80 -12,-90 -12,-108Z', scarlet) +
          shape('M-6,-122Q-28,-134 -26,-160Q-12,-142 10,-134Z', bone, { depth: 3 }) +
          line('M62,-105l3,1M12,-126L38,-114', ink, 3.6),
        face: (mood) => wildEye(25, -112, 10, 1, mood, { slit: true }),
      },
    ],
  });
}

const devilTail = (colour) => ({
  pivot: [-18, -30],
  role: 'sway',
  art: tube('M-18,-30C-40,-12 -58,-18 -62,-36', colour, 4) + shape('M-72,-32L-64,-54 -52,-36Z', colour, { depth: 2 }),
});

export function Gargoyle() {
  const slate = '#8c90a8';
  const horn = (x, rotate) =>
    place(x, -34, shape('M-10,2C-14,-20 -4,-34 12,-40C6,-26 8,-14 10,2Z', shade(slate, 0.35), { depth: 3 }), { rotate });
  return biped({
    style: 'twin',
    size: 0.9,
    build: { hover: 20, headY: 8, tilt: 4 },
    head:
      horn(26, 14) +
      shape('M36,-6L66,-22Q62,8 38,16Z', slate, { depth: 3 }) +
      head(slate, {
        jaw: 'square',
        nose: 'none',
        blush: 0,
        bald: true,
        inside: line('M6,-42l-4,12 7,6M-30,16l8,4', ink, 1.8) + fill(puff(-24, -32, 14, 8), '#79a844'),
      }) +
      shape('M-30,-8L-66,-26 -66,-14 -56,-10 -62,-2Q-52,16 -32,16Z', slate, { depth: 3 }) +
      horn(-16, -24) +
      fill('M9,13l3,5M19,13l-3,5h-4Z', ink),
    face: snarl({ brows: 6, y: 0 }),
    extras: [...wingPair(() => leatherWing(slate, shade(slate, 0.25)), [0, -66], { spread: 20, scale: 0.95 }), devilTail(slate)],
    torso: garment('round', slate, {
      sash: null,
      trim: slate,
      inside: line('M-14,-60q10,6 19,0q8,5 16,0M5,-58v24M-6,-44h22', shade(slate, 0.6), 2),
    }),
    arms: arms({ sleeve: slate, hand: slate }),
    legs: paws(slate),
    weapon: fangs([[-6, -5], [0, -7], [6, -5]], -13, bone),
    offhand: fangs([[-6, -5], [0, -7], [6, -5]], -13, bone),
    sounds: { hit: 'hit_claw', hurt: 'block', die: 'break' },
  });
}

export function MagmaImp() {
  const [red, lava] = ['#d84038', '#ffb030'];
  return biped({
    style: 'cast',
    size: 0.82,
    build: { hover: 24, width: 1.1, headY: 4, tilt: -4 },
    rest: { far: [54, -58, 8] },
    head:
      shape('M18,-36Q40,-44 38,-72Q58,-44 36,-22Z', night, { depth: 3 }) +
      head(red, { jaw: 'chubby', nose: 'none', blush: 0, bald: true, inside: seam('M4,-44l-4,12 8,6 -3,8', lava) }) +
      shape('M-30,-6L-68,-18Q-58,14 -32,18Z', red, { depth: 3 }) +
      shape('M-10,-36Q-34,-46 -32,-76Q-56,-44 -28,-20Z', night, { depth: 3 }),
    face: snarl(),
    extras: [...wingPair(() => leatherWing(night, '#ff8a48'), [0, -62], { spread: 24, scale: 0.58 }), devilTail(red)],
    torso: garment('round', red, {
      sash: null,
      trim: night,
      inside: fill(ellipse(6, -46, 19), '#ff9058') + seam('M-4,-58l8,8 -6,8 10,6M4,-50l12,-4', lava),
    }),
    arms: arms({ sleeve: red, hand: red }),
    legs: paws(night, red),
    offhand: flame(6, -8, 1.15),
    missile: fireball(),
    colour: lava,
    sounds: { hit: 'fire', skill: 'explosion', hurt: 'screech', die: 'die_magic' },
  });
}
