// Monsters with fur or scales.

import { dots, each, ellipse, fill, glow, inked, line, palette, place, polygon, shade, shape, star, tint, tube } from '../../kit/index.mjs';
import { fangs, fourLegs, seam } from '../parts/anatomy.mjs';
import { flame } from '../parts/armoury.mjs';
import { wildEye } from '../parts/faces.mjs';
import { creature } from '../rig/creature.mjs';

const { bone, ink, white } = palette;
const [gums, pink] = ['#6a1f38', '#e8948a'];

/** A wild eye under a heavy brow. */
const glare = (x, y, width, look) => (mood) =>
  wildEye(x, y, width, 1, mood, look) + line(`M${x - width - 4},${y - width - 3}L${x + width + 4},${y - 2}`, ink, 4.5);

function boar({ hide, back, tusks, ...more }) {
  const legs = fourLegs(hide, { foot: 'hoof', height: 36, hind: -42, fore: 8, girth: 1.1 });
  const head =
    shape('M8,-30L26,-54 30,-22Z', hide, { depth: 3 }) +
    shape('M-34,0C-34,-40 10,-44 28,-20L50,-6 50,24Q10,42 -18,28Q-34,18 -34,0Z', hide) +
    shape('M-22,-20L-36,-52Q-8,-48 -2,-28Z', hide, { depth: 3, inside: fill('M-18,-26L-27,-44 -9,-32Z', pink) }) +
    shape(ellipse(50, 8, 12, 17), pink, { depth: 3 }) +
    fill(ellipse(47, 8, 2.4, 5) + ellipse(55, 8, 2.2, 5), ink) +
    line('M8,20Q24,28 40,24') +
    tusks;
  return creature({
    style: 'ram',
    focus: [42, -62, 92],
    ...more,
    pieces: [
      { name: 'tail', role: 'sway', pivot: [-58, -60], art: tube('M-56,-60q-20,0 -16,-14q6,-6 6,4', hide, 4) },
      ...legs.far,
      {
        name: 'body',
        pivot: [-14, -44],
        art:
          back +
          shape('M-62,-54C-62,-92 -10,-104 30,-94L42,-30Q-10,-16 -46,-28Q-62,-36 -62,-54Z', hide, {
            depth: 9,
            inside: line('M-38,-66l8,6M-26,-70l8,6', shade(hide, 0.55), 2.2),
          }),
      },
      ...legs.near,
      { name: 'head', pivot: [20, -56], art: place(36, -60, head), face: glare(46, -66, 8) },
    ],
  });
}

export const Hog = () =>
  boar({
    hide: '#a5653f',
    back: shape('M-52,-74L-54,-96 -38,-88 -34,-110 -18,-98 -8,-122 4,-104 20,-120 26,-88Z', '#4a2c38', { depth: 4 }),
    tusks: shape('M52,24Q78,20 74,-12Q68,8 54,10Z', white, { depth: 3 }) + shape('M12,27Q4,4 32,-12Q24,10 30,27Z', white, { depth: 3 }),
  });

export const ThornedHog = () =>
  boar({
    size: 0.82,
    hide: '#7c8444',
    back: each([-84, -62, -42, -22, -2, 18], (rotate, i) =>
      place(
        -12,
        -54,
        shape(`M-9,-30L0,${i % 2 ? -92 : -78} 9,-30Z`, '#e0d8a0', { depth: 3, inside: fill('M-10,-100h20v36h-20Z', '#c8483a') }),
        { rotate },
      ),
    ),
    tusks: shape('M18,26Q16,14 28,6Q26,16 29,26Z', white, { depth: 2 }),
  });

export function GreyWolf() {
  const fur = '#7c86ac';
  const pale = tint(fur, 0.65);
  const legs = fourLegs(fur, { hind: -42, fore: 12 });
  const head =
    shape('M8,-28L24,-60 32,-18Z', shade(fur, 0.2), { depth: 3 }) +
    fangs([[42, 17], [22, 16]]) +
    shape('M-32,-4C-32,-30 -8,-38 10,-34Q28,-30 34,-12L58,-4Q64,12 50,18L14,17Q6,20 2,30L-14,32 -14,26 -34,26 -28,16 -42,10Z', fur, {
      inside: fill('M-30,34Q-10,6 16,6L62,2V34Z', pale),
    }) +
    shape('M-26,-18L-24,-66Q-2,-52 2,-30Z', fur, { depth: 3, inside: fill('M-19,-26L-19,-52 -6,-32Z', '#d98088') }) +
    inked('M49,-7q14,-2 12,8q-8,6 -12,-8Z', ink);
  return creature({
    style: 'pounce',
    focus: [40, -94, 92],
    pieces: [
      {
        name: 'tail',
        role: 'trail',
        pivot: [-50, -58],
        art: shape('M-48,-66C-66,-70 -70,-90 -66,-112C-84,-102 -92,-86 -90,-72L-96,-74C-92,-52 -70,-42 -48,-48Z', fur, {
          inside: fill('M-100,-120h50v26l-18,2 -6,8 -6,-6 -20,8Z', pale),
        }),
      },
      ...legs.far,
      {
        name: 'body',
        pivot: [-14, -48],
        art: shape('M-58,-54C-56,-78 -30,-78 -10,-80L36,-84 40,-34Q8,-26 -16,-38Q-56,-28 -58,-54Z', fur, { depth: 9 }),
      },
      ...legs.near,
      {
        name: 'ruff',
        art: shape('M10,-108L-12,-104 -4,-96 -22,-86 -10,-80 -22,-64 -6,-64 -8,-46 8,-52 16,-32 28,-44 40,-32 56,-62Z', pale),
      },
      {
        name: 'jaw',
        on: 'head',
        pivot: [40, -74],
        art:
          inked('M44,-80H84L80,-62H46Z', gums) +
          fangs([[74, -63]], -8) +
          shape('M36,-72Q58,-60 82,-64Q82,-52 66,-52Q42,-52 36,-72Z', pale, { depth: 3 }),
      },
      { name: 'head', pivot: [24, -76], art: place(36, -92, head), face: glare(47, -101, 9) },
    ],
  });
}

export function Sabrecat() {
  const fur = '#f0dcb0';
  const spots = (centres) => fill(dots(centres, 3.6), '#a07858');
  const legs = fourLegs(fur, { height: 38, hind: -44, fore: 10, girth: 1.25 });
  const catEar = (x, y) =>
    shape(`M${x - 13},${y + 8}L${x - 6},${y - 22} ${x + 13},${y}Z`, fur, {
      depth: 3,
      inside: fill(`M${x - 14},${y - 24}h20v12h-20Z`, '#5a4050'),
    });
  return creature({
    style: 'pounce',
    focus: [42, -84, 88],
    pieces: [
      { name: 'tail', role: 'sway', pivot: [-58, -60], art: tube('M-56,-60Q-72,-62 -74,-76', '#a07858', 11) },
      ...legs.far,
      {
        name: 'body',
        pivot: [-14, -46],
        art: shape('M-62,-50C-60,-76 -36,-72 -20,-78C-4,-100 30,-96 40,-70V-30Q8,-22 -18,-32Q-60,-22 -62,-50Z', fur, {
          depth: 9,
          inside: spots([[-46, -62], [-32, -66], [-24, -54], [-14, -70], [-4, -82], [-8, -58]]),
        }),
      },
      ...legs.near,
      {
        name: 'jaw',
        on: 'head',
        pivot: [36, -62],
        art: shape('M34,-66H70Q68,-48 54,-48Q38,-50 34,-66Z', white, { depth: 3, inside: fill('M34,-68h36v11h-36Z', gums) }),
      },
      {
        name: 'head',
        pivot: [22, -68],
        art:
          catEar(62, -112) +
          catEar(16, -112) +
          shape('M34,-64Q32,-42 42,-26Q42,-46 46,-62ZM64,-62Q64,-42 72,-30Q72,-48 75,-64Z', white, { depth: 2 }) +
          shape('M4,-88C6,-126 74,-126 74,-88Q86,-72 74,-61Q62,-56 56,-63Q46,-54 30,-60L10,-56 12,-64 -4,-66 4,-74 -6,-80Z', fur, {
            inside: fill(ellipse(56, -68, 25, 13), white) + spots([[36, -108], [48, -110], [14, -76]]),
          }) +
          inked('M48,-81h16l-8,8Z', '#c06070', 2) +
          line('M56,-73v9', ink, 2),
        face: (mood) =>
          wildEye(33, -91, 9, 1, mood, { iris: '#2f88c8', slit: true }) + wildEye(65, -91, 6.5, -1, mood, { iris: '#2f88c8', slit: true }),
      },
    ],
  });
}

export function PlagueRat() {
  const fur = '#8a9a68';
  const legs = fourLegs(fur, { height: 26, hind: -38, fore: 12, girth: 0.85 });
  const ratEar = (x, y, radius) =>
    shape(ellipse(x, y, radius), fur, { depth: 3, inside: fill(ellipse(x + 1, y + 2, radius * 0.62), pink) });
  return creature({
    style: 'pounce',
    focus: [40, -60, 84],
    colour: '#b8f048',
    sounds: { swing: 'screech' },
    pieces: [
      { name: 'tail', role: 'trail', pivot: [-54, -32], art: tube('M-52,-32C-92,-22 -92,-56 -76,-72C-64,-86 -72,-100 -84,-100', pink, 5) },
      ...legs.far,
      {
        name: 'body',
        pivot: [-14, -30],
        art:
          shape(
            'M-58,-34C-62,-60 -54,-76 -44,-84L-46,-96 -32,-92 -26,-106 -14,-96 -2,-106 4,-92 18,-94C34,-70 38,-44 30,-22Q-50,-8 -58,-34Z',
            fur,
            { depth: 9 },
          ) +
          each([[-34, -66, 7], [-16, -78, 5], [-20, -56, 4]], ([x, y, radius]) =>
            shape(ellipse(x, y, radius), '#d8e858', { depth: 2, outline: 2 }),
          ),
      },
      ...legs.near,
      {
        name: 'head',
        pivot: [20, -48],
        art:
          ratEar(46, -90, 13) +
          inked('M60,-42h16l-1,20h-14Z', '#f8d858', 2) +
          line('M68,-40v18', ink, 1.6) +
          shape('M8,-58C8,-90 46,-90 58,-70L84,-52Q82,-38 62,-38C30,-28 8,-36 8,-58Z', fur) +
          ratEar(12, -86, 18) +
          inked(ellipse(84, -52, 6), pink, 2) +
          line('M62,-52l-16,2M62,-48l-14,7', ink, 1.4),
        face: glare(43, -64, 8.5),
      },
    ],
  });
}

export function FireJerboa() {
  const fur = '#f09440';
  const longEar = (x, rotate) => ({
    name: `ear${x}`,
    on: 'head',
    role: 'sway',
    pivot: [x, -100],
    art: place(
      x,
      -98,
      shape('M-6,0C-22,-26 -12,-56 0,-60C14,-54 20,-24 6,0Z', fur, {
        depth: 3,
        inside: fill('M0,-6C-11,-26 -6,-46 0,-50C7,-44 10,-24 0,-6Z', '#ffd0a0'),
      }),
      { rotate },
    ),
  });
  const leg = (name, x, coat) => ({
    name,
    role: 'hindleg',
    gain: 0.6,
    pivot: [x, -38],
    art: tube(`M${x},-34L${x - 14},-16 ${x - 4},-4H${x + 18}`, coat, 5) + shape(ellipse(x, -38, 14, 15), coat, { depth: 4 }),
  });
  return creature({
    style: 'pounce',
    size: 0.92,
    halfWidth: 42,
    focus: [22, -82, 76],
    colour: palette.flame,
    sounds: { swing: 'screech', hit: 'fire', skill: 'fire' },
    pieces: [
      { name: 'tail', role: 'trail', pivot: [-22, -40], art: tube('M-22,-40C-56,-26 -66,-52 -60,-78', fur, 4) },
      { name: 'fire', on: 'tail', role: 'flame', pivot: [-60, -74], art: flame(-60, -72, 1.1) },
      leg('farLeg', 10, shade(fur, 0.3)),
      longEar(30, 14),
      longEar(8, -22),
      {
        name: 'body',
        pivot: [-4, -36],
        art: shape(ellipse(0, -48, 28, 26), fur, { inside: fill(ellipse(14, -42, 15, 19), '#fff0d0') }) + tube('M20,-50l12,6', fur, 4),
      },
      leg('nearLeg', -12, fur),
      {
        name: 'head',
        pivot: [12, -64],
        art:
          inked('M42,-66h9v10h-9Z', white, 1.6) +
          shape('M-10,-82C-10,-114 42,-114 48,-88L60,-78Q58,-64 40,-62C10,-54 -10,-62 -10,-82Z', fur, {
            inside: fill('M0,-58Q24,-80 62,-76V-56Z', '#fff0d0'),
          }) +
          inked(ellipse(59, -78, 4), '#c04848', 2),
        face: glare(26, -86, 10),
      },
    ],
  });
}

export function Salamander() {
  const [char, lava] = ['#544868', '#ff8a2a'];
  const legs = fourLegs(char, { height: 24, hind: -36, fore: 14, girth: 0.95 });
  const fire = (name, on, x, y, scale, lag) => ({ name, on, role: 'flame', lag, pivot: [x, y], art: flame(x, y, scale) });
  return creature({
    style: 'pounce',
    halfWidth: 66,
    focus: [50, -56, 80],
    colour: lava,
    sounds: { hit: 'fire', skill: 'fire' },
    pieces: [
      fire('tailFire', 'tail', -80, -68, 0.75, 0.6),
      fire('rumpFire', 'body', -36, -44, 0.95, 0.4),
      fire('backFire', 'body', -10, -48, 1.3, 0.2),
      fire('neckFire', 'head', 22, -62, 1.2, 0),
      {
        name: 'tail',
        role: 'trail',
        pivot: [-44, -34],
        art: shape('M-42,-48C-62,-38 -76,-46 -80,-74C-98,-36 -70,-16 -40,-20Z', char, { inside: seam('M-56,-32q-16,0 -22,-14', lava) }),
      },
      ...legs.far,
      {
        name: 'body',
        pivot: [-10, -28],
        art: shape('M-52,-34C-48,-60 0,-56 30,-62L42,-22Q-46,-6 -52,-34Z', char, {
          inside: fill('M-52,-24Q0,-22 44,-34V0H-52Z', lava) + seam('M-30,-48l6,8 10,-6 8,8 10,-8', lava),
        }),
      },
      ...legs.near,
      {
        name: 'jaw',
        on: 'head',
        pivot: [36, -40],
        art: fangs([[62, -39], [76, -40]], -6) + shape('M30,-44L86,-42Q80,-26 58,-26Q36,-26 30,-44Z', lava, { depth: 3 }),
      },
      {
        name: 'head',
        pivot: [28, -42],
        art: shape('M20,-54C22,-82 56,-82 66,-66Q92,-62 90,-44Q60,-38 42,-42Q22,-34 20,-54Z', char) + fill(ellipse(81, -54, 2), lava),
        face: glare(49, -60, 9, { slit: true }),
      },
    ],
  });
}

export function SnapTurtle() {
  const [skin, mirror] = ['#3fa098', '#b8e8f8'];
  const legs = fourLegs(skin, { foot: 'stump', height: 28, hind: -44, fore: 14 });
  const facets =
    fill('M-46,-92L-30,-62 -70,-58ZM-12,-108L6,-66 -30,-62Z', white, 0.85) +
    fill('M24,-94L44,-60 6,-66ZM-30,-62L6,-66 -10,-32Z', '#78a8e0', 0.8) +
    line('M-46,-92L-30,-62 -12,-108 6,-66 24,-94M-70,-58L-30,-62 6,-66 44,-60M-46,-32L-30,-62 -10,-32 6,-66 28,-32', '#4870a8', 2);
  return creature({
    style: 'pounce',
    halfWidth: 66,
    focus: [58, -60, 76],
    pieces: [
      { name: 'tail', role: 'trail', pivot: [-64, -30], art: shape('M-62,-38L-74,-44 -78,-36 -96,-34 -62,-20Z', skin, { depth: 3 }) },
      ...legs.far,
      ...legs.near,
      {
        name: 'body',
        pivot: [-10, -32],
        art:
          shape(polygon([[-68, -32], [-70, -58], [-46, -92], [-12, -108], [24, -94], [44, -60], [42, -32]]), mirror, { inside: facets }) +
          shape('M-74,-38H48L44,-22 30,-28 16,-20 2,-27 -14,-19 -28,-27 -44,-20 -56,-28 -72,-22Z', '#2f6a78', { depth: 3 }) +
          glow(-30, -92, 22, white) +
          fill(star(-30, -92, 17, 3), white),
      },
      {
        name: 'jaw',
        on: 'head',
        pivot: [48, -46],
        art: shape('M44,-50L82,-46 88,-52Q88,-30 64,-32Q48,-34 44,-50Z', '#e8d8a0', { depth: 3 }),
      },
      {
        name: 'head',
        pivot: [36, -44],
        art: shape('M30,-40L32,-62C36,-90 80,-90 92,-66L94,-44 82,-52Q60,-46 52,-48Q44,-32 30,-40Z', skin, {
          inside: inked('M78,-80Q72,-60 80,-48L100,-40V-70Z', bone, 2),
        }),
        face: glare(57, -66, 8.5),
      },
    ],
  });
}
