// Goblins, cut-throats, arena fighters and sea folk: the monsters that could have chosen otherwise.

import {
  dots, each, ellipse, fill, glow, inked, line, palette, place, roundRect, shade, shape, star, tint, tube,
} from '../../kit/index.mjs';
import { fangs } from '../parts/anatomy.mjs';
import { arrow, bolt, flame, orb, scimitar, shaft, sword } from '../parts/armoury.mjs';
import { bigNose, cowl, emberEyes, head, hood, longHair, skins, snarl, wildEye } from '../parts/faces.mjs';
import {
  arms, baldric, boots, breastplate, cloak, garment, greaves, muscles, neckerchief, panel, pauldron, paws, spikedPauldron,
} from '../parts/wardrobe.mjs';
import { biped } from '../rig/biped.mjs';

const { attack: red, bone, gold, ink, iron, leather, night, paper, steel, stone, white, wood } = palette;

function goblin(skin, look) {
  return biped({
    style: 'lob',
    size: 0.82,
    build: { headY: 7, tilt: 4 },
    head:
      shape('M34,-8L76,-30Q72,6 38,18Z', skin, { depth: 4 }) +
      head(skin, { jaw: 'chubby', nose: 'none', blush: 0 }) +
      shape('M-30,-10Q-56,-16 -90,-32Q-84,-12 -74,-4L-66,-6 -68,2Q-54,18 -32,18Z', skin, {
        depth: 4,
        inside: fill('M-36,-2L-74,-19Q-60,6 -36,11Z', '#d9776a'),
      }),
    face: snarl(),
    arms: arms({ sleeve: skin, cuff: leather, hand: skin }),
    legs: paws(skin, leather),
    ...look,
    hat: shape('M12,7Q28,7 36,18Q20,22 11,17Z', tint(skin, 0.15), { depth: 2 }) + look.hat,
    sounds: { hurt: 'screech', ...look.sounds },
  });
}

export function GoblinSlinger() {
  const rock = (x, y) => shape(`M${x - 13},${y - 5}l9,-9 13,2 5,12 -8,11 -14,-1Z`, stone, { depth: 4 });
  return goblin('#9cc245', {
    hat:
      tube('M-36,-36L-76,-56', '#5a4050', 7) +
      shape('M-38,-18L-34,-56Q2,-64 36,-56L42,-18Z', iron, { depth: 8, inside: line('M14,-50l8,6 -6,6', ink, 2) }) +
      shape(roundRect(-45, -24, 93, 10, 5), steel, { depth: 2 }),
    rest: { far: [52, -54, 22] },
    torso: garment('ragged', '#9a6a3c', { inside: baldric() }),
    offhand: line('M-18,-84Q4,-48 22,-84', '#c8483a', 4) + rock(2, -74) + tube('M0,26V-44Q-20,-54 -20,-90M0,-44Q22,-54 24,-90', wood, 7),
    missile: rock(0, 0),
    sounds: { hit: 'hit_blunt', skill: 'hit_blunt' },
  });
}

export function Sapper() {
  const bomb = (x, y) =>
    line(`M${x + 4},${y - 18}q2,-10 10,-10`, paper, 3) +
    glow(x + 16, y - 29, 18, palette.flame) +
    fill(star(x + 16, y - 29, 10, 3.5, 6), '#fff0a0') +
    shape(ellipse(x, y, 18), '#4a4468', { inside: fill(ellipse(x - 6, y - 7, 5, 4), white, 0.8) });
  return goblin('#88a858', {
    hat:
      flame(0, -36, 0.9, red) +
      shape('M-42,-26Q0,-40 44,-28v11Q0,-28 -42,-14Z', leather, { depth: 2 }) +
      each(
        [[0, 15], [29, 12]],
        ([x, radius]) => shape(ellipse(x, -26, radius), iron, { depth: 3 }) + inked(ellipse(x + 1, -26, radius - 5), '#ffa040', 2),
      ) +
      fill(ellipse(-20, 20, 9, 5), ink, 0.35),
    extras: [
      {
        art: shape('M-78,-104Q-90,-70 -78,-36H-28V-104Z', '#b84838', {
          inside: line('M-90,-92h62M-90,-48h62', iron, 6) + line('M-70,-80l18,20m0,-20l-18,20', paper, 4),
        }),
      },
    ],
    rest: { far: [54, -58, 10] },
    torso: garment('short', '#5a5068', { inside: baldric() }),
    offhand: bomb(6, -20),
    missile: bomb(0, 0),
    colour: palette.flame,
    sounds: { hit: 'explosion', skill: 'explosion' },
  });
}

export function Cutpurse() {
  const [fur, brown] = ['#d8a068', '#7a5840'];
  return biped({
    style: 'slash',
    size: 0.88,
    build: { width: 0.88, tilt: 6, headY: 4 },
    rest: { near: [-46, -54, -36], far: [44, -44, 0] },
    head:
      shape(ellipse(26, -54, 11), fur, { depth: 3 }) +
      hood(brown) +
      head(fur, { jaw: 'fine', nose: 'none', blush: 0, inside: fill('M-40,-14Q10,-20 46,-16V14Q20,10 12,12Q-10,22 -40,12Z', night) }),
    face: snarl({ mouth: 'none', width: 9, y: -1, slope: 5 }),
    hat:
      cowl(brown) +
      fangs([[28, 31]], 8) +
      shape('M0,20Q20,8 58,16Q56,30 30,33Q8,34 0,20Z', '#f8e8d0', { depth: 3 }) +
      inked(ellipse(57, 17, 6, 5), ink) +
      line('M26,20l-14,-1M26,24l-12,4', ink, 1.3) +
      shape(ellipse(-24, -50, 13), fur, { depth: 3, inside: fill(ellipse(-23, -49, 7), '#e8948a') }),
    extras: [
      {
        pivot: [-18, -30],
        role: 'sway',
        art: shape('M-18,-36C-44,-24 -62,-26 -84,-40C-78,-8 -42,-6 -18,-22Z', fur, { inside: fill('M-90,-44h22v40h-22Z', night) }),
      },
    ],
    torso: garment('ragged', brown, { inside: baldric(night) }),
    arms: arms({ sleeve: brown, forearm: fur, hand: fur }),
    legs: paws(fur, night),
    weapon: place(0, 0, scimitar(), { scale: 0.8 }),
    offhand: shape('M-4,6H8L6,12C20,18 18,34 2,34C-14,34 -14,18 -2,12Z', '#9a4a9c', { depth: 3 }) + inked(ellipse(2, 24, 4.5), gold, 1.4),
  });
}

export function Crossbowman() {
  const rust = '#b04a34';
  const crossbow =
    shape('M-6,26L10,28 6,-70H-6Z', wood, { depth: 3 }) +
    line('M-40,-48L0,-18 40,-48', paper, 2) +
    tube('M-41,-48Q0,-80 41,-48', iron, 6) +
    shape('M-6,-70L0,-88 6,-70Z', steel, { depth: 1 });
  return biped({
    style: 'gun',
    size: 0.92,
    build: { width: 1.1, headY: 3 },
    rest: { near: [-4, -42, 88] },
    head: head(skins.peach, {
      jaw: 'square',
      nose: 'none',
      blush: 0,
      inside: fill('M-44,20Q10,14 46,22V46H-44Z', night, 0.3) + fill('M-44,-20H46V13Q0,8 -44,16Z', night),
    }),
    face: (mood) => emberEyes('#ffd060', 6, 6)(mood) + line('M2,33q10,-6 22,-1', ink, 2.6),
    hat:
      bigNose('#e8906c') +
      shape('M-36,-16C-38,-64 40,-64 40,-16Z', iron, {
        depth: 8,
        inside: line('M6,-54v36', ink, 2) + fill(ellipse(-16, -34, 8, 6), rust),
      }) +
      shape('M-64,6L-38,-22Q0,-28 42,-22L66,2Q0,-8 -64,6Z', iron, {
        depth: 4,
        inside: fill(dots([[-28, -15], [-6, -18], [16, -18], [36, -15]], 2), ink),
      }),
    torso: garment('short', '#8592b0', { inside: shape('M-14,-84H20L24,-14H-18Z', rust, { depth: 4 }) }),
    arms: arms({ sleeve: '#8592b0', forearm: leather, hand: leather }),
    legs: boots(rust),
    weapon: crossbow,
    missile: arrow(night),
    sounds: { swing: 'bow' },
  });
}

export function PitFighter() {
  const knuckles = shape(star(0, 0, 20, 10, 6), steel, { depth: 1, outline: 2 }) + shape(ellipse(0, 0, 12), iron, { depth: 4 });
  return biped({
    style: 'punch',
    size: 0.95,
    build: { width: 1.45, armScale: 1.25, headScale: 0.88, headY: 6, headX: 4 },
    rest: { near: [-44, -52, 0], far: [46, -62, 0] },
    head: head(skins.tan, { jaw: 'square', nose: 'strong', blush: 0 }),
    face: snarl({ sclera: white, width: 8, y: 4 }),
    hat:
      shape('M-22,-44L-26,-68 -8,-50 2,-76 12,-50 28,-66 26,-42Z', steel, { depth: 2 }) +
      tube('M-20,-10V38M12,-10V44M44,-10V34M-20,38Q12,50 44,34', iron, 2.5) +
      shape('M-46,28C-56,-36 -26,-52 2,-52C30,-52 50,-38 48,-8Q10,-16 -22,-8L-22,36Z', iron, {
        depth: 7,
        inside: fill(dots([[-34, 0], [-34, 18], [-8, -20], [14, -21], [34, -19]], 2), ink),
      }),
    torso: garment('short', skins.tan, { clasp: steel, inside: muscles(skins.tan, '#6a3048') + baldric(night) }),
    arms: { ...arms({ sleeve: skins.tan, forearm: leather, cuff: iron, hand: iron }), hand: knuckles },
    legs: boots(skins.tan),
  });
}

export function WarDrummer() {
  const skin = '#78a060';
  const stick = () => tube('M0,10V-36', bone, 5) + shape(ellipse(-4, -41, 6) + ellipse(4, -41, 6), bone, { depth: 2, outline: 2 });
  const drum =
    shape('M-24,-50Q-32,-24 -20,-4Q14,6 48,-4Q60,-24 52,-50Z', '#d03838', {
      depth: 8,
      inside: line('M-24,-44L-12,-4 0,-40 14,0 28,-40 40,-4 52,-44', paper, 2.4) + line('M-22,-6Q14,4 50,-6', gold, 7),
    }) + shape(ellipse(14, -50, 39, 11), paper, { depth: 3 });
  return biped({
    style: 'twin',
    size: 0.95,
    arc: 'slash',
    build: { width: 1.45, headY: 2 },
    rest: { near: [-46, -70, -24], far: [48, -74, 24] },
    head:
      shape('M-10,-36C-20,-58 -8,-72 -40,-70C-26,-88 14,-82 10,-38Z', night, { depth: 4 }) +
      shape(roundRect(-12, -48, 24, 12, 3), red, { depth: 2 }) +
      shape('M-34,-10C-34,-32 -16,-40 4,-40C26,-40 38,-28 39,-8C52,10 50,42 10,44C-30,46 -46,20 -34,-10Z', skin, {
        inside: fill('M-12,-42h10l2,56 -8,4Z', red, 0.85),
      }) +
      shape('M-32,-6L-60,-18Q-56,10 -34,14Z', skin, { depth: 3 }) +
      shape('M6,11Q14,1 23,11Q24,17 14,17Q4,17 6,11Z', shade(skin, 0.15), { depth: 2 }),
    face: snarl({ mouth: 'tusks', width: 8, y: -2, brows: 6 }),
    extras: [{ front: true, art: drum }],
    torso: garment('round', skin, { inside: baldric() }),
    arms: arms({ sleeve: skin, cuff: leather, hand: skin, shoulder: spikedPauldron(leather) }),
    legs: boots(),
    weapon: stick(),
    offhand: stick(),
    skill: ['invocation', 'warcry'],
    sounds: { hit: 'hit_blunt', hurt: 'growl' },
  });
}

export function AssassinElite() {
  const silk = '#eeeaf6';
  return biped({
    style: 'thrust',
    size: 1.22,
    build: { width: 0.78, headScale: 0.8, tilt: 6 },
    rest: { near: [-46, -50, -26], far: [30, -58, 0] },
    head:
      shape('M-50,34C-56,-20 -34,-52 -20,-84C20,-60 56,-30 50,30Q0,56 -50,34Z', silk, { depth: 9 }) +
      inked('M-30,28C-34,-10 -12,-32 8,-38C34,-24 46,0 42,26Q8,48 -30,28Z', night) +
      shape('M-20,-6C-18,-34 38,-34 40,-6C40,18 26,38 13,42C-4,36 -20,18 -20,-6Z', white, { depth: 4 }) +
      fill('M-14,-2L8,6Q-6,16 -14,-2ZM37,-2L19,6Q32,15 37,-2Z', ink) +
      line('M-5,12v14M30,12v10M13,-22v10', red, 2.6),
    face: emberEyes('#ff4a58', 4, 4),
    extras: [
      {
        pivot: [-12, -76],
        role: 'trail',
        art: shape('M-12,-82C-40,-88 -54,-108 -86,-104L-76,-94 -84,-84C-56,-88 -44,-72 -12,-68Z', red, { depth: 4 }),
      },
    ],
    torso: garment('coat', silk, { trim: night, sash: red, clasp: null, inside: baldric(night) }) + neckerchief(red),
    cloak: cloak(silk, 'tattered'),
    arms: arms({ sleeve: silk, hand: night, bell: true }),
    legs: boots(night, night, silk),
    weapon: shape('M-4,-10L0,-112 4,-10Z', '#544870', { depth: 1 }) + tube('M0,-8V14M-8,-10H8', red, 4),
    colour: '#ff7080',
  });
}

export function ArenaChampion() {
  const gilt = '#f0c050';
  const laurel = each([-70, -48, -26, 30, 52], (rotate) =>
    place(2, -6, shape('M0,-42Q-10,-54 0,-66Q10,-54 0,-42Z', '#68b050', { depth: 2, outline: 2 }), { rotate }),
  );
  return biped({
    style: 'twin',
    size: 1.16,
    arc: 'slash',
    build: { width: 1.3, headScale: 0.9, headY: 3 },
    rest: { near: [-46, -52, -28], far: [46, -52, 26] },
    head:
      shape(star(0, -2, 66, 50, 12), '#d08830', { depth: 7 }) +
      head(gilt, { jaw: 'square', nose: 'none', blush: 0, bald: true }) +
      laurel +
      fill('M-18,-10L8,-2 4,8 -14,6ZM40,-10L20,-2 23,8 37,6Z', ink) +
      inked('M-6,22H34L28,38H0Z', ink) +
      fangs([[2, 23], [26, 23]], 11) +
      shape('M-8,22Q-6,8 14,10Q34,8 36,22Q24,28 14,21Q4,28 -8,22Z', tint(gilt), { depth: 2 }) +
      inked('M6,8H22L14,17Z', '#8a5020', 2),
    face: emberEyes('#ff7060', 0, 6),
    torso: garment('short', '#7a38a0', { trim: gilt, inside: breastplate(gilt) }),
    cloak: cloak('#7a38a0', 'royal', line('M-72,-10Q-30,2 10,-6L44,-10', gilt, 7)),
    arms: arms({ sleeve: skins.brown, forearm: gilt, hand: skins.brown, shoulder: pauldron(gilt) }),
    legs: greaves(gilt, skins.brown),
    weapon: sword({ length: 86 }),
    offhand: sword({ length: 86 }),
  });
}

export function TideCaller() {
  const [scales, fin, surf] = ['#4890d8', '#f88868', '#78d8ff'];
  const conch =
    glow(4, -82, 40, surf) +
    shape('M-16,-74C-20,-96 0,-102 8,-98L28,-110 22,-88C24,-68 0,-58 -16,-74Z', '#f8d8c8', {
      depth: 4,
      inside: line('M2,-98q12,6 18,16M12,-102l10,8', '#c88878', 2) + fill(ellipse(-6, -76, 8, 10), '#f08098'),
    });
  return biped({
    style: 'cast',
    size: 0.9,
    build: { headY: 6 },
    rest: { far: [54, -56, 18] },
    head:
      shape('M-44,4L-70,-6 -56,-22 -68,-44 -44,-46 -42,-72 -20,-60 -4,-80 8,-56 26,-62 24,-30Z', fin, {
        depth: 4,
        inside: line('M-30,-14L-66,-42M-20,-26L-40,-68M-4,-30V-76', shade(fin, 0.45), 2),
      }) +
      shape('M-42,2C-42,-46 34,-52 48,-4L52,18C40,44 -42,48 -42,2Z', scales, {
        inside: fill('M-40,28Q10,20 54,16V46H-40Z', '#d8f0e8') + line('M-30,2q-4,8 0,16M-22,4q-4,7 0,14', shade(scales, 0.6), 2),
      }) +
      tube('M4,26Q26,12 50,19', '#f8b8a0', 6) +
      line('M4,26Q26,14 52,19', ink, 1.6),
    face: (mood) =>
      wildEye(2, -6, 12, 1, mood, { slope: 5, iris: '#204880' }) + wildEye(36, -8, 7, -1, mood, { slope: 5, iris: '#204880', height: 10 }),
    torso: garment('ragged', '#3f8a68', {
      sash: paper,
      clasp: fin,
      inside: fill('M-30,-84h60v34h-60Z', scales) + inked(dots([[-10, -66], [2, -62], [14, -66]], 4.5), white, 1.5),
    }),
    arms: arms({ sleeve: scales, cuff: fin, hand: scales }),
    legs: paws(fin, scales),
    offhand: tube('M0,44Q6,10 0,-20T2,-66', '#b8a890', 6) + conch,
    missile: bolt(surf),
    colour: surf,
    sounds: { hit: 'water', skill: 'water' },
  });
}

export function SeaWitch() {
  const [violet, skin, kelp, lure] = ['#7a48a8', '#b8a8d8', '#3f7a58', '#d8ff80'];
  const tentacle = (d, i) => ({
    pivot: [0, -36],
    role: 'sway',
    gain: 0.6,
    lag: i * 0.2,
    art: tube(d, i % 2 ? violet : shade(violet, 0.2), 12),
  });
  return biped({
    style: 'cast',
    size: 1.15,
    build: { width: 1.15, headY: 4, tilt: 5, headScale: 0.92 },
    rest: { far: [52, -56, 8] },
    head: head(skin, { jaw: 'fine', nose: 'none', blush: 0, inside: line('M-18,18q6,4 12,2', shade(skin, 0.5), 1.8) }),
    face: snarl({ iris: '#388030', sclera: lure, width: 9, lashes: true }),
    hair: longHair(kelp, 60),
    hat:
      shape('M10,6Q34,6 40,26Q24,20 10,18Z', skin, { depth: 2 }) +
      tube('M-20,-44L-30,-68M-26,-58L-42,-62M4,-48V-76M4,-62L16,-72M26,-42L38,-62', '#f07878', 4) +
      shape('M-48,34C-60,-40 -24,-52 2,-52C32,-52 54,-34 46,14L38,-14 30,-8 22,-22 10,-10 2,-22 -12,-10 -18,-18 -26,38 -36,22Z', kelp, {
        depth: 5,
        inside: line('M-36,-20q-6,16 0,34M-14,-42l-6,14M18,-42l4,12', tint(kelp, 0.3), 2.4),
      }),
    extras: [
      'M-10,-36C-40,-10 -78,-10 -72,-44q6,-10 12,-2',
      'M10,-36C36,-6 72,-6 70,-34q-4,-8 -10,-2',
      'M-8,-36C-16,-4 -36,-2 -50,-10',
      'M8,-36C12,-4 30,-2 44,-8',
      'M0,-36Q-6,-10 2,-6',
    ].map(tentacle),
    torso: shape('M-19,-82H19Q34,-50 26,-28Q0,-18 -26,-28Q-34,-50 -19,-82Z', violet, {
      depth: 7,
      inside: panel(night) + inked(dots([[-12, -66], [-3, -61], [7, -60], [16, -65]], 3.6), white, 1.4),
    }),
    arms: arms({ sleeve: violet, forearm: skin, cuff: gold, hand: skin }),
    offhand: shaft(-70, bone, 40, 4) + tube('M0,-70Q6,-110 34,-92v8', bone, 3) + orb(34, -72, 11, lure),
    missile: bolt(lure),
    colour: lure,
    sounds: { hit: 'water', skill: 'dark', die: 'die_magic' },
  });
}
