// Units that fight on the player's side, or at least do not fight back.

import { dots, ellipse, fill, glow, inked, line, palette, place, roundRect, shade, shape, star, tube } from '../../kit/index.mjs';
import { seam } from '../parts/anatomy.mjs';
import { bolt, bullet, flame, orb, roundShield, shaft } from '../parts/armoury.mjs';
import { bigNose, emberEye, face, head, moustache, skins } from '../parts/faces.mjs';
import { arms, boots, garment, panel } from '../parts/wardrobe.mjs';
import { biped } from '../rig/biped.mjs';
import { creature } from '../rig/creature.mjs';

const { attack: red, frost, gold, ink, iron, leather, paper, steel, white, wood } = palette;
const [copper, teal] = ['#d8893e', '#2f9a9e'];
const machineSounds = { hurt: 'mech', die: 'explosion' };

export function Vendor() {
  const plum = '#9a4a9c';
  const wares =
    tube('M-58,-120V-190', wood, 3) +
    shape('M-96,-180Q-58,-224 -18,-184Q-28,-176 -38,-182Q-48,-174 -58,-181Q-68,-173 -78,-180Q-88,-174 -96,-180Z', red, {
      depth: 4,
      inside: fill('M-58,-206L-78,-172h20ZM-58,-206L-38,-174h20Z', paper),
    }) +
    shape('M-34,-40C-96,-26 -104,-100 -66,-122L-74,-136H-42L-46,-120C-16,-104 -14,-56 -34,-40Z', '#d8b478', {
      inside: inked(roundRect(-82, -82, 20, 18, 3), teal, 2),
    });
  return biped({
    style: 'slash',
    build: { width: 1.2, headY: 4 },
    rest: { near: [-42, -44, -6], far: [48, -58, 0] },
    head: head(skins.tan, { jaw: 'chubby', nose: 'none', blush: 0.6 }),
    face: face({ iris: '#6a4028', shut: 'merry', slope: -1, brows: '#4a2c38', browWidth: 4, mouth: 'none' }),
    hat:
      moustache('#4a2c38') +
      bigNose('#e8906c') +
      shape('M-48,-4C-70,-50 -20,-72 6,-70C40,-70 66,-40 46,-10Q16,-24 12,-22Q-20,-18 -48,-4Z', paper, {
        depth: 8,
        inside: line('M-50,-24Q-16,-34 12,-26M-40,-48Q-4,-50 12,-30M14,-28Q30,-48 44,-48', shade(paper, 0.4), 2.2),
      }) +
      shape(ellipse(13, -32, 8, 10), red, { depth: 3 }),
    extras: [{ pivot: [-30, -50], role: 'trail', gain: 0.25, art: wares }],
    torso: garment('round', plum, { trim: gold, sash: gold, inside: panel(paper) }),
    arms: arms({ sleeve: plum, cuff: gold, hand: skins.tan, bell: true }),
    legs: boots(paper, red),
    weapon: shaft(-16, wood, 42, 4),
    offhand:
      shape('M4,-4C-18,-4 -12,-26 -2,-30L-6,-38H14L10,-30C22,-26 26,-4 4,-4Z', leather, { depth: 4 }) +
      inked(ellipse(4, -17, 6), gold, 1.6),
    skill: 'invocation',
  });
}

export function EnochCoffin() {
  const blood = '#ff4060';
  const lid = 'M-20,-134H24L42,-98 26,-6H-22L-38,-98Z';
  const candle = (x, height) => shape(roundRect(x - 5, -height, 10, height, 3), paper, { depth: 3 }) + flame(x, -height - 1, 0.4, blood);
  return creature({
    style: 'ram',
    halfWidth: 46,
    focus: [2, -84, 90],
    colour: blood,
    skill: ['invocation', 'dark'],
    sounds: { hurt: 'block', die: 'break' },
    pieces: [
      {
        name: 'body',
        pivot: [0, -6],
        art:
          shape('M-32,-130H0V-2H-34L-50,-94Z', '#2f2844') +
          shape(lid, '#56406c', { depth: 7, inside: line(lid, gold, 9) }) +
          shape(
            'M2,-84C-8,-104 -22,-100 -28,-94Q-20,-90 -20,-80Q-12,-84 -8,-74L2,-66 12,-74Q16,-84 24,-80Q24,-90 32,-94C26,-100 12,-104 2,-84Z',
            gold,
            { depth: 2 },
          ) +
          seam('M2,-60V-24', blood),
      },
      { name: 'heart', role: 'pulse', pivot: [2, -84], art: orb(2, -84, 7, blood) },
      { name: 'candles', on: 'ground', art: candle(-44, 22) + candle(42, 16) },
    ],
  });
}

function cannon(colour, muzzles) {
  const wheel = (x, rim) =>
    shape(ellipse(x, -22, 22), rim, { depth: 4 }) +
    shape(star(x, -22, 15, 11, 8), gold, { depth: 2, outline: 2 }) +
    inked(ellipse(x, -22, 5), iron, 2);
  return creature({
    style: 'fire',
    halfWidth: 48,
    focus: [4, -68, 96],
    missile: bolt(frost),
    muzzle: [66, -72],
    colour: frost,
    sounds: { ...machineSounds, hit: 'lightning', skill: 'lightning' },
    pieces: [
      {
        name: 'aerial',
        on: 'head',
        role: 'sway',
        pivot: [-22, -92],
        art: tube('M-22,-92L-32,-118', iron, 2) + tube('M-32,-100l12,-4M-35,-108l11,-4', gold, 2) + orb(-34, -124, 6, frost),
      },
      { name: 'body', pivot: [0, -20], art: wheel(24, shade(iron)) + shape('M-44,-14L-22,-52H20L34,-18Z', wood) },
      {
        name: 'head',
        pivot: [-4, -60],
        art:
          muzzles +
          shape(ellipse(-8, -68, 33, 29), colour, {
            depth: 8,
            inside: line('M14,-96Q26,-68 14,-40', gold, 6) + fill(dots([[-30, -76], [-31, -62], [-24, -50]], 1.8), ink),
          }) +
          shape(ellipse(-5, -70, 14), gold, { depth: 2 }) +
          inked(ellipse(-5, -70, 9.5), '#24465a', 2),
        face: (mood) => emberEye(-5, -71, 7, 1, mood, frost),
      },
      { name: 'wheel', art: wheel(-14, iron) },
    ],
  });
}

const barrel = (y, bore) =>
  shape(`M10,${y - bore}L52,${y - bore - 2}V${y + bore + 2}L10,${y + bore}Z`, iron, { depth: 4 }) +
  shape(roundRect(48, y - bore - 5, 13, 2 * bore + 10, 5), gold, { depth: 3 }) +
  glow(63, y, bore * 1.6, frost);

export const EMP616 = () => cannon(copper, barrel(-70, 13));
export const FastEMP616 = () => cannon(red, barrel(-82, 5) + place(6, 0, barrel(-60, 5)));

function robot({ colour, light, crest, arm, ...more }) {
  const tracks =
    shape(roundRect(-38, -26, 76, 26, 13), '#4a4466', { depth: 3 }) + inked(dots([[-23, -13], [0, -13], [23, -13]], 7), steel, 2);
  return creature({
    halfWidth: 44,
    focus: [4, -94, 76],
    colour: light,
    sounds: machineSounds,
    ...more,
    pieces: [
      { name: 'tracks', on: 'figure', art: tracks },
      {
        name: 'body',
        pivot: [0, -24],
        art:
          shape('M-26,-72H26Q34,-46 22,-24H-22Q-34,-46 -26,-72Z', copper, { inside: inked('M-34,-38h68v16h-68Z', colour, 2) }) +
          orb(0, -53, 7, light),
      },
      {
        name: 'head',
        pivot: [0, -72],
        art: crest + shape('M-32,-72C-38,-130 42,-130 36,-72Z', colour, { depth: 7 }) + inked(roundRect(-16, -102, 50, 22, 10), '#24304a'),
        face: (mood) => emberEye(-1, -93, 7, 1, mood, light) + emberEye(22, -93, 6, -1, mood, light),
      },
      { name: 'offArm', pivot: [-28, -62], art: tube('M-28,-62L-42,-48', iron, 7) + shape(ellipse(-44, -42, 10), steel, { depth: 3 }) },
      { name: 'arm', pivot: [26, -60], gain: 0.3, art: arm },
    ],
  });
}

export const Defender = () =>
  robot({
    style: 'ram',
    colour: teal,
    light: frost,
    skill: ['invocation', 'shield'],
    crest: tube('M0,-114v-12', iron, 2) + orb(0, -131, 6, frost),
    arm: place(40, -48, roundShield(teal, gold, glow(3, 0, 22, frost) + inked(star(3, 0, 12, 10.4, 3), frost, 2)), { scale: [0.9, 1.2] }),
  });

export const Attacker = () =>
  robot({
    style: 'fire',
    colour: red,
    light: '#ffd060',
    missile: bullet(),
    muzzle: [76, -54],
    crest: shape('M-18,-108L-24,-134 -6,-122 4,-140 12,-120 26,-130 22,-106Z', steel, { depth: 3 }),
    arm:
      tube('M40,-60H72M40,-49H72', steel, 5) +
      shape(roundRect(20, -68, 30, 27, 8), iron, { depth: 4 }) +
      shape(roundRect(60, -67, 7, 25, 3), gold, { depth: 2 }),
  });

export function Dummy() {
  const [sack, straw] = ['#d8b880', '#f0d060'];
  const stitchedEye = (x, mood) =>
    mood === 'hurt'
      ? line(`M${x - 6},-122l12,12m0,-12l-12,12`, ink, 3)
      : inked(ellipse(x, -116, 6.5), '#5a4060', 2) + line(`M${x - 2},-118l4,4m0,-4l-4,4`, paper, 1.2);
  return creature({
    style: 'ram',
    halfWidth: 38,
    focus: [2, -114, 76],
    sounds: { hurt: 'block', die: 'break' },
    pieces: [
      { name: 'stand', on: 'figure', art: shape('M-28,0L-18,-12H18L28,0Z', wood, { depth: 3 }) },
      {
        name: 'body',
        pivot: [0, -8],
        art:
          shaft(-80, wood, -10, 9) +
          tube('M-50,-72H50', wood, 7) +
          shape(star(-50, -72, 15, 7, 6) + star(50, -72, 15, 7, 6), straw, { depth: 2 }) +
          shape('M-20,-40L-26,-20 -12,-28 -6,-16 2,-28 12,-18 16,-30 26,-22 20,-40Z', straw, { depth: 2 }) +
          shape('M-28,-84H28Q34,-52 20,-34H-20Q-34,-52 -28,-84Z', sack) +
          inked(ellipse(3, -58, 17), red, 2) +
          fill(ellipse(3, -58, 11), white) +
          fill(ellipse(3, -58, 5), red),
      },
      {
        name: 'head',
        pivot: [0, -84],
        art:
          shape(ellipse(2, -112, 34, 29), sack) +
          line('M-8,-98q12,6 26,-1M-3,-100v7M5,-98v7M13,-100v7', ink, 2) +
          place(-4, -132, shape('M-30,0L-23,-30H23L30,0Z', iron, { inside: line('M-30,-8h60', ink, 2) }), { rotate: -12 }),
        face: (mood) => stitchedEye(-6, mood) + stitchedEye(19, mood),
      },
    ],
  });
}
