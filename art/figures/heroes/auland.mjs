// The heroes of Auland: blue and gold, knights, chapels and drill.

import { dots, ellipse, fill, glow, inked, line, palette, place, roundRect, shade, shape, star, tint } from '../../kit/index.mjs';
import { arrow, blade, bolt, bow, hilt, kiteShield, quiver, roundShield, shaft, spear, sword } from '../parts/armoury.mjs';
import { beard, bigNose, cowl, ear, face, hairCap, head, hood, longHair, moustache, skins } from '../parts/faces.mjs';
import {
  arms, baldric, boots, breastplate, cloak, furCollar, garment, greaves, panel, pauldron, spikedPauldron,
} from '../parts/wardrobe.mjs';
import { biped } from '../rig/biped.mjs';

const { attack: red, bone, gold, ink, iron, leather, paper, steel, sun, water, white, wood } = palette;
const blue = '#3572cc';
const mail = '#8592b0';

const plateArms = (metal = steel, trim) =>
  arms({ sleeve: mail, forearm: metal, hand: shade(metal, 0.15), shoulder: pauldron(metal, trim) });

export function Asimov() {
  const plume = shape(
    'M-4,-50C-4,-84 -44,-92 -66,-66C-76,-54 -74,-40 -86,-30C-72,-27 -64,-33 -60,-40C-60,-30 -62,-24 -66,-18C-44,-22 -42,-46 -24,-44Z',
    red,
    { depth: 8, inside: line('M-12,-58Q-38,-80 -62,-50M-20,-52Q-42,-62 -52,-34', shade(red, 0.5), 2) },
  );
  const helm = shape('M-46,8C-52,-34 -26,-54 2,-54C30,-54 50,-36 47,-12Q10,-24 -22,-12L-19,20 -10,36Q-32,38 -48,26Z', steel, {
    depth: 8,
    inside: fill('M-34,-26Q-28,-44 -8,-47L-6,-41Q-22,-38 -27,-23Z', white, 0.9),
  });
  const visor = shape('M-36,-22Q0,-44 18,-46Q40,-38 54,-24L50,-13Q12,-26 -30,-8Z', '#dbe4ee', {
    depth: 4,
    inside: line('M6,-34v8M16,-36v9M26,-34v8M36,-30v7', ink, 3),
  });
  return biped({
    style: 'slash',
    head: head(skins.peach),
    face: face({ iris: '#3f83d8', slope: 3, brows: '#6b3a22', mouth: 'smirk' }),
    hat:
      shape('M-22,-18L-20,0 -10,-12 -4,-7 8,-15 14,-8 24,-16 38,-10 38,-24Z', '#b86a30', { depth: 3 }) +
      helm +
      visor +
      shape(ellipse(-34, -10, 9), gold, { depth: 3 }) +
      shape('M-12,-52l3,-10h12l3,9Z', gold, { depth: 2 }) +
      fill(dots([[-36, 20], [-27, 25]], 2), ink),
    extras: [{ on: 'head', pivot: [-4, -52], role: 'trail', art: plume }],
    torso: garment('short', blue, { trim: gold, inside: breastplate() }),
    cloak: cloak('#d23f3a'),
    arms: plateArms(),
    legs: greaves(),
    weapon: sword(),
    shield: kiteShield(blue),
  });
}

export function Delroy() {
  const whiskers = '#7a4526';
  const helm = shape('M-47,30L-46,-44Q0,-60 46,-44L48,-10 20,-12 18,12H10L8,-12 -22,-10 -20,34Q-36,38 -47,30Z', steel, {
    depth: 8,
    inside:
      fill('M-36,-40l10,-3v22l-10,2Z', white, 0.8) +
      inked('M-50,-22Q0,-30 50,-22v11Q0,-17 -50,-8Z', gold, 2) +
      fill(dots([[-34, 8], [-34, 22]], 2.2), ink),
  });
  const battlements = shape('M-50,-40V-64l17,-3v9l13,-2v-9h18v9h13v-9l17,2v9l9,2v-8l13,3V-40Q0,-52 -50,-40Z', iron, { depth: 5 });
  const gate = fill('M-10,22V-10h-4v-14h7v6h6v-6h7v6h6v-6h7v14h-4V22H9V10Q3,0 -3,10V22Z', paper);
  return biped({
    style: 'smash',
    build: { width: 1.3, headY: 5 },
    rest: { far: [40, -50, 0] },
    head: head(skins.tan, { jaw: 'square', nose: 'none' }),
    face: face({ iris: '#5a7a3a', slope: 5, height: 8, brows: whiskers, browWidth: 5, mouth: 'none' }),
    hat:
      battlements +
      helm +
      shape('M15,21Q-2,16 -10,28Q-18,30 -20,22Q-24,42 0,37Q10,35 15,29Q30,42 44,34Q52,28 48,19Q44,28 38,25Q30,17 15,21Z', whiskers, {
        depth: 3,
      }),
    torso: garment('short', '#2c58a8', { trim: gold, inside: breastplate() }),
    arms: plateArms(steel, gold),
    legs: greaves(),
    weapon:
      shaft(-50, wood, 18, 7) +
      shape(star(0, -62, 27, 16, 8), steel, { depth: 3 }) +
      shape(ellipse(0, -62, 16), iron, { depth: 5 }) +
      shape(ellipse(0, -62, 5), gold, { depth: 1 }),
    shield:
      shape('M-24,-42Q4,-56 32,-42L30,34Q4,58 -22,34Z', gold, { depth: 4 }) +
      shape('M-17,-37Q4,-47 25,-37L23,31Q4,48 -15,31Z', blue, { depth: 8, outline: 1.8 }) +
      gate,
    sounds: { skill: 'block' },
  });
}

export function Melissa() {
  const linen = '#f7f0e2';
  return biped({
    style: 'cast',
    head: head(skins.brown),
    face: face({ iris: '#d8962a', slope: -1, lashes: true, brows: '#3d2a48', browWidth: 2.4 }),
    hair: shape('M-44,-14C-44,-44 -22,-54 2,-54C30,-54 48,-38 48,-10L58,48Q0,62 -64,54Z', linen, {
      depth: 9,
      inside: line('M-64,47Q0,56 58,41', gold, 5),
    }),
    hat:
      hairCap('#4a3054', 'parted') +
      shape('M-52,34C-56,-30 -30,-57 2,-57C30,-57 50,-42 50,-16Q0,-42 -34,-12L-36,38Z', linen, { depth: 5 }) +
      shape('M-40,-12Q-6,-38 48,-18L46,-30Q-4,-50 -40,-24Z', gold, { depth: 3 }) +
      shape(star(12, -35, 16, 9, 6), gold, { depth: 3 }) +
      shape(ellipse(12, -35, 6), water, { depth: 2 }),
    extras: [
      {
        on: 'head',
        role: 'float',
        gain: 0.5,
        bare: true,
        art: glow(-2, -24, 80, sun, 0.5) + line(ellipse(-2, -24, 60), gold, 6) + line(ellipse(-2, -24, 60), white, 2),
      },
    ],
    torso: garment('robe', linen, { trim: water, sash: gold, clasp: water, inside: panel(water) }),
    arms: arms({ sleeve: linen, hand: skins.brown, cuff: water, bell: true }),
    legs: boots(),
    offhand:
      shaft(-66, paper) +
      glow(0, -82, 46, sun, 0.8) +
      shape(star(0, -82, 25, 14, 8), gold, { depth: 3 }) +
      shape(ellipse(0, -82, 9), white, { depth: 2 }),
    missile: bolt(sun),
    skill: ['invocation', 'heal'],
    named: { AuraOfDoom: ['invocation', 'dark'] },
    sounds: { hit: 'holy' },
  });
}

export function Yuly() {
  const [green, ginger] = ['#3f9158', '#e8772f'];
  const braid =
    shape('M-36,56h12q4,12 -5,20q-11,-8 -7,-20Z', ginger, { depth: 3 }) +
    shape(ellipse(-30, 48, 8), ginger, { depth: 3 }) +
    shape(ellipse(-31, 35, 9), ginger, { depth: 3 });
  const feather = shape('M-36,-34Q-66,-54 -54,-88Q-28,-66 -31,-36Z', paper, { depth: 3, inside: fill('M-70,-94h50v24l-50,4Z', red) });
  return biped({
    style: 'bow',
    build: { tilt: -3, width: 0.92 },
    head: hood(green) + head(skins.fair, { jaw: 'fine' }),
    face: face({
      iris: '#2f9a6a',
      slope: 1,
      lashes: true,
      brows: shade(ginger),
      mouth: 'grin',
      marks: fill(dots([[-14, 22], [-9, 25], [-5, 22], [33, 23]], 1.1), '#b8643a'),
    }),
    hat: place(2, 3, hairCap(ginger), { scale: 0.92 }) + cowl(green) + braid,
    extras: [{ art: quiver() }, { on: 'head', pivot: [-34, -36], role: 'sway', front: true, art: feather }],
    torso: garment('short', '#c9a060', { inside: baldric() }),
    cloak: cloak(green),
    arms: arms({ sleeve: '#f0e0bc', forearm: leather, hand: skins.fair }),
    legs: boots(),
    offhand: bow(),
    missile: arrow(),
    colour: '#a8f0b0',
    sounds: { skill: 'wind' },
  });
}

function marshal(kit) {
  const [snow, wine] = ['#f0ecf4', '#9c2f4a'];
  const comb = shape('M-30,-40C-30,-84 34,-86 34,-42Z', gold, {
    depth: 5,
    inside: line('M-16,-46l-5,-18M2,-48v-24M18,-46l6,-18', shade(gold, 0.5), 2),
  });
  const morion =
    shape('M-40,-18C-40,-64 42,-64 42,-18Z', steel, { depth: 8, inside: fill('M-28,-28Q-24,-44 -8,-47v6Q-18,-38 -21,-27Z', white, 0.9) }) +
    shape('M-68,-34Q-44,-20 2,-24Q46,-22 70,-38Q60,-10 2,-11Q-56,-6 -68,-34Z', steel, {
      depth: 4,
      inside: fill(dots([[-30, -16], [-8, -17], [14, -17], [36, -19]], 2), gold),
    });
  const plume = shape('M-24,-44C-40,-84 -76,-78 -84,-50Q-72,-58 -66,-52Q-56,-58 -40,-34Z', blue, { depth: 5 });
  return biped({
    build: { width: 1.15, headY: 3 },
    head: head(skins.peach, { jaw: 'square', nose: 'none' }),
    face: face({ iris: '#5b7aa8', slope: 4, height: 7.5, brows: snow, browWidth: 6, mouth: 'none', patch: true }),
    hat:
      shape('M-42,-12L-24,-10Q-24,18 -6,28L-14,34 -14,44 -26,38 -34,44 -38,32 -50,30 -44,18 -52,8Z', snow, { depth: 4 }) +
      shape('M6,34H24L16,56Z', snow, { depth: 3 }) +
      moustache(snow) +
      bigNose('#f0a484') +
      comb +
      morion,
    torso: garment('short', wine, { trim: gold, inside: breastplate() + baldric(blue) }),
    cloak: cloak(blue),
    arms: arms({ sleeve: wine, forearm: steel, hand: leather, shoulder: pauldron(gold) }),
    legs: boots(wine, '#4a3446'),
    skill: ['invocation', 'warcry'],
    ...kit,
    extras: [{ on: 'head', pivot: [-30, -40], role: 'trail', art: plume }, ...(kit.extras ?? [])],
  });
}

export const BarlokSpearmen = () =>
  marshal({
    style: 'thrust',
    weapon:
      shape('M0,-104L-50,-100 -36,-88 -52,-74 0,-76Z', blue, { depth: 4, inside: fill(star(-17, -89, 9, 3.5), gold) }) +
      spear({ length: 146, tassel: gold }),
    shield: roundShield(blue, gold),
  });

export const BarlokArcher = () =>
  marshal({
    style: 'bow',
    offhand: bow('#6a4058', { scale: 1, fletching: blue }),
    missile: arrow(blue),
    extras: [{ art: quiver(blue) }],
  });

export function Ancel() {
  const [blond, enamel] = ['#f7cf5a', '#f2eef4'];
  const crown =
    shape('M-30,-38L-38,-74 -18,-58 -8,-82 6,-60 22,-80 27,-56 44,-68 36,-34Q4,-46 -30,-38Z', '#f0a030', { depth: 4 }) +
    inked(ellipse(4, -50, 5, 6), red, 1.8) +
    inked(dots([[-38, -75], [-8, -83], [22, -81], [44, -69]], 3.6), white, 1.8);
  return biped({
    style: 'slash',
    rest: { near: [-47, -50, -20], far: [36, -44, 0] },
    head: head(skins.fair, { jaw: 'square', nose: 'strong', blush: 0.2 }),
    face: face({ iris: '#2f8fd8', slope: 3, height: 8.5, brows: '#a06a20', browWidth: 4.5 }),
    hat: shape('M-40,-34L-60,-30 -50,-18 -62,-6 -44,0Z', blond, { depth: 3 }) + hairCap(blond, 'spiky') + ear(skins.fair) + crown,
    torso:
      garment('short', enamel, { trim: gold, sash: blue, inside: breastplate(gold) }) +
      furCollar(white) +
      fill(dots([[-20, -72], [-4, -69], [14, -70]], 1.8), ink),
    cloak: cloak(
      '#2f56c0',
      'royal',
      line('M-72,-10Q-30,2 10,-6L44,-10', white, 12) + fill(dots([[-58, -8], [-42, -5], [36, -10]], 1.8), ink),
    ),
    arms: arms({ sleeve: enamel, forearm: gold, hand: enamel, shoulder: pauldron(gold) }),
    legs: greaves(gold, enamel),
    weapon:
      glow(0, -70, 34, sun, 0.7, 66) +
      sword({ length: 122, width: 13, metal: '#fff8e0' }) +
      line('M0,-28V-92', gold, 3) +
      inked(ellipse(0, -14, 5), blue, 1.8),
    sounds: { skill: 'holy' },
  });
}

export function Charles() {
  const [rune, soot] = ['#62d8ff', '#3a3050'];
  const sigil = 'M-8,-82l8,-8 8,8 -8,8ZM0,-74v10M-20,-84v16M20,-84v16';
  const hammer =
    shaft(-60, wood, 28, 7) +
    shape('M-32,-100L-22,-96H22L32,-100V-52L22,-56H-22L-32,-52Z', '#66709a', {
      depth: 7,
      inside: inked('M-34,-102h8v52h-8ZM26,-102h8v52h-8Z', gold, 2),
    }) +
    glow(0, -77, 38, rune, 0.7) +
    line(sigil, rune, 5) +
    line(sigil, white, 2);
  return biped({
    style: 'smash',
    build: { width: 1.28, armScale: 1.12, headY: 4 },
    rest: { near: [-49, -52, -26] },
    head: head(skins.dark, {
      jaw: 'square',
      nose: 'none',
      bald: true,
      blush: 0,
      inside: fill(ellipse(-12, -29, 12, 5), white, 0.4) + line('M12,-38l-6,9 8,3 -5,9', rune, 3),
    }),
    face: face({ iris: '#48c0f0', slope: 3, height: 8, brows: soot, browWidth: 6, mouth: 'none' }),
    hat:
      beard(soot) +
      moustache(tint(soot, 0.12)) +
      bigNose(skins.dark) +
      ear(skins.dark) +
      line(ellipse(-37, 25, 4.5), gold, 2.6) +
      shape(roundRect(3, 54, 18, 9, 3), gold, { depth: 2 }),
    torso: garment('short', blue, { inside: shape('M-12,-74H20L26,-14H-18Z', '#b0703c', { depth: 4 }) }),
    arms: arms({ sleeve: skins.dark, forearm: leather, cuff: gold, hand: '#b0703c', shoulder: pauldron(blue) }),
    legs: boots(),
    weapon: hammer,
    colour: rune,
    sounds: { hit: 'hit_magic', skill: 'lightning' },
  });
}

export function Morchil() {
  const [black, violet] = ['#463c68', '#c070ff'];
  const horns = shape('M18,-42Q44,-52 40,-88Q66,-56 40,-24Z', bone, { depth: 4 });
  const helm =
    shape('M-47,14C-54,-36 -26,-54 2,-54C30,-54 50,-36 47,-8L34,-14 14,2 -4,-14 -20,-8 -18,22 -8,38Q-34,38 -47,14Z', black, {
      depth: 6,
      inside:
        line('M47,-11L34,-17 14,-2 -4,-17 -23,-10 -21,22', violet, 2.5) +
        line('M-36,-20q6,6 12,0q6,6 12,0M-30,-32q6,6 12,0q6,6 12,0', tint(black, 0.3), 2),
    }) +
    shape('M2,-50L12,-72 22,-48 14,-20Z', tint(black, 0.15), { depth: 3 }) +
    inked(star(14, -20, 8, 5), violet, 1.8) +
    shape('M-20,-38Q-50,-50 -48,-92Q-80,-52 -38,-16Q-24,-22 -20,-38Z', bone, {
      depth: 5,
      inside: line('M-40,-46l-14,10M-47,-60l-14,4', shade(bone, 0.5), 2),
    });
  return biped({
    style: 'slash',
    head: horns + head(skins.pale, { jaw: 'fine', blush: 0.2 }),
    face: face({ iris: '#a040e0', slope: 5, lashes: true, slit: true, mouth: 'frown' }),
    hair: longHair('#d8d0ec', 58),
    hat: helm,
    torso: garment('short', '#6a2c78', { trim: violet, clasp: violet, inside: breastplate(black) }),
    cloak: cloak('#7a2f8f', 'tattered'),
    arms: arms({ sleeve: '#6a2c78', forearm: black, hand: black, shoulder: spikedPauldron(black) }),
    legs: greaves(black),
    rest: { near: [-47, -50, -38] },
    weapon:
      glow(0, -60, 30, violet, 0.7, 58) +
      blade('M-7,-14L-14,-34 -7,-38 -15,-58 -7,-62 -13,-80 0,-108 13,-80 7,-62 15,-58 7,-38 14,-34 7,-14Z', '#d0a0ff') +
      hilt(black, 20),
    offhand: glow(6, -18, 26, violet, 0.8) + line('M6,-18a3,3 0 1 1 5,3a8,8 0 1 1 2,-13', white, 2.5),
    colour: violet,
    sounds: { skill: 'dark' },
  });
}
