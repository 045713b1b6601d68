// The heroes of Chantigard: brass, teal and gunpowder.

import {
  dots, each, ellipse, fill, glow, inked, line, palette, place, puff, roundRect, shade, shape, star, tint, tube,
} from '../../kit/index.mjs';
import { bolt, bullet, fireball, notes, shaft } from '../parts/armoury.mjs';
import { beard, bigNose, ear, eye, face, hairCap, head, moustache, skins } from '../parts/faces.mjs';
import { arms, baldric, boots, breastplate, buttons, garment, greaves, neckerchief, panel, pauldron, paws } from '../parts/wardrobe.mjs';
import { biped } from '../rig/biped.mjs';

const { attack: red, bone, frost, gold, ink, iron, leather, paper, steel, white, wood } = palette;
const teal = '#2f9a9e';
const copper = '#d8893e';

/** Pushed up on the forehead. */
const goggles = (y, lens = frost) =>
  shape(`M-48,${y + 6}Q0,${y - 10} 48,${y}v10Q0,${y} -48,${y + 17}Z`, leather, { depth: 2 }) +
  each(
    [[0, 15], [29, 12]],
    ([x, radius]) =>
      shape(ellipse(x, y, radius), gold, { depth: 3 }) +
      shape(ellipse(x + 1, y, radius - 5), lens, { depth: 4, outline: 2, inside: line(`M${x - 4},${y + 1}l6,-7`, white, 2.5) }),
  );

const kayleHair = '#5a3a34';
const kayleHead = () => head(skins.tan, { inside: fill(ellipse(-14, 25, 8, 4), ink, 0.3) });
const kayleFace = () => face({ iris: '#2fa8a0', slope: 1, lashes: true, brows: kayleHair, mouth: 'grin' });
const kayleTop = () =>
  shape('M-20,-46L-30,-68 -8,-56 2,-74 10,-54 28,-62 24,-42Z', kayleHair, { depth: 3 }) +
  hairCap(kayleHair) +
  ear(skins.tan) +
  goggles(-32);

export function IronKayle() {
  const dome = 'M-52,40C-112,-106 116,-106 56,40Z';
  const chimney = (x, top) => shape(`M${x - 7},-70V${top}h-4v-12h22v12h-4V-70Z`, iron, { depth: 4 });
  const boiler =
    shape('M-26,-92H26Q36,-60 25,-26Q0,-16 -25,-26Q-36,-60 -26,-92Z', copper, {
      depth: 7,
      inside:
        inked('M-40,-38Q0,-28 40,-38v24h-80Z', teal, 2) + fill(dots([[-22, -74], [-24, -60], [-23, -46], [26, -62], [24, -48]], 1.6), ink),
    }) +
    shape(ellipse(4, -58, 12, 17), iron, { depth: 2 }) +
    inked(ellipse(4, -58, 8, 11.5), '#a8f8ff', 2) +
    glow(4, -58, 20, frost, 0.7, 28);
  return biped({
    style: 'punch',
    build: { width: 1.6, armScale: 1.3, headScale: 0.74, headY: -9 },
    head: fill(dome, '#24566a', 0.75) + kayleHead(),
    face: kayleFace(),
    hat:
      hairCap(kayleHair) +
      goggles(-32) +
      fill(dome, frost, 0.08) +
      line('M-54,-12Q-48,-48 -16,-58', white, 6, 0.8) +
      tube('M-52,40C-112,-106 116,-106 56,40', frost, 1) +
      shape(roundRect(-68, 32, 140, 18, 8), gold, { depth: 4 }),
    extras: [
      { art: chimney(-62, -120) + chimney(-44, -140) },
      { pivot: [-46, -154], role: 'flame', art: shape(puff(-54, -172, 15, 11, { lobes: 7 }), white, { depth: 4 }) },
    ],
    torso: boiler,
    arms: {
      ...arms({ sleeve: iron, forearm: copper, hand: iron, bell: true, cuff: gold, shoulder: pauldron(teal, gold) }),
      hand: shape(roundRect(-12, -9, 25, 23, 7), steel, { depth: 4, inside: line('M-4,5v9M4,5v9', ink, 1.6) }),
    },
    legs: place(0, 0, greaves(copper, iron), { scale: [1.35, 1] }),
    colour: frost,
    skill: ['invocation', 'summon'],
    sounds: { hurt: 'mech', die: 'explosion' },
  });
}

export const Kayle = () =>
  biped({
    style: 'pistol',
    size: 0.92,
    head: kayleHead(),
    face: kayleFace(),
    hat: kayleTop(),
    torso: garment('short', paper, {
      inside: shape('M-10,-70H18V-52H34V-10H-34V-52H-10Z', teal, { depth: 4 }) + line('M-8,-70l-4,-12M16,-70l2,-12', teal, 5),
    }),
    arms: arms({ sleeve: paper, forearm: skins.tan, cuff: copper, hand: leather }),
    legs: boots(teal),
    offhand:
      tube('M0,0L12,8', leather, 7) +
      tube('M-4,-24V-44', steel, 4) +
      shape(ellipse(-4, -15, 10, 15), copper, { depth: 4 }) +
      tube('M-12,-33H4M-10,-40H2', gold, 2) +
      glow(-4, -50, 20, frost) +
      inked(ellipse(-4, -50, 5), frost),
    missile: bolt(frost),
    colour: frost,
    skill: ['invocation', 'summon'],
    sounds: { swing: 'lightning', hit: 'hit_magic' },
  });

export function Ward() {
  const [ginger, olive, felt] = ['#c8682c', '#6f8a48', '#8a6240'];
  const pack =
    shape(roundRect(-78, -132, 58, 92, 12), '#b8884e', {
      inside: line('M-62,-132v92', leather, 6) + shape(roundRect(-84, -82, 30, 28, 5), leather, { depth: 3 }),
    }) +
    shape(roundRect(-88, -156, 66, 28, 13), teal, { depth: 5, inside: line('M-62,-156v28M-78,-142a4,4 0 1 1 4,5', ink, 2.4) }) +
    tube('M-82,-112v-14', iron, 2) +
    shape(ellipse(-84, -100, 11, 13), iron, { depth: 4 });
  const hat =
    shape('M-34,-28L-28,-64Q-10,-72 2,-62Q18,-72 30,-62L36,-28Z', felt, {
      depth: 7,
      inside: inked('M-40,-42Q0,-36 40,-42v16h-80Z', red, 2),
    }) + shape('M-66,-8Q-54,-34 0,-32Q46,-32 68,-42Q66,-16 30,-15Q-24,-18 -66,-8Z', felt, { depth: 4 });
  const rifle =
    shape('M-7,30L9,34 6,4 5,-52H-4L-5,6Z', wood, { depth: 3 }) +
    tube('M-3,-16V-96', iron, 6) +
    shape('M-8,-92L-12,-108H6L2,-92Z', gold, { depth: 2 }) +
    shape(roundRect(-18, -44, 9, 30, 3), gold, { depth: 2 });
  return biped({
    style: 'gun',
    build: { width: 1.12, headY: 3 },
    head: head(skins.peach, { jaw: 'square', nose: 'none' }),
    face: face({ iris: '#5a7a3a', slope: 3, height: 7.5, brows: ginger, browWidth: 5, mouth: 'none' }),
    hat:
      beard(ginger, 'C48,30 34,48 10,49C-22,48 -44,30 -40,2Z') + moustache(tint(ginger, 0.2)) + bigNose('#f0a484') + ear(skins.peach) + hat,
    extras: [{ pivot: [-30, -50], role: 'trail', gain: 0.25, art: pack }],
    torso: garment('coat', olive, { inside: baldric() }),
    arms: arms({ sleeve: olive, cuff: paper, hand: leather }),
    legs: boots(),
    weapon: rifle,
    missile: bullet(),
  });
}

export function Pippa() {
  const pink = '#f478a8';
  const bunch = (x, y, radius) => ({
    on: 'head',
    pivot: [x * 0.6, y + 8],
    role: 'sway',
    art: shape(puff(x, y, radius, radius, { lobes: 8 }), pink, { depth: 7 }),
  });
  const spanner =
    tube('M0,30V-70', steel, 11) +
    tube('M0,26V-14', red, 12) +
    shape('M-9,-116V-92H9V-116C36,-104 30,-66 0,-66C-30,-66 -36,-104 -9,-116Z', steel, { depth: 6 }) +
    glow(0, -108, 26, frost) +
    line('M-8,-108l6,-7 3,12 7,-8', white, 2.5);
  return biped({
    style: 'cast',
    size: 0.88,
    build: { headScale: 1.06, tilt: -4 },
    rest: { far: [52, -56, 22] },
    head: head(skins.fair, { jaw: 'chubby', blush: 0.6 }),
    face: face({ iris: '#30a8c8', slope: -3, height: 11, lashes: true, brows: shade(pink), mouth: 'laugh' }),
    hat: hairCap(pink, 'blunt') + goggles(-34, '#b8f070'),
    extras: [bunch(-58, -36, 25), bunch(48, -48, 21)],
    torso: garment('round', '#f0b030', { inside: shape(roundRect(-6, -68, 22, 16, 3), teal, { depth: 2 }) }),
    arms: arms({ sleeve: teal, forearm: skins.fair, cuff: leather, hand: leather }),
    legs: boots('#f0b030'),
    offhand: spanner,
    missile: bolt(frost, shape(star(0, 0, 17, 12, 8), gold, { depth: 3 }) + inked(ellipse(0, 0, 5), frost)),
    colour: frost,
    skill: ['invocation', 'summon'],
    sounds: { hit: 'lightning' },
  });
}

export function Brannoc() {
  const [ash, fel, black] = ['#9a92ac', '#8cf04a', '#565070'];
  const helm =
    shape('M-44,-12C-44,-42 -22,-52 2,-52C28,-52 45,-38 45,-12Z', black, { depth: 8, inside: inked('M4,-56h14l4,44h-14Z', copper, 2) }) +
    shape('M-47,-21Q2,-27 48,-21V-7Q2,-13 -47,-5Z', copper, {
      depth: 3,
      inside: fill(dots([[-18, -16], [-2, -17], [14, -17], [30, -16]], 2.2), ink),
    }) +
    shape('M-28,-38C-50,-38 -56,-54 -50,-76C-78,-56 -72,-16 -34,-16Q-24,-26 -28,-38Z', bone, {
      depth: 5,
      inside: line('M-46,-40l-8,16M-53,-50l-13,6', shade(bone, 0.5), 2),
    });
  const cannon =
    shape('M-12,16Q4,32 20,16L22,-62 29,-70V-82H-21V-70L-14,-62Z', black, {
      depth: 8,
      inside: inked('M-20,-12h46v9h-46ZM-24,-70h56v6h-56Z', copper, 2) + line('M4,-22l-7,-10 12,-8 -6,-12', fel, 3),
    }) +
    inked(ellipse(4, -82, 25, 8), black) +
    inked(ellipse(4, -83, 17, 4.5), fel, 1.5) +
    glow(4, -88, 34, fel, 0.8);
  return biped({
    style: 'gun',
    build: { width: 1.3, headY: 6 },
    rest: { near: [-6, -38, 82] },
    head: shape('M30,-36C52,-36 56,-52 52,-70C72,-54 72,-22 42,-16Z', bone, { depth: 4 }) + head(skins.tan, { nose: 'none' }),
    face: face({ iris: '#58c020', slope: 6, brows: ash, browWidth: 6, mouth: 'none' }),
    hat: beard(ash, 'C54,34 46,52 38,66L16,48 -8,70C-38,50 -50,24 -40,2Z') + moustache(tint(ash, 0.3)) + bigNose('#e8906c') + helm,
    extras: [
      {
        art:
          shape('M-72,-92Q-80,-66 -72,-40H-30V-92Z', wood, { inside: line('M-80,-82h50M-80,-50h50', iron, 5) }) +
          glow(-54, -66, 18, fel) +
          inked(star(-54, -66, 9, 4), fel, 1.5),
      },
    ],
    torso: garment('round', '#8a3a3a', { inside: breastplate(black) }),
    arms: arms({ sleeve: skins.tan, forearm: black, hand: leather, shoulder: pauldron(black, copper) }),
    legs: greaves(black),
    weapon: cannon,
    missile: fireball(fel),
    colour: fel,
    skill: ['stomp', 'shield'],
    sounds: { swing: 'cannon', hit: 'explosion' },
  });
}

export function Tessa() {
  const [navy, hair] = ['#34406e', '#33284a'];
  const pistol = () =>
    tube('M0,-4Q2,8 12,12', wood, 8) +
    tube('M-4,-6V-46', steel, 6) +
    shape('M-9,-44l-2,-9H3l-2,9Z', gold, { depth: 1 }) +
    shape(roundRect(-10, -22, 13, 18, 3), gold, { depth: 2 });
  const tricorn =
    shape('M-32,-36Q-24,-68 4,-66Q30,-66 34,-36Z', navy) +
    shape('M-66,-22Q-50,-58 -28,-54Q-2,-50 16,-28Q34,-56 52,-52Q62,-44 62,-26Q36,-24 16,-10Q-20,-26 -66,-22Z', navy, {
      depth: 5,
      inside: line('M-66,-22Q-50,-58 -28,-54Q-2,-50 16,-28Q34,-56 52,-52Q62,-44 62,-26', gold, 9),
    }) +
    shape(star(-28, -36, 9, 6, 6), red, { depth: 2 });
  return biped({
    style: 'pistol',
    build: { width: 0.95 },
    head: head(skins.brown, { jaw: 'fine' }),
    face: face({ iris: '#c88020', slope: 4, lashes: true, mouth: 'smirk' }),
    hair: shape('M-36,0C-66,0 -58,34 -80,46C-50,56 -36,34 -30,18Z', hair, { depth: 4 }),
    hat: hairCap(hair, 'swept') + tricorn,
    extras: [
      {
        on: 'head',
        pivot: [-28, -50],
        role: 'sway',
        art: shape('M-24,-50C-18,-90 -50,-102 -72,-84Q-58,-82 -58,-74Q-46,-74 -40,-50Z', white, { depth: 5 }),
      },
    ],
    torso: garment('coat', '#d23f3a', { trim: gold, inside: panel(paper) + buttons() }),
    arms: arms({
      sleeve: '#d23f3a',
      cuff: navy,
      hand: white,
      shoulder: shape('M-13,4V-6Q0,-14 13,-6V4Z', gold, { depth: 2, inside: line('M-7,-2v6M0,-2v6M7,-2v6', ink, 1.4) }),
    }),
    legs: boots(paper, navy),
    weapon: pistol(),
    offhand: pistol(),
    missile: bullet(),
  });
}

export function Fizwick() {
  const [skin, brew] = ['#9cc86a', '#f060c0'];
  const flask = (scale) =>
    place(
      0,
      0,
      glow(0, -26, 34, brew, 0.6) +
        shape('M-5,-56H5V-42C24,-34 20,-6 0,-6C-20,-6 -24,-34 -5,-42Z', '#d8f4f0', {
          depth: 2,
          inside: fill('M-20,-30q10,-5 20,0t20,0v30h-40Z', brew) + fill(dots([[-6, -18], [6, -22]], 2.6), white, 0.8),
        }) +
        shape(roundRect(-7, -63, 14, 9, 2), wood, { depth: 2 }),
      { scale },
    );
  const tank =
    tube('M-52,-104C-52,-128 -84,-118 -78,-84', copper, 4) +
    shape(roundRect(-74, -102, 44, 66, 16), '#d8f4f0', {
      depth: 3,
      inside: fill('M-76,-82q12,-6 24,0t24,0v50h-48Z', brew) + fill(dots([[-62, -66], [-54, -54], [-64, -50]], 3), white, 0.8),
    }) +
    shape(roundRect(-72, -108, 40, 12, 4), copper, { depth: 3 }) +
    shape(roundRect(-72, -42, 40, 12, 4), copper, { depth: 3 });
  const hardHat =
    shape('M-36,-24C-36,-66 40,-66 40,-24Z', '#f7c52c', { depth: 7, inside: line('M8,-56v30', shade('#f7c52c'), 6) }) +
    shape('M-44,-24Q4,-34 56,-24L52,-16Q4,-22 -42,-15Z', '#f7c52c', { depth: 3 });
  return biped({
    style: 'lob',
    size: 0.92,
    rest: { far: [52, -56, 18] },
    head:
      shape('M34,-8L78,-40Q76,2 38,18Z', skin, { depth: 4 }) +
      head(skin, { jaw: 'chubby', nose: 'none', blush: 0.25 }) +
      shape('M-30,-10Q-56,-20 -92,-42Q-84,12 -32,18Z', skin, { depth: 4, inside: fill('M-36,-2L-78,-26Q-66,6 -36,11Z', '#e08a7a') }),
    face: face({ iris: '#a05a20', slope: -2, height: 8, brows: white, browWidth: 4, mouth: 'small' }),
    hat:
      fill(ellipse(-3, 9, 14) + ellipse(29, 9, 12), white, 0.25) +
      line(`${ellipse(-3, 9, 14)}${ellipse(29, 9, 12)}M-17,7L-34,2`, copper, 3.4) +
      shape('M10,13Q22,12 27,21Q18,24 10,20Z', tint(skin, 0.15), { depth: 2 }) +
      hardHat,
    extras: [{ art: tank }],
    torso: garment('coat', '#f2eef4', { trim: teal, inside: panel(teal) }),
    arms: arms({ sleeve: '#f2eef4', forearm: '#7a58b0', hand: '#7a58b0' }),
    legs: boots(),
    offhand: flask(1),
    missile: place(0, 22, flask(0.75)),
    colour: brew,
    skill: ['blow', 'buff'],
    sounds: { hit: 'hit_magic' },
  });
}

export function Alta() {
  const [curls, plum, amber] = ['#4a2c38', '#c03a78', '#e8a040'];
  const lute = place(
    -2,
    -44,
    tube('M0,-16V-66', '#6a4030', 7) +
      shape('M-6,-64L-4,-82 12,-86 6,-64Z', amber, { depth: 2 }) +
      shape('M0,-30C14,-26 26,0 20,14Q0,32 -20,14C-26,0 -14,-26 0,-30Z', amber) +
      inked(ellipse(0, -6, 7), '#5a3028', 2) +
      line('M-2,-64V12M2,-64V12', paper, 1) +
      line('M-8,13H8', ink, 4),
    { rotate: 72 },
  );
  return biped({
    style: 'strum',
    build: { tilt: -5 },
    head: head(skins.tan),
    face: face({ iris: '#7a4a2a', slope: 0, lashes: true, shut: 'merry', brows: curls, browWidth: 2.6, mouth: 'sing' }),
    hair: shape(puff(-4, 8, 58, 46, { lobes: 13 }), curls, {
      depth: 8,
      inside: line('M-50,10q-6,10 4,14M-46,32q2,10 12,6', tint(curls, 0.25), 2.5),
    }),
    hat:
      hairCap(curls, 'parted') +
      line(ellipse(-26, 32, 6), gold, 3) +
      shape('M-58,-16C-76,-50 -20,-72 22,-62C56,-56 58,-34 44,-28Q-10,-38 -58,-16Z', plum, { depth: 7 }) +
      tube('M-46,-19Q-6,-38 42,-28', gold, 4),
    extras: [
      {
        on: 'head',
        pivot: [-24, -52],
        role: 'sway',
        art: shape('M-16,-54C-22,-98 -66,-104 -92,-78Q-76,-80 -72,-72Q-60,-74 -54,-64Q-40,-64 -34,-48Z', teal, {
          depth: 5,
          inside: line('M-24,-54Q-40,-92 -84,-82', paper, 2),
        }),
      },
      { front: true, art: lute },
    ],
    torso: garment('gown', plum, { trim: gold, inside: panel(paper) }),
    arms: arms({ sleeve: paper, cuff: plum, hand: skins.tan, shoulder: shape(ellipse(0, 0, 12, 11), teal, { depth: 3 }) }),
    missile: notes('#ff9ad0'),
    colour: '#ff9ad0',
    skill: ['invocation', 'buff'],
    named: { WarsongSingle: ['blow', 'warcry'], WarsongBuff: ['invocation', 'warcry'] },
  });
}

export function Tamsin() {
  const [fur, stripe] = ['#f4962e', '#5a2c34'];
  const roundEar = (x, y) => shape(ellipse(x, y, 15, 16), fur, { depth: 4, inside: fill(ellipse(x + 1, y + 2, 8, 9), '#fbe0d0') });
  const stripes =
    'M-6,-44L2,-20 8,-44ZM12,-44L17,-24 24,-42ZM-24,-40L-12,-24 -12,-44ZM-52,-8L-22,0 -52,4ZM-54,12L-24,12 -48,22ZM50,-6L38,0 50,4Z';
  const tail = 'M-20,-32C-60,-22 -84,-40 -74,-74';
  return biped({
    style: 'slash',
    arc: 'claws',
    rest: { near: [-48, -54, -34], far: [40, -48, 0] },
    head:
      roundEar(30, -40) +
      roundEar(-28, -38) +
      shape(
        'M-40,-10C-40,-34 -20,-42 2,-42C26,-42 42,-30 43,-6L52,10 45,13 49,22C34,38 20,39 6,39C-14,39 -34,36 -50,24L-44,18 -54,10Z',
        fur,
        { depth: 4, inside: fill('M-50,26Q-20,14 2,22Q14,8 26,20Q40,16 52,20V44H-50Z', '#fff0dc') + fill(stripes, stripe) },
      ),
    face: (mood) =>
      each([[-3, 9, 1], [29, 7.5, -1]], ([x, width, side]) =>
        eye(x, 4, width, side, mood, { iris: '#38b070', slope: 2, lashes: true, slit: true }),
      ) +
      (mood === 'fierce' ? inked('M7,27h16q-1,10 -8,10t-8,-10Z', '#6a1f38', 2) : '') +
      line('M3,25q6,6 12,-2q6,8 11,1', ink, 2.2) +
      inked('M9,15h12l-6,7Z', '#e0607a', 1.8),
    extras: [
      {
        pivot: [-20, -32],
        role: 'sway',
        art: tube(tail, fur, 10) + line('M-44,-34l-1,10M-60,-39l-6,9M-70,-52l-10,3M-69,-66l-11,-1', stripe, 4),
      },
      {
        pivot: [-14, -76],
        role: 'trail',
        art: shape('M-14,-82C-44,-92 -66,-84 -98,-104L-92,-88 -100,-78C-66,-66 -44,-76 -14,-68Z', teal, { depth: 4 }),
      },
    ],
    torso:
      garment('short', '#d8c08a', { inside: baldric() }) +
      neckerchief(teal) +
      line(ellipse(24, -34, 9, 10), ink, 7) +
      line(ellipse(24, -34, 9, 10), '#e0c890', 3.5),
    arms: arms({ sleeve: '#d8c08a', forearm: fur, cuff: leather, hand: '#fff0dc' }),
    legs: paws(fur, '#7a6248'),
    weapon:
      shaft(-52, iron, 14, 6) +
      each([-52, 0, 52], (rotate) => place(0, -48, shape('M-5,0C-10,-22 -2,-38 16,-44Q4,-28 5,0Z', steel, { depth: 3 }), { rotate })) +
      shape(ellipse(0, -48, 8), gold, { depth: 2 }),
    colour: '#ffc060',
    skill: ['invocation', 'throw'],
    sounds: { hit: 'hit_claw' },
  });
}
