// The heroes of the Ancient Council: violet, silver and starlight.

import {
  each, ellipse, fill, glow, inked, line, palette, place, polar, roundRect, shade, shape, star, tint, tube,
} from '../../kit/index.mjs';
import { bolt, fireball, flame, roundShield, shaft, shard, staff } from '../parts/armoury.mjs';
import { beard, bigNose, ear, face, hairCap, head, longHair, moustache, skins } from '../parts/faces.mjs';
import { arms, baldric, boots, breastplate, cloak, furCollar, garment, greaves, panel, pauldron } from '../parts/wardrobe.mjs';
import { biped } from '../rig/biped.mjs';

const { attack: red, frost, gold, ink, night, paper, sun, white, wood } = palette;
const violet = '#6d4cc0';
const silver = '#dfe4f4';

const sleeves = (colour, cuff, hand) => arms({ sleeve: colour, cuff, hand, bell: true });
const stars = (centres, colour = sun) =>
  fill(
    each(centres, ([x, y]) => star(x, y, 6, 2.2)),
    colour,
  );

export function Alrik() {
  const [snow, glare] = ['#ece6fa', '#d070ff'];
  const hat =
    shape('M-78,-2C-62,-30 -30,-40 0,-42C30,-44 60,-42 76,-26C54,-14 30,-18 4,-16C-24,-14 -50,2 -78,-2Z', violet, { depth: 5 }) +
    shape('M-36,-30C-30,-50 -26,-62 -26,-74L-42,-72 -58,-56C-60,-82 -40,-102 -16,-100C8,-94 20,-62 34,-38Q0,-26 -36,-30Z', violet, {
      depth: 9,
      inside:
        shape('M-44,-44Q0,-40 30,-52L40,-30 -44,-20Z', gold, { depth: 2 }) +
        line('M-26,-74l12,-3', ink, 2.2) +
        stars([[-4, -70], [-30, -88]]),
    }) +
    shape(star(8, -38, 11, 8), glare, { depth: 3 }) +
    shape(ellipse(-58, -52, 5), gold, { depth: 2 });
  const hole = (x, y) =>
    glow(x, y, 46, glare, 0.9) +
    inked(ellipse(x, y, 13), ink, 3, tint(glare)) +
    line(`M${x - 22},${y + 7}Q${x},${y + 8} ${x + 22},${y - 8}`, white, 2.4);
  return biped({
    style: 'cast',
    rest: { far: [52, -56, 18] },
    head: head(skins.peach, { nose: 'none' }),
    face: face({ iris: '#b04ad0', slope: 3, height: 7.5, brows: snow, browWidth: 7, mouth: 'none' }),
    hair: longHair(snow, 44),
    hat: beard(snow, 'C50,40 28,62 22,78Q18,90 26,98C-6,90 -48,44 -40,2Z') + moustache(white) + bigNose('#f0a484') + hat,
    torso: garment('robe', violet, { trim: gold, inside: panel(gold) }),
    cloak: cloak('#3f2f88'),
    arms: sleeves(violet, gold, skins.peach),
    legs: boots(),
    offhand: staff(hole(0, -82), '#5a4060'),
    missile: bolt(glare, hole(0, 0)),
    colour: glare,
    skill: ['stomp', 'explosion'],
    sounds: { hit: 'dark' },
  });
}

export function Ophelia() {
  const [hair, wine, omen] = ['#3a2c58', '#8a2f78', '#ff8a5a'];
  const crown =
    each([-64, -32, 0, 32, 64], (rotate) => place(4, -54, shape('M-5,-16L0,-44 5,-16Z', gold, { depth: 2, outline: 2 }), { rotate })) +
    shape('M-34,-54Q4,-90 42,-54Q4,-26 -34,-54Z', gold, { depth: 3 }) +
    inked('M-23,-54Q4,-77 31,-54Q4,-36 -23,-54Z', white, 2) +
    inked(ellipse(5, -55, 9.5), omen, 2) +
    fill(ellipse(5, -55, 3, 7), ink);
  const hourglass =
    glow(8, -38, 40, omen, 0.7) +
    shape('M-6,-58H22Q22,-44 11,-38Q22,-32 22,-18H-6Q-6,-32 5,-38Q-6,-44 -6,-58Z', '#f0e8f8', {
      depth: 2,
      inside: fill('M-6,-48H22L8,-36ZM-6,-18L8,-30 22,-18Z', omen),
    }) +
    tube('M-9,-60H25M-9,-16H25', gold, 4);
  return biped({
    style: 'cast',
    build: { width: 0.9, hover: 6 },
    rest: { far: [52, -54, 4] },
    head: head(skins.pale, { jaw: 'fine', blush: 0.25 }),
    face: face({ iris: omen, shut: true, mouth: 'lips' }),
    hair: longHair(hair, 80),
    hat:
      shape('M-40,-6Q4,-8 44,-6L43,16Q14,12 -38,20Z', paper, { depth: 3, inside: line('M-12,4q9,7 18,0M22,4q7,6 14,-1', wine, 2.4) }) +
      hairCap(hair, 'blunt') +
      crown,
    extras: [
      {
        on: 'head',
        pivot: [-42, 4],
        role: 'trail',
        art: shape('M-42,0C-62,-10 -72,4 -92,-6L-86,8C-70,14 -62,4 -50,10C-62,16 -64,28 -80,32L-68,40C-54,34 -52,20 -42,12Z', paper, {
          depth: 3,
        }),
      },
    ],
    torso: garment('gown', wine, { trim: gold, sash: gold, clasp: omen, inside: panel(night) }),
    arms: sleeves(wine, gold, skins.pale),
    offhand: hourglass,
    missile: bolt(omen),
    colour: omen,
    skill: ['invocation', 'dark'],
  });
}

export function Chen() {
  const [saffron, straw] = ['#f0982c', '#e0bc70'];
  const charm = (x, y) => ({
    on: 'head',
    front: true,
    pivot: [x, y],
    role: 'sway',
    art:
      inked(`M${x - 6},${y}h12v28l-6,-4 -6,4Z`, '#ffe880', 2) +
      line(`M${x},${y + 5}v14M${x - 3},${y + 9}h6M${x - 3},${y + 14}h6`, red, 1.6),
  });
  const hat =
    shape('M-80,-12Q-30,-36 2,-70Q34,-36 82,-16Q4,-4 -80,-12Z', straw, {
      depth: 8,
      inside: line('M2,-70L-44,-10M2,-70L-10,-8M2,-70L24,-8M2,-70L54,-12M-40,-34Q2,-26 44,-36', shade(straw, 0.45), 1.6),
    }) + shape(ellipse(2, -70, 6, 5), red, { depth: 2 });
  const ring = (x, y, radius) => line(ellipse(x, y, radius), ink, 7) + line(ellipse(x, y, radius), gold, 3);
  return biped({
    style: 'thrust',
    rest: { near: [-50, -50, -26], far: [36, -60, 0] },
    head: head(skins.peach, { nose: 'strong', blush: 0.2 }) + ear(skins.peach),
    face: face({ iris: '#5a3a28', slope: 4, height: 7, browWidth: 5, mouth: 'firm' }),
    hat,
    extras: [charm(-46, -10), charm(62, -14)],
    torso:
      garment('robe', saffron, { sash: night, clasp: null, inside: shape('M-30,-84H-4L34,-40V-8L-30,-50Z', '#b83838', { depth: 3 }) }) +
      each([-80, -52, -24, 4, 32, 60, 84], (angle) =>
        shape(ellipse(...polar(3, -80, 22, 180 + angle), 5.5), '#7a4030', { depth: 2, outline: 2 }),
      ),
    arms: sleeves(saffron, paper, skins.peach),
    legs: boots(paper, night, paper),
    weapon:
      shaft(-70, '#8a3838') +
      tube('M0,-70C-28,-78 -16,-108 0,-104C16,-108 28,-78 0,-70V-114', gold, 3) +
      ring(-17, -76, 6) +
      ring(17, -76, 6),
    colour: '#ffe880',
    skill: ['invocation', 'buff'],
    sounds: { hit: 'hit_blunt' },
  });
}

export function Cinder() {
  const [blaze, char] = ['#ff7a2a', '#4a3450'];
  const fire =
    glow(0, -50, 86, blaze, 0.6) +
    shape(
      'M-44,14C-66,-4 -58,-24 -72,-44Q-56,-44 -50,-36C-56,-60 -42,-70 -46,-92Q-28,-84 -22,-68C-20,-88 -4,-94 -2,-116C18,-100 18,-84 18,-70Q28,-74 32,-90C52,-64 58,-30 44,4Z',
      '#f0502a',
      {
        depth: 0,
        inside: fill(
          'M-40,0C-50,-24 -38,-44 -34,-62L-20,-48C-16,-66 -4,-74 0,-90C10,-74 8,-62 12,-52L30,-64C42,-40 42,-20 38,0Z',
          '#ffa030',
        ),
      },
    );
  return biped({
    style: 'cast',
    size: 0.95,
    build: { tilt: 4, width: 0.92 },
    rest: { near: [-52, -56, -8], far: [52, -58, 8] },
    head: head(skins.tan, { inside: fill(ellipse(-16, 26, 7, 3.5), ink, 0.3) }),
    face: face({ iris: '#f05a1a', slope: 4, brows: '#c0381a', browWidth: 4, mouth: 'grin' }),
    hat: place(0, 2, hairCap('#ffb838'), { scale: 0.97 }) + ear(skins.tan),
    extras: [{ on: 'head', pivot: [0, -10], role: 'flame', art: fire }],
    torso: garment('ragged', '#c8383a', { inside: panel(gold) + fill('M-34,-30l10,-6 8,6 12,-8 10,8 12,-6 16,6v20h-68Z', char, 0.85) }),
    cloak: cloak(char, 'tattered'),
    arms: arms({ sleeve: '#c8383a', forearm: skins.tan, cuff: gold, hand: skins.tan }),
    legs: boots(char),
    weapon: flame(-4, -10, 0.85),
    offhand: flame(5, -10, 1),
    missile: fireball(),
    colour: blaze,
    sounds: { hit: 'fire', skill: 'explosion' },
  });
}

export function Isolde() {
  const [hair, ice] = ['#eef6ff', '#68b8f0'];
  const crown = each([[-52, 30], [52, 30], [-27, 44], [27, 44], [0, 60]], ([rotate, height]) =>
    place(3, -8, shape(`M-8,-34L-9,${-26 - height * 0.7} 0,${-36 - height} 9,${-26 - height * 0.7} 8,-34Z`, frost, { depth: 5 }), {
      rotate,
    }),
  );
  const flake = each([0, 60, 120, 180, 240, 300], (rotate) => place(0, -84, tube('M0,0V-22M-6,-19L0,-13 6,-19', white, 2), { rotate }));
  return biped({
    style: 'cast',
    build: { width: 0.95, tilt: -3 },
    rest: { far: [52, -56, 18] },
    head: crown + head('#f4e4ec', { jaw: 'fine', blush: 0.2 }),
    face: face({ iris: '#38a0e8', slope: 3, height: 9, lashes: true, brows: '#8aa8d8', browWidth: 2.4, mouth: 'firm' }),
    hair: longHair('#c8e0f8', 50),
    hat: hairCap(hair, 'parted') + tube('M-40,-24Q2,-46 44,-26', ice, 4) + shape(star(8, -36, 11, 7), '#3878e0', { depth: 2 }),
    torso:
      garment('gown', ice, {
        trim: white,
        sash: silver,
        clasp: frost,
        inside: fill('M-44,0L-30,-28 -20,-8 -8,-32 4,-8 16,-32 26,-8 34,-26 44,0Z', white, 0.7),
      }) + furCollar(white),
    cloak: cloak('#4868c0', 'royal', line('M-72,-10Q-30,2 10,-6L44,-10', white, 10)),
    arms: sleeves(ice, white, '#f4e4ec'),
    offhand: shaft(-66, silver, 44, 4.5) + glow(0, -84, 44, frost, 0.8) + flake + inked(star(0, -84, 9, 6, 6), frost, 2),
    missile: shard(frost),
    colour: frost,
    sounds: { hit: 'ice', skill: 'ice' },
  });
}

export function Vesper() {
  const [dusk, hair] = ['#3c48a8', '#c8a8f0'];
  const tip =
    shape('M-6,-70C-50,-86 -82,-56 -84,0L-74,2C-68,-24 -56,-36 -38,-32Z', dusk, { depth: 6, inside: stars([[-52, -56], [-72, -28]]) }) +
    glow(-80, 12, 26, sun) +
    shape(star(-80, 12, 15, 7, 5), sun, { depth: 3 });
  const lantern =
    tube('M0,44V-78Q4,-104 32,-94', wood, 4.5) +
    line('M30,-94v12', ink, 2.5) +
    glow(30, -62, 48, sun, 0.9) +
    shape('M18,-78H42L46,-50H14Z', '#fff0b8', { depth: 0 }) +
    fill(star(30, -63, 11, 5, 5), '#f7a01c') +
    shape('M15,-77L30,-87 45,-77ZM12,-51H48L44,-44H16Z', gold, { depth: 2 });
  return biped({
    style: 'cast',
    size: 0.88,
    build: { headScale: 1.06, tilt: 5 },
    rest: { far: [52, -56, 8] },
    head: head(skins.brown, { jaw: 'chubby', blush: 0.5 }),
    face: face({ iris: '#f0b030', slope: 0, height: 6.5, lashes: true, brows: shade(hair), browWidth: 2, mouth: 'sing' }),
    hair: longHair(hair, 40),
    hat:
      hairCap(hair, 'blunt') +
      shape('M-46,-22C-48,-86 40,-88 46,-26Z', dusk, { depth: 8, inside: stars([[-18, -52], [16, -56]]) }) +
      shape('M-52,-26Q0,-48 50,-32Q54,-22 48,-17Q0,-30 -48,-10Q-56,-16 -52,-26Z', paper, { depth: 4 }),
    extras: [{ on: 'head', pivot: [-22, -54], role: 'trail', gain: 0.7, art: tip }],
    torso: garment('robe', dusk, { trim: paper, sash: null, inside: stars([[-14, -50], [14, -58], [4, -32], [22, -26], [-20, -24]]) }),
    arms: sleeves(dusk, paper, skins.brown),
    legs: boots(paper, '#f0a0c0'),
    offhand: lantern,
    missile: bolt(sun, shape(star(0, 0, 19, 9, 5), sun, { depth: 3, outline: 2 })),
    skill: ['invocation', 'sparkle'],
    named: { StarfallBuff: ['invocation', 'holy'] },
  });
}

export function Maren() {
  const [indigo, moon] = ['#4a4898', '#f8f0c0'];
  const crescent = (x, y, scale, rotate = 0) =>
    place(
      x,
      y,
      shape('M-26,-30C-52,6 -18,26 0,26C18,26 52,6 26,-30C32,-4 14,8 0,8C-14,8 -32,-4 -26,-30Z', moon, { depth: 4, outline: 2.6 / scale }),
      { scale, rotate },
    );
  return biped({
    style: 'slash',
    rest: { near: [-48, -52, -22] },
    head: glow(2, -70, 60, '#c8d0ff', 0.7) + crescent(2, -68, 1.15) + head(skins.dark, { jaw: 'fine', blush: 0.25 }),
    face: face({ iris: '#a8b8ff', slope: 2, lashes: true, brows: silver, browWidth: 2.6, mouth: 'small' }),
    hair: longHair('#c8cce8', 54),
    hat: hairCap(silver, 'parted') + tube('M-44,-18Q2,-42 45,-22', indigo, 5) + inked(ellipse(12, -31, 7), moon, 2),
    torso: garment('robe', indigo, { trim: moon, sash: silver, clasp: moon, inside: breastplate(silver) }),
    cloak: cloak('#2f2f70', 'flowing', stars([[-50, -30], [-36, -44]])),
    arms: arms({ sleeve: indigo, forearm: silver, hand: skins.dark, shoulder: pauldron(silver, moon) }),
    legs: greaves(silver),
    weapon: shaft(-62, indigo, 36) + crescent(0, -80, 0.78, -35),
    shield: roundShield(night, silver, crescent(3, 0, 0.38, 50)),
    colour: '#c8d0ff',
    skill: ['invocation', 'holy'],
    sounds: { hit: 'hit_magic' },
  });
}

export function Kaede() {
  const [fox, maple] = ['#e06a30', '#d0343c'];
  const foxEar = (x, y, rotate) =>
    place(
      x,
      y,
      shape('M-15,6Q-14,-24 0,-40Q16,-22 15,6Z', fox, {
        depth: 4,
        inside: fill('M-7,4Q-6,-14 0,-22Q8,-12 7,4Z', white) + fill('M-12,-28h24v-14h-24Z', night),
      }),
      { rotate },
    );
  const katana =
    shape('M-4,-16C-4,-60 0,-96 14,-128C14,-92 7,-56 5,-16Z', '#eef4fc', { depth: 3 }) +
    tube('M0,-12V20', night, 6) +
    shape(roundRect(-11, -18, 23, 7, 3), gold, { depth: 2 });
  return biped({
    style: 'slash',
    build: { width: 0.92, tilt: 3 },
    rest: { near: [-44, -48, -42], far: [34, -44, 0] },
    head: foxEar(26, -42, 18) + head(skins.fair, { jaw: 'fine', inside: line('M-20,20l10,2M34,21l8,-2', maple, 2.6) }),
    face: face({ iris: '#e09a20', slope: 5, height: 8.5, lashes: true, slit: true, brows: shade(fox), browWidth: 2.4, mouth: 'firm' }),
    hat: hairCap(fox, 'blunt') + foxEar(-20, -42, -18) + shape(star(-34, -20, 13, 7, 5), maple, { depth: 2 }),
    extras: [
      {
        pivot: [-18, -32],
        role: 'sway',
        art: shape('M-18,-38C-44,-34 -58,-40 -92,-44C-90,-10 -52,2 -18,-22Z', fox, {
          inside: fill('M-96,-48L-70,-44 -76,-34 -66,-28 -72,-20 -62,-8 -96,-8Z', white),
        }),
      },
      {
        on: 'head',
        pivot: [-34, -38],
        role: 'trail',
        art: shape('M-28,-40C-52,-78 -88,-54 -78,-20Q-74,-4 -86,10C-56,8 -54,-18 -42,-26Z', fox),
      },
    ],
    torso: garment('robe', white, {
      trim: maple,
      sash: maple,
      clasp: gold,
      inside: fill('M-40,-44h80v44h-80Z', '#4a3c78') + baldric(maple) + line('M-14,-36l-5,28M4,-36v30M18,-36l5,28', ink, 1.6),
    }),
    arms: sleeves(maple, white, skins.fair),
    legs: boots(white, night, white),
    weapon: katana,
    colour: '#ff9a80',
  });
}
