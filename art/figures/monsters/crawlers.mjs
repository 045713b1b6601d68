// Monsters that scuttle, ooze, burrow or tick.

import {
  dots, each, ellipse, fill, glow, inked, line, palette, place, polar, puff, roundRect, shade, shape, tube,
} from '../../kit/index.mjs';
import { fangs } from '../parts/anatomy.mjs';
import { bullet, dagger } from '../parts/armoury.mjs';
import { emberEye, wildEye } from '../parts/faces.mjs';
import { creature } from '../rig/creature.mjs';

const { bone, gold, ink, iron, paper, white, wood } = palette;
const gums = '#6a1f38';

/** Open to the right, with its wrist on the origin. */
const pincer = (colour) =>
  shape('M14,2Q34,8 48,-2Q42,22 12,16Z', shade(colour, 0.15), { depth: 3 }) +
  shape('M-4,2C-4,-30 38,-36 54,-10L40,-12 36,-6 28,-9 22,0Q20,18 8,16Q-4,14 -4,2Z', colour, { depth: 5 });

const stilts = (name, role, hips, lean, colour) => ({
  name,
  role,
  gain: 0.2,
  pivot: [hips[0], -34],
  art: each(hips, (x) => tube(`M${x},-32l${lean * 14},-6 ${lean * 8},35`, colour, 5)),
});

export function Scorpion() {
  const amber = '#e8a038';
  const segments = [[-52, -44, 15], [-64, -66, 14], [-64, -90, 13], [-52, -111, 12], [-32, -124, 12]];
  return creature({
    style: 'maul',
    arc: 'thrust',
    halfWidth: 64,
    focus: [22, -54, 84],
    sounds: { swing: 'thrust', hit: 'hit_pierce', skill: 'poison' },
    moves: {
      windUp: { ground: { x: -12 }, trail: { rotation: -16 }, face: 'fierce' },
      strike: { ground: { x: 76 }, body: { rotation: 8 }, trail: { x: 26, y: -8, rotation: 28 }, face: 'fierce' },
    },
    pieces: [
      {
        name: 'tail',
        role: 'trail',
        pivot: [-46, -40],
        art:
          each(segments, ([x, y, radius]) => shape(ellipse(x, y, radius), amber, { depth: 4 })) +
          shape('M-24,-128C-16,-148 20,-142 26,-102Q14,-116 2,-114Q-20,-108 -24,-128Z', '#b8384f', { depth: 4 }),
      },
      stilts('farLegs', 'foreleg', [0, 18], 1, shade(amber)),
      {
        name: 'farClaw',
        role: 'offArm',
        gain: 0.3,
        pivot: [36, -46],
        art: place(42, -56, pincer(shade(amber, 0.15)), { scale: 0.85, rotate: -24 }),
      },
      {
        name: 'body',
        pivot: [-10, -34],
        art: shape(ellipse(-16, -42, 40, 23), amber, { inside: line('M-36,-64q-8,22 0,44M-20,-66q-8,24 0,48', shade(amber, 0.6), 2.2) }),
      },
      stilts('nearLegs', 'hindleg', [-32, -16, 0], -1, amber),
      {
        name: 'head',
        pivot: [8, -40],
        art: fangs([[22, -32], [36, -33]], 10, bone) + shape('M-8,-50C-6,-84 50,-82 50,-48Q46,-28 20,-28Q-8,-30 -8,-50Z', amber),
        face: (mood) => wildEye(15, -54, 8.5, 1, mood) + wildEye(39, -54, 6.5, -1, mood),
      },
      {
        name: 'nearClaw',
        role: 'arm',
        gain: 0.3,
        pivot: [8, -28],
        art: tube('M6,-28L22,-14 38,-20', amber, 6) + place(36, -20, pincer(amber), { scale: 0.95 }),
      },
    ],
  });
}

export function ReefCrab() {
  const red = '#e85848';
  const stalk = (x, y, radius) => tube(`M${x - 2},-62V${y}`, red, 5) + inked(ellipse(x, y, radius), red);
  return creature({
    style: 'maul',
    halfWidth: 62,
    focus: [4, -70, 96],
    sounds: { hit: 'hit_claw' },
    pieces: [
      {
        name: 'coral',
        role: 'trail',
        gain: 0.4,
        pivot: [-30, -66],
        art:
          tube('M-30,-64L-38,-94 -32,-116M-38,-92L-56,-102 -58,-116', '#f8a0c8', 7) +
          shape(puff(-48, -70, 13, 10, { lobes: 6 }), '#58d0b8', { depth: 3 }),
      },
      stilts('farLegs', 'foreleg', [10, 24], 1, shade(red, 0.2)),
      stilts('nearLegs', 'hindleg', [-38, -24, -10], -1, red),
      {
        name: 'body',
        pivot: [-6, -30],
        art:
          stalk(-6, -88, 13) +
          stalk(20, -86, 11) +
          shape('M-54,-44L-62,-58 -48,-58C-36,-82 26,-82 38,-56L46,-44C40,-14 -48,-12 -54,-44Z', red, {
            depth: 8,
            inside: fill('M-56,-36Q0,-24 48,-38V0H-56Z', '#f8d8b0'),
          }) +
          line('M-2,-44q10,-8 20,0', ink, 2.6) +
          inked(dots([[-32, -56], [-22, -64]], 3.4), paper, 1.5),
        face: (mood) => wildEye(-6, -89, 9, 1, mood, { slope: 6 }) + wildEye(20, -87, 7.5, -1, mood, { slope: 6 }),
      },
      { name: 'offArm', gain: 0.4, pivot: [-44, -36], art: place(-46, -32, pincer(red), { scale: 0.55, rotate: 10 }) },
      {
        name: 'arm',
        gain: -0.35,
        pivot: [34, -38],
        art: tube('M34,-38L52,-40', red, 9) + place(54, -42, pincer(red), { scale: 1.45, rotate: -66 }),
      },
    ],
  });
}

export function AcidSlime() {
  const lime = '#98e040';
  const inside =
    place(-24, -26, dagger(), { rotate: -24, scale: 0.8 }) +
    fill('M-70,-120H70V10H-70Z', lime, 0.45) +
    line(dots([[34, -22], [44, -34], [-4, -78]], 4), white, 1.6, 0.8) +
    line('M-38,-62Q-30,-82 -12,-88', white, 5, 0.9);
  return creature({
    style: 'ram',
    focus: [14, -50, 96],
    colour: lime,
    sounds: { swing: 'jump', hit: 'poison', skill: 'poison', hurt: 'water', die: 'water' },
    pieces: [
      {
        name: 'drops',
        role: 'float',
        art: shape(ellipse(34, -108, 7), lime, { depth: 2 }) + shape(ellipse(-34, -112, 4.5), lime, { depth: 1 }),
      },
      {
        name: 'body',
        pivot: [0, 0],
        art: shape(
          'M-52,-18C-58,-70 -28,-92 -4,-98Q2,-104 0,-114C40,-90 62,-62 54,-18Q72,-10 60,-1Q40,4 28,0Q0,8 -26,1Q-48,6 -62,-2Q-68,-12 -52,-18Z',
          lime,
          { depth: 9, inside },
        ),
        face: (mood) =>
          wildEye(6, -54, 10, 1, mood) +
          wildEye(37, -54, 8, -1, mood) +
          inked('M6,-32Q22,-38 38,-32L36,-20 30,-27 26,-17 20,-27 12,-20Z', '#2f6a38', 2),
      },
    ],
  });
}

export function Mimic() {
  const band = (x, y, height) => inked(roundRect(x, y, 12, height, 2), gold, 2);
  const lid =
    fangs([[-24, -56], [-8, -56], [8, -56], [24, -56], [40, -56]], 15) +
    shape('M-48,-54V-70C-44,-102 44,-102 48,-70V-54Z', wood, {
      depth: 8,
      inside: band(-42, -100, 48) + band(30, -100, 48) + inked('M-50,-62H50v10H-50Z', gold, 2),
    });
  return creature({
    style: 'pounce',
    halfWidth: 52,
    focus: [0, -70, 110],
    sounds: { hurt: 'block', die: 'break' },
    pieces: [
      { name: 'gullet', art: inked('M-44,-48L38,-82Q28,-64 42,-48Z', gums) },
      {
        name: 'body',
        pivot: [0, -6],
        art:
          fangs([[-16, -48], [0, -48], [16, -48], [42, -48]], -13) +
          shape('M-42,-8h14v8h-18ZM28,-8h14l4,8h-18Z', gold, { depth: 2 }) +
          shape('M-48,-50H48L44,-6H-44Z', wood, {
            depth: 7,
            inside:
              line('M-48,-32H48M-48,-18H48', shade(wood, 0.6), 1.8) +
              band(-42, -52, 48) +
              band(30, -52, 48) +
              inked('M-50,-52H50v9H-50Z', gold, 2),
          }) +
          shape(roundRect(-9, -40, 20, 22, 4), gold, { depth: 2 }) +
          fill('M1,-35a3.5,3.5 0 0 1 2,6l1,6h-6l1,-6a3.5,3.5 0 0 1 2,-6Z', ink),
      },
      {
        name: 'tongue',
        role: 'sway',
        pivot: [20, -54],
        art: shape('M10,-54C40,-72 66,-56 62,-32Q62,-20 76,-20C60,-4 42,-18 42,-36Q38,-52 10,-54Z', '#f078a0', {
          depth: 4,
          inside: line('M34,-57Q54,-52 52,-28', shade('#f078a0', 0.4), 2),
        }),
      },
      {
        name: 'jaw',
        gain: -1,
        pivot: [-46, -52],
        art: place(-46, -52, place(46, 52, lid), { rotate: -22 }),
        face: (mood) => place(-46, -52, wildEye(36, -26, 9, 1, mood) + wildEye(62, -26, 8, -1, mood), { rotate: -22 }),
      },
    ],
  });
}

export function Sentry() {
  const brass = '#d0a048';
  return creature({
    style: 'fire',
    halfWidth: 44,
    focus: [4, -92, 84],
    missile: bullet(),
    muzzle: [70, -70],
    sounds: { swing: 'gun', hit: 'hit_pierce', skill: 'hit_pierce', hurt: 'mech', die: 'break' },
    pieces: [
      {
        name: 'key',
        on: 'head',
        role: 'sway',
        gain: 2,
        pivot: [-30, -92],
        art:
          tube('M-30,-92H-52', iron, 5) +
          shape(ellipse(-58, -104, 10, 12) + ellipse(-58, -80, 10, 12), gold, { depth: 3 }) +
          fill(dots([[-58, -105], [-58, -79]], 4), ink),
      },
      {
        name: 'body',
        pivot: [0, -10],
        art:
          tube('M0,-54L12,-32 8,-8', shade(iron), 5) +
          tube('M-6,-54L-32,-36 -38,-3M6,-54L34,-36 42,-3', iron, 6) +
          inked(dots([[-32, -36], [34, -36]], 6), brass, 2) +
          shape(roundRect(-17, -64, 34, 16, 5), iron, { depth: 3 }),
      },
      {
        name: 'head',
        pivot: [0, -62],
        art:
          tube('M20,-70H60', iron, 9) +
          shape(roundRect(56, -79, 10, 18, 3), brass, { depth: 2 }) +
          shape('M-6,-122L0,-142 6,-122Z', iron, { depth: 2 }) +
          shape(ellipse(0, -92, 35, 33), brass, {
            depth: 8,
            inside: line('M-36,-76Q0,-62 36,-76', ink, 2) + fill(dots([[-24, -86], [-24, -100], [-16, -112]], 1.8), ink),
          }) +
          shape(ellipse(13, -97, 18), iron, { depth: 3 }) +
          inked(ellipse(14, -97, 12), '#7a1830', 2),
        face: (mood) => emberEye(14, -99, 9, 1, mood, '#ff4a40'),
      },
    ],
  });
}

export function SandWorm() {
  const [ochre, sand] = ['#d89050', '#e8cc90'];
  const teeth = each([0, 40, 80, 120, 160, 200, 240, 280, 320], (angle) =>
    inked(`M${polar(0, 0, 27, angle - 14)}L${polar(0, 0, 12, angle)} ${polar(0, 0, 27, angle + 14)}Z`, white, 1.5),
  );
  return creature({
    style: 'pounce',
    size: 1.15,
    focus: [24, -128, 96],
    sounds: { skill: 'earth' },
    moves: {
      windUp: { body: { rotation: -16 }, head: { rotation: -14 } },
      strike: { ground: { x: 50 }, body: { rotation: 28, scaleY: 1.15 }, head: { rotation: -6 } },
      follow: undefined,
    },
    pieces: [
      {
        name: 'tail',
        on: 'figure',
        role: 'sway',
        pivot: [-54, -10],
        art: shape('M-64,-8Q-76,-34 -64,-56Q-58,-32 -42,-12Z', ochre, { depth: 4 }),
      },
      {
        name: 'body',
        pivot: [0, -10],
        art:
          shape('M-34,-56L-56,-70 -38,-78 -54,-100 -32,-102 -40,-128 -14,-120Z', bone, { depth: 3 }) +
          shape('M-26,-6C-26,-50 -52,-90 -14,-136L34,-104C10,-84 34,-50 30,-6Z', ochre, {
            depth: 9,
            inside:
              fill('M14,-110C-6,-80 16,-50 12,0H40V-110Z', '#f8dca0') +
              line('M-30,-30q30,10 62,0M-36,-52q30,8 62,-2M-40,-76q30,2 62,2M-36,-102q28,0 58,14', shade(ochre, 0.6), 2.4),
          }),
      },
      {
        name: 'head',
        pivot: [4, -108],
        art:
          shape('M-8,-150L-16,-178 10,-162 18,-184 32,-162Z', bone, { depth: 3 }) +
          shape(ellipse(18, -128, 42, 38), ochre, { depth: 7, inside: line('M0,-164q-20,34 0,72', shade(ochre, 0.6), 2.4) }) +
          place(
            36,
            -126,
            shape(ellipse(0, 0, 34), '#e87868', { depth: 3 }) + inked(ellipse(0, 0, 26), gums) + fill(ellipse(0, 0, 10), ink) + teeth,
            { scale: [0.85, 1] },
          ),
      },
      {
        name: 'mound',
        on: 'figure',
        art:
          shape('M-72,0Q-60,-18 -42,-16Q-30,-32 -10,-22Q8,-30 24,-22Q46,-30 52,-14Q64,-12 68,0Q0,12 -72,0Z', sand) +
          glow(0, -20, 50, sand, 0.4, 20),
      },
    ],
  });
}
