// The heroes of the Guardians of Nature: leaf, bark, fur and blossom.

import {
  dots, each, ellipse, fill, glow, inked, line, mirrored, palette, place, polar, puff, roundRect, shade, shape, star, tint, tube,
} from '../../kit/index.mjs';
import { leatherWing, wingPair } from '../parts/anatomy.mjs';
import { bolt, orb, shaft } from '../parts/armoury.mjs';
import { elfEar, eye, face, hairCap, head, longHair, skins } from '../parts/faces.mjs';
import { arms, baldric, boots, fist, garment, muscles, panel, paws, spikedPauldron } from '../parts/wardrobe.mjs';
import { biped } from '../rig/biped.mjs';

const { bone, gold, ink, leather, paper, sun, white, wood } = palette;
const leaf = '#6cb848';
const jade = '#38b890';

const blossom = (x, y, radius, colour = '#ffb0d0') =>
  inked(
    dots(
      [0, 72, 144, 216, 288].map((angle) => polar(x, y, radius * 0.6, angle)),
      radius * 0.5,
    ),
    colour,
    1.6,
  ) + inked(ellipse(x, y, radius * 0.35), gold, 1.2);

const leafAt = (x, y, rotate, colour = leaf, scale = 1) =>
  place(
    x,
    y,
    shape('M0,0Q-12,-12 0,-28Q12,-12 0,0Z', colour, { depth: 3, outline: 2, inside: line('M0,0V-20', shade(colour, 0.5), 1.4) }),
    { rotate, scale },
  );

export function Lania() {
  const [pelt, mane] = ['#e8b458', '#c05a28'];
  const claws = () =>
    shape('M-9,-4Q-14,-22 -8,-34L-3,-6ZM-3,-6Q-3,-28 3,-40L4,-6ZM4,-6Q8,-22 15,-32L10,-2Z', bone, { depth: 1, outline: 2 });
  const lionHood =
    shape(ellipse(32, -50, 11), pelt, { depth: 3 }) +
    shape('M-48,10C-56,-38 -26,-58 2,-58C32,-58 52,-42 50,-16Q30,-26 14,-20Q-10,-28 -30,-12L-34,16Z', pelt, { depth: 5 }) +
    shape(ellipse(-30, -50, 13), pelt, { depth: 3, inside: fill(ellipse(-29, -48, 6), mane) }) +
    inked('M-12,-22l4,12 5,-12ZM32,-22l4,11 4,-10Z', white, 1.6) +
    line('M-12,-40q6,5 13,1M26,-39q6,3 11,-2', ink, 3) +
    inked('M7,-33h16l-8,9Z', '#6a3038', 2);
  return biped({
    style: 'twin',
    build: { tilt: 4, width: 0.95 },
    head: head(skins.tan, { inside: line('M-22,18l12,2M-22,24l11,1M34,21l8,-2', white, 2.6) }),
    face: face({ iris: '#48a838', slope: 3, lashes: true, slit: true, brows: mane, mouth: 'fangs' }),
    hair: shape(star(-4, -2, 70, 54, 13, 8), mane, { depth: 8 }),
    hat: place(1, 4, hairCap('#7a4030'), { scale: 0.94 }) + lionHood,
    extras: [
      {
        pivot: [-20, -32],
        role: 'sway',
        art: tube('M-20,-32C-46,-18 -66,-20 -72,-36', pelt, 5) + shape('M-70,-30Q-88,-38 -76,-56Q-62,-44 -70,-30Z', mane, { depth: 3 }),
      },
    ],
    torso: garment('ragged', '#5f9a48', { sash: leather, clasp: bone, inside: baldric(pelt) }),
    arms: arms({ sleeve: skins.tan, forearm: pelt, hand: pelt }),
    legs: paws(pelt, skins.tan),
    weapon: claws(),
    offhand: claws(),
    colour: '#b0f080',
    skill: 'shapeShift',
    sounds: { hit: 'hit_claw' },
  });
}

export function Nicolelf() {
  const hair = '#d8f4e0';
  const horn = (x, y, scale) =>
    place(
      x,
      y,
      shape('M6,4C4,-22 -18,-30 -44,-34C-30,-20 -16,-14 -10,8Z', gold, {
        depth: 4,
        inside: line('M-12,-8l12,-8M-22,-16l8,-10', shade(gold, 0.5), 1.6),
      }),
      { scale, rotate: 22 },
    );
  return biped({
    style: 'cast',
    rest: { far: [52, -58, 0] },
    build: { width: 0.92 },
    head: horn(28, -44, 0.9) + head(skins.fair, { jaw: 'fine', inside: line('M-20,24q3,3 6,0q3,3 6,0', jade, 2) }),
    face: face({ iris: '#e8a020', slope: 3, lashes: true, slit: true, brows: jade, browWidth: 2.4, mouth: 'small' }),
    hair: longHair(hair, 56),
    hat: hairCap(hair, 'parted') + elfEar(skins.fair) + horn(-16, -44, 1) + inked(star(15, -16, 6, 3.5), jade, 1.5),
    extras: [
      ...wingPair(() => leatherWing(jade, '#f8d878'), [-4, -58], { scale: 0.85, spread: 20, rotate: -12, role: 'slowWing' }),
      { pivot: [-20, -24], role: 'sway', art: shape('M-20,-34C-46,-16 -62,-18 -80,-34C-72,-4 -42,-2 -18,-14Z', jade, { depth: 4 }) },
    ],
    torso: garment('robe', jade, { trim: gold, sash: gold, clasp: '#e2503f', inside: panel(paper) }),
    arms: arms({ sleeve: jade, cuff: gold, hand: skins.fair, bell: true }),
    legs: boots(),
    offhand: orb(8, -24, 13, '#70f0c0'),
    missile: bolt('#70f0c0'),
    colour: '#70f0c0',
    skill: 'shapeShift',
  });
}

export function Oakhart() {
  const bark = '#a8744a';
  const grain = (d) => line(d, shade(bark, 0.55), 2);
  const crown =
    shape(puff(-34, -50, 38, 27), shade(leaf, 0.2), { depth: 8 }) +
    shape(puff(36, -52, 34, 26), shade(leaf, 0.12), { depth: 8 }) +
    shape(puff(0, -62, 46, 32), leaf, {
      depth: 10,
      inside: line('M-24,-66q5,6 10,0M8,-76q5,6 10,0M12,-52q5,6 10,0', shade(leaf, 0.4), 2.2),
    }) +
    each(
      [[-48, -34], [50, -36], [-14, -44]],
      ([x, y]) => inked(ellipse(x, y + 5, 5, 6), '#e8b060', 1.8) + inked(`M${x - 6},${y + 3}q6,-10 12,0Z`, wood, 1.8),
    );
  const bird =
    shape('M-4,-98L-16,-106 -6,-107C-4,-122 16,-120 15,-108Q14,-94 -4,-98Z', '#58a8f0', { depth: 3 }) +
    inked('M14,-112l8,3 -8,3Z', gold, 1.4) +
    fill(ellipse(9, -111, 1.8), ink);
  return biped({
    style: 'punch',
    build: { width: 1.35, armScale: 1.3, headY: 8 },
    head: shape('M-38,-40H40L42,18Q46,36 34,46L24,40 14,52 2,42 -12,50 -22,38 -38,40Q-44,0 -38,-40Z', bark, {
      depth: 7,
      inside: fill('M-44,-40h90v22Q0,-8 -44,-14Z', shade(bark, 0.4)) + grain('M-28,-10q-4,20 0,40M-18,22v16M34,22v14'),
    }),
    face: face({ iris: '#e89a20', sclera: '#fff0b0', slope: 0, height: 8, brows: '#8fd060', browWidth: 8 }),
    hat: crown + bird + shape('M-14,-100H24Q20,-86 4,-86Q-10,-86 -14,-100Z', '#d8b070', { depth: 3 }),
    torso: shape('M-22,-82H22Q28,-50 28,-22L16,-26 6,-16 -6,-26 -16,-18 -28,-24Q-28,-50 -22,-82Z', bark, {
      depth: 7,
      inside: grain('M-14,-60v28M18,-56v24') + inked(ellipse(3, -44, 6, 9), '#5a3430', 2),
    }),
    arms: {
      ...arms({ sleeve: bark, hand: bark, bell: true, shoulder: shape(puff(0, -2, 14, 9, { lobes: 7 }), leaf, { depth: 3 }) }),
      hand: fist(bark, 12),
    },
    legs: shape('M-11,-4H11L11,20 24,35 10,32 4,36 -4,32 -18,35 -11,20Z', shade(bark, 0.12), { depth: 4 }),
    colour: '#b0f080',
    skill: ['invocation', 'shield'],
  });
}

export function Sylvie() {
  const [hair, antler] = ['#88cc58', '#e0c498'];
  const branch = () =>
    tube('M14,-42Q34,-54 36,-92M30,-62Q48,-64 58,-82M35,-76L22,-90', antler, 5) +
    blossom(58, -82, 10) +
    blossom(35, -95, 8, white) +
    leafAt(44, -62, 110);
  return biped({
    style: 'cast',
    build: { width: 0.9, tilt: -3 },
    rest: { far: [52, -56, 16] },
    head:
      place(2, 0, branch() + mirrored(branch)) +
      head('#f0d0a0', { jaw: 'fine', inside: fill(dots([[-18, 20], [-12, 25], [-20, 27], [36, 22]], 1.8), white) }),
    face: face({ iris: '#8a5a2a', slope: -2, height: 11, lashes: true, brows: shade(hair), browWidth: 2.2, mouth: 'small' }),
    hair: longHair(hair, 66),
    hat:
      hairCap(hair, 'swept') +
      shape('M-34,0Q-56,-14 -74,2Q-56,22 -34,14Z', '#c8905a', { depth: 3, inside: fill('M-38,5Q-54,-4 -66,3Q-54,13 -38,10Z', '#f8d8c0') }) +
      blossom(-26, -32, 12),
    torso:
      each([-125, -152, 180, 152, 125], (angle) => leafAt(0, -46, angle, angle % 5 ? leaf : '#3f9158', 1.6)) +
      shape('M-18,-82H18Q22,-60 16,-42H-16Q-22,-60 -18,-82Z', paper, { inside: line('M-20,-46H20', '#ff90b8', 8) }) +
      blossom(6, -46, 8),
    arms: arms({ sleeve: '#f0d0a0', cuff: leaf, hand: '#f0d0a0' }),
    legs: shape('M-8,-4H8L5,24 10,35H-7L-6,22Z', '#c8905a', { depth: 3, inside: fill('M-10,28h24v8h-24Z', '#4a3040') }),
    offhand: tube('M0,46V-64C-4,-96 34,-98 30,-72', wood, 5) + leafAt(0, -50, 60) + orb(28, -60, 7, '#d0ff90'),
    missile: bolt('#b0f080', leafAt(-16, 0, 90, leaf, 1.3)),
    colour: '#b0f080',
    skill: ['invocation', 'heal'],
  });
}

export function Kiko() {
  const [scales, motley] = ['#48c8a0', '#8a48c0'];
  const card = (colour) => shape(roundRect(-10, -44, 20, 30, 3), paper, { depth: 2, outline: 2 }) + fill(star(0, -30, 8, 4), colour);
  const crest = each(['#e2503f', '#f7962c', '#f7d02c', '#62bd4e', '#3f93e8'], (colour, i) =>
    place(-2, -6, shape('M-15,-20Q-20,-58 0,-72Q20,-58 15,-20Z', colour, { depth: 4 }), { rotate: -100 + i * 28 }),
  );
  const turret = (x, y, radius, mood) =>
    inked(ellipse(x, y, radius), tint(scales, 0.25)) +
    eye(x, y - 1, radius * 0.6, 1, mood, { iris: '#f0a020', slope: -1, height: radius * 0.6 });
  return biped({
    style: 'lob',
    build: { width: 0.9, tilt: -4 },
    rest: { far: [52, -52, 34] },
    head:
      crest +
      shape(ellipse(34, -14, 14), scales, { depth: 3 }) +
      shape('M-40,4C-42,-30 -16,-42 8,-36C32,-30 52,-8 58,12C56,32 26,39 2,39C-22,39 -40,28 -40,4Z', scales, {
        depth: 5,
        inside: fill('M-40,30Q10,26 60,14V44H-40Z', '#f0f0a0') + fill(dots([[-28, 2], [-24, 14], [-30, -12], [20, -22]], 3.5), '#f078b0'),
      }),
    face: (mood) =>
      turret(2, -6, 19, mood) +
      (mood === 'calm' ? '' : inked('M8,24Q34,26 54,15Q44,34 24,33Z', '#6a1f38', 2)) +
      line('M-8,18Q18,32 56,14M-10,21l4,-6M46,2l2,2', ink, 2.4),
    extras: [
      {
        pivot: [-18, -30],
        role: 'sway',
        art: tube('M-18,-30C-50,-10 -88,-22 -84,-52C-80,-76 -50,-70 -52,-52C-54,-40 -68,-42 -68,-52', scales, 10),
      },
    ],
    torso:
      garment('coat', motley, { trim: gold, inside: fill(star(-12, -62, 10, 7) + star(14, -62, 10, 7), gold) }) +
      shape(puff(2, -77, 27, 8, { lobes: 11 }), white, { depth: 3 }),
    arms: arms({ sleeve: motley, cuff: white, hand: scales }),
    legs: paws(scales, '#f7962c'),
    offhand: each(['#3f93e8', '#62bd4e', '#e2503f'], (colour, i) => place(0, 6, card(colour), { rotate: -30 + i * 28 })),
    missile: bolt('#f890e0', place(-28, 0, card('#e2503f'), { rotate: 90 })),
    colour: '#f890e0',
    skill: ['invocation', 'sparkle'],
    sounds: { hit: 'hit_magic' },
  });
}

export function Grumm() {
  const hide = '#9498b8';
  const rock = '#a89c88';
  return biped({
    style: 'smash',
    build: { width: 1.5, armScale: 1.22, headX: 4, headY: 8 },
    size: 1.02,
    head:
      shape('M8,-34Q10,-58 24,-62Q32,-44 24,-28Z', hide, { depth: 3 }) +
      shape('M-40,0C-42,-30 -18,-42 4,-38C22,-34 30,-18 44,-10C68,-2 68,38 36,42C0,46 -40,38 -40,0Z', hide, {
        depth: 7,
        inside: line('M-28,6q-2,14 8,24M-20,-26l10,4', shade(hide, 0.5), 2) + line('M-14,12l14,2M-12,19l12,1', leaf, 3.5),
      }) +
      shape('M-28,-22Q-50,-40 -42,-62Q-18,-54 -14,-32Z', hide, {
        depth: 3,
        inside: fill('M-26,-30Q-40,-42 -37,-53Q-24,-48 -20,-33Z', '#e0a0a8'),
      }) +
      shape('M16,-18L24,-42 34,-12Z', bone, { depth: 3 }) +
      shape('M34,-6C48,-20 54,-42 52,-66C72,-42 72,-14 60,8Q44,8 34,-6Z', bone, { depth: 5 }),
    face: (mood) =>
      eye(2, -6, 8, 1, mood, { iris: '#8a5a2a', slope: 6, height: 8 }) +
      line('M-10,-18L14,-10', ink, 5) +
      line('M16,28Q36,34 58,26M16,28l-3,4', ink, 2.6) +
      fill(ellipse(48, 16, 4, 3), ink),
    torso: garment('round', hide, { sash: leather, clasp: bone, inside: muscles(hide, '#4f8a48') }),
    arms: arms({ sleeve: hide, cuff: leather, hand: hide, shoulder: spikedPauldron('#4f8a48') }),
    legs: shape('M-13,-4H13L13,24Q19,28 18,35H-14Z', hide, { depth: 4, inside: inked('M-4,36q3,-11 7,0q4,-11 7,0q4,-11 7,0Z', bone, 1.5) }),
    weapon:
      shaft(-56, wood, 22, 7) +
      shape('M-27,-80L-14,-88 22,-86 29,-72 25,-50 -22,-48 -30,-60Z', rock, {
        depth: 7,
        inside: line('M-8,-90L8,-46M8,-90L-8,-46', leather, 5),
      }),
    sounds: { hurt: 'hurt_beast', skill: 'earth' },
  });
}

export function Nerin() {
  const [skin, sea, coral] = ['#a0dcec', '#2f8fd8', '#ff8a78'];
  const wave =
    shape('M-34,34C-80,20 -72,-50 -36,-82C-8,-108 44,-108 58,-78C44,-88 22,-84 20,-68C20,-56 32,-50 40,-34Z', sea, {
      depth: 8,
      inside: line('M-52,0C-58,-44 -26,-84 6,-86M-30,-46Q-16,-66 4,-70', tint(sea, 0.5), 3),
    }) +
    shape('M-22,-92C4,-118 66,-108 66,-68Q56,-60 52,-72Q42,-66 38,-80Q26,-74 22,-88Q10,-80 4,-92Q-10,-84 -22,-92Z', white, { depth: 3 }) +
    inked(ellipse(66, -52, 4) + ellipse(76, -74, 3), white, 1.6);
  return biped({
    style: 'thrust',
    build: { hover: 6 },
    rest: { near: [-50, -52, -30], far: [48, -56, 0] },
    head: head(skin, { jaw: 'fine', blush: 0.15 }),
    face: face({
      iris: '#2060c0',
      slope: 1,
      height: 8.5,
      brows: sea,
      shut: true,
      mouth: 'small',
      marks: fill('M14,-14q-7,10 0,12q7,-2 0,-12Z', sea),
    }),
    hair: wave,
    hat: hairCap(sea, 'slick') + shape('M-32,4L-62,-10 -54,4 -64,12 -52,16 -56,28 -32,20Z', coral, { depth: 3 }),
    torso:
      shape('M-20,-82H20Q28,-56 22,-38C20,-16 4,-14 10,-2C-8,4 -40,0 -46,-18Q-32,-12 -24,-22Q-28,-56 -20,-82Z', sea, {
        depth: 7,
        inside: fill('M-14,-84H22L6,-52Z', skin) + line('M-26,-46Q0,-38 26,-46', coral, 8) + line('M12,-32Q0,-12 -26,-10', white, 2.5, 0.8),
      }) + inked(ellipse(5, -42, 6), white, 2),
    arms: arms({ sleeve: skin, cuff: gold, hand: skin }),
    weapon:
      shaft(-84, gold) +
      shape('M-20,-116L-12,-102V-90H-3V-108L0,-126 3,-108V-90H12V-102L20,-116V-88Q18,-78 0,-78Q-18,-78 -20,-88Z', gold, { depth: 2 }),
    offhand: orb(6, -22, 9, '#78d8ff'),
    colour: '#78d8ff',
    sounds: { hit: 'water', skill: 'water', die: 'die_magic' },
  });
}

export function Faye() {
  const [hair, wingColour] = ['#ffd870', '#e878d8'];
  const wing = () =>
    shape('M0,4C24,4 66,12 60,44C50,66 12,44 0,4Z', '#78b8f8', { depth: 4, inside: inked(ellipse(40, 34, 8), white, 1.6) }) +
    shape('M0,0C6,-56 52,-98 82,-84C100,-56 70,4 0,0Z', wingColour, {
      depth: 5,
      inside:
        line('M50,-92C110,-100 100,-30 56,-8', '#6a3aa0', 18) +
        fill(dots([[76, -76], [81, -60], [76, -44], [67, -29]], 3), white) +
        inked(ellipse(50, -50, 10, 13), sun, 1.6),
    });
  const feeler = (d, x, y) => tube(d, '#6a3aa0', 1) + orb(x, y, 5, sun);
  return biped({
    style: 'cast',
    size: 0.92,
    build: { width: 0.82, hover: 14, tilt: -5 },
    rest: { near: [-46, -58, 0], far: [50, -60, 22] },
    head: head(skins.fair, { blush: 0.6 }),
    face: face({ iris: '#c050c0', slope: -3, height: 11, lashes: true, brows: shade(hair), browWidth: 2.2, mouth: 'laugh' }),
    hair: shape('M-42,-20Q-56,14 -60,24Q-46,40 -24,32H36Q52,34 56,20Q48,0 42,-20Z', shade(hair, 0.12)),
    hat: hairCap(hair, 'blunt') + place(4, 2, elfEar(skins.fair), { scale: 0.9 }) + blossom(-24, -36, 10, white),
    extras: [
      ...wingPair(wing, [-2, -64], { scale: 1.05, spread: 8, role: 'flutter' }),
      {
        on: 'head',
        pivot: [6, -48],
        role: 'sway',
        art: feeler('M0,-48Q-4,-72 -20,-76', -22, -76) + feeler('M14,-48Q20,-72 34,-74', 36, -74),
      },
    ],
    torso: garment('ragged', '#f8a8d8', { sash: leaf, clasp: white }),
    arms: arms({ sleeve: skins.fair, hand: skins.fair, shoulder: shape(ellipse(0, 0, 10, 9), white, { depth: 2 }) }),
    legs: shape('M-7,-4H7L5,22 10,34Q-2,36 -6,26Z', skins.fair, { depth: 3, inside: fill('M-10,23h24v14h-24Z', leaf) }),
    offhand: shaft(-40, paper, 10, 3) + glow(0, -52, 34, sun) + shape(star(0, -52, 17, 8, 5), sun, { depth: 3 }),
    missile: bolt('#f8a8f0', fill(star(0, 0, 18, 8, 5), white)),
    colour: '#f8a8f0',
    skill: ['invocation', 'heal'],
  });
}
