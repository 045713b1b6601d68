// What can be picked up or stepped on. A boon lies in a pool of gold, a hazard in a broken red ring.

import { picture } from '../pipeline/assets.mjs';
import {
  barrel, blob, contactShadow, cutOut, dots, each, ellipse, fill, flame, glow, gradient, inked, leaf, line, palette, place, polar,
  prism, puff, rock, roundRect, shade, shape, star, times, tube,
} from '../scenery/index.mjs';

const { gold, steel, iron, white, wood, paper, ink } = palette;
const green = '#5cb84c';

const twinkle = (x, y, size, colour = white) => fill(star(x, y, size, size * 0.26), colour);
const heart = 'M0,10C-18,-2 -12,-16 0,-8C12,-16 18,-2 0,10Z';

// Each stands on the origin and is at most 70 tall.
export const boons = {
  VitalityFruit: () => tube('M0,-44q0,-10 5,-15', wood, 3) + shape('M0,-44C-30,-58 -36,-10 -12,-1Q0,2 12,-1C36,-10 30,-58 0,-44Z',
    '#e8443c', { inside: fill(ellipse(-13, -33, 4, 7), white, 0.7) }) +
    place(17, -56, shape(heart, green, { depth: 3 }), { rotate: 60 }),
  Whetstone: () => shape('M-32,-12L-24,-30 22,-40 32,-26 28,-10 -22,0Z', '#8f94a8',
    { inside: fill('M-24,-30L22,-40 32,-26 -18,-16Z', '#c8ccd8') + line('M-10,-25l26,-6', white, 2) }) +
    glow(8, -44, 24, '#ffa040') + line('M4,-44l-8,-16M12,-46l4,-18M20,-44l14,-12', '#ffb040', 3.4) +
    twinkle(10, -40, 10, '#ffe9a0'),
  ManaCrystal: () => glow(0, -32, 44, '#b878ff') + place(13, 0, prism(18, 38, '#a868e8'), { rotate: 28 }) +
    place(-13, 0, prism(16, 32, '#a868e8'), { rotate: -30 }) + prism(28, 66, '#b878f8') + twinkle(-6, -48, 8),
  IronPlate: () => shape('M-12,-58Q0,-48 12,-58L30,-50 28,-36 20,-34 18,-14 24,-2Q0,6 -24,-2L-18,-14 -20,-34 -28,-36 -30,-50Z',
    steel,
    { inside: line('M0,-50V-14M-18,-14Q0,-8 18,-14M6,-36l7,5 -4,6', shade(steel, 0.55), 2) +
      fill(dots([[-21, -46], [21, -46]], 2.4), gold) }),
  WardStone: () => shape('M-26,-10Q-32,-44 -6,-54Q24,-58 28,-24Q30,2 0,1Q-22,2 -26,-10Z', '#8a90b0') +
    glow(0, -27, 28, '#58c0ff', 0.9) + line('M-5,-12V-42L10,-34 -5,-26 10,-13', '#d8f6ff', 3.6),
  HealingSalve: () => shape('M-18,-38Q-32,-30 -28,-12Q-26,1 0,1Q26,1 28,-12Q32,-30 18,-38Z', green,
    { inside: inked(ellipse(0, -17, 11), paper, 1.6) + line('M-6,-17H6M0,-23v12', '#3f9148', 4) }) +
    shape(roundRect(-21, -50, 42, 14, 5), '#d8b078', { depth: 3 }),
  SparkFlask: () => glow(0, -22, 42, '#ffd040') +
    shape('M-7,-56V-42A22,22 0 1 0 7,-42V-56Z', '#5f78c8', { inside: glow(0, -21, 22, '#ffe060', 0.9) }) +
    inked('M4,-38L-10,-18H-1L-4,-4 11,-25H2Z', '#ffe860', 1.6) +
    shape(roundRect(-10, -64, 20, 11, 3), '#d8b078', { depth: 2 }),
  HawkFeather: () => place(-16, 0, shape('M0,-10Q-20,-36 0,-76Q20,-46 10,-30L4,-28 8,-22Z', '#f0c058',
    { depth: 4, inside: line('M-14,-34L0,-28 16,-38M-14,-47L0,-41 16,-51M-12,-60L0,-54 14,-64', '#8f5a38', 4) }) +
    line('M0,2V-62', ink, 4.4) + line('M0,2V-62', paper, 2), { rotate: 30 }),
  LuckyClover: () => tube('M0,-32Q2,-12 12,-2', '#3f9148', 3) +
    times(4, (i) => place(...polar(0, -36, 14, 45 + i * 90), shape(heart, green, { depth: 2.5, rim: 1.5, outline: 2 }),
    { rotate: 45 + i * 90, scale: 1.35 })),
  HealingTotem: () => line(ellipse(0, -2, 38, 13), '#a8ffa0', 3.5) + glow(0, -30, 48, '#80f080', 0.6) +
    each([-150, -110, -70, -30], (angle) => leaf(...polar(0, -48, 16, angle + 90), 1.4, angle, green)) +
    shape('M-17,0L-20,-48Q0,-56 20,-48L17,0Q0,5 -17,0Z', '#b07c48', { inside: line('M-20,-12H20M-6,-22q6,5 12,0', '#5f3c34', 2.4) +
    inked(dots([[-8, -35], [8, -35]], 4), '#b8ffa8', 1.8) }),
};

const caltrop = (x, y, rotate) => place(x, y, shape(star(0, 0, 20, 5, 3), iron, { depth: 2, rim: 1.5, outline: 2 }) +
  inked(ellipse(0, 0, 3.4), steel, 1.4), { rotate });

const hazards = {
  Embers: () => flame(0, -16, 0.62) + each([[-8, -20], [12, -17], [-22, -7], [0, -6], [22, -6]], ([x, y]) =>
    shape(blob(x, y, 13, 10, { corners: 6 }), '#54384a', { depth: 2, rim: 0, inside: glow(x, y + 4, 12, '#ff7a2a', 1) +
      line(`M${x - 6},${y}l5,2 6,-4`, '#ffd060', 2) })),
  Caltrops: () => caltrop(2, -36, 8) + caltrop(-20, -10, -10) + caltrop(20, -8, 16),
  Toadstool: () => shape('M-7,-30H7Q6,-10 11,0Q0,4 -11,0Q-6,-10 -7,-30Z', '#d8d0b8', { depth: 4 }) +
    shape('M-31,-28Q-26,-60 0,-60Q26,-60 31,-28L22,-26Q22,-12 17,-12T13,-25L-14,-25Q-15,-17 -19,-17T-23,-27Z', '#8cc838',
      { inside: fill(ellipse(-13, -42, 6, 5) + ellipse(6, -51, 5, 3.5) + ellipse(16, -37, 5, 4), '#7a3ca0') }),
  IceShard: () => fill(puff(0, -6, 34, 9), '#e8f8ff', 0.8) + place(12, 0, prism(15, 34, '#8fdcff'), { rotate: 32 }) +
    place(-2, 0, inked('M-14,0L-11,-34 2,-68 13,-30 12,0Z', '#8fdcff', 2.2) + fill('M-12,-1L-10,-34 2,-64 -2,-1Z', '#e8faff'),
    { rotate: -8 }) +
    line('M-24,-22q-7,-8 0,-15t0,-14M24,-38q7,-7 0,-14', white, 2.6, 0.8),
  Snare: () => tube(`${ellipse(-8, -12, 24, 12)}M14,-18Q22,-22 26,-32`, '#dcbc80', 4) +
    shape('M21,-48H33L31,-12 27,-4 23,-12Z', wood, { depth: 3 }) + line('M20,-34h14M20,-29h14', '#dcbc80', 3.4),
  DustPouch: () => fill(puff(14, -30, 26, 20, { lobes: 8 }), '#e8d8b0', 0.85) +
    shape('M-16,-38L-22,-52Q-10,-46 2,-54L-2,-38Q18,-26 14,-6Q10,2 -10,1Q-32,2 -32,-12Q-32,-28 -16,-38Z', '#a87850') +
    line('M-17,-38H-1', gold, 3.4) + inked('M2,-22L10,-16Q20,-10 32,0H-2L4,-10Z', '#f0e0b8', 2),
  DreamPoppy: () => tube('M-8,0Q-20,-50 4,-52', '#4f9450', 3.5) + leaf(-20, -14, 1.4, 40, '#5ca858') +
    leaf(2, -12, 1.4, -30, '#5ca858') +
    times(5, (i) => shape(ellipse(...polar(10, -44, 12, i * 72), 11), '#c8a0f0', { depth: 3, rim: 1.5, outline: 2 })) +
    inked(ellipse(10, -44, 6.5), '#54388c', 1.8),
  Boulder: () => shape('M-32,-22L-24,-50 0,-62 24,-52 34,-26 24,-4 0,2 -22,-4Z', '#a09aa4',
    { depth: 10, inside: line('M-8,-58l-4,18 10,10 -2,14M-2,-30l16,-4', '#5f5470', 2) }) + rock(-30, 3, 0.16),
  OilBarrel: () => barrel(0, 0, 0.95,
    { colour: '#d0443c', mark: inked('M0,-14C-16,-16 -9,-28 -4,-32L-2,-27 3,-40C6,-30 16,-16 0,-14Z', '#ffd860', 1.4) }),
};

const [ground, glowing] = [30, ellipse(0, 30, 42, 16)];
const standing = (draw) => contactShadow(0, ground, 24) + place(0, ground, cutOut(draw, 6.5));

const boon = (draw) => glow(0, ground, 56, '#ffe080', 0.85, 26) + line(glowing, '#fff0b0', 2.2, 0.9) + standing(draw) +
  twinkle(-38, -14, 7) + twinkle(40, 4, 5);

const hazard = (draw) => fill(glowing, '#c82838', 0.28) +
  `<g stroke-dasharray="9 8">${line(glowing, '#e8383c', 3.2)}</g>${standing(draw)}`;

const escapePort = () => glow(0, 24, 60, '#ffd860', 0.9, 34) +
  gradient('M-44,24L-52,-56H52L44,24A44,21 0 0 1 -44,24Z', [['#ffe9a0', 0], ['#ffe9a0', 0.7]]) +
  line(ellipse(0, 24, 45, 22), '#8a5420', 9) + line(ellipse(0, 24, 45, 22), '#ffd860', 5.5) +
  line(ellipse(0, 24, 31, 14), white, 2.4) +
  each([-4, -26], (y) => inked(`M0,${y - 10}L19,${y + 8}v12L0,${y + 3} -19,${y + 20}v-12Z`, '#fff4c8', 2.6, '#8a5420')) +
  twinkle(-34, -20, 7) + twinkle(36, -36, 6);

export default function* () {
  const item = (id, draw) => picture(`Objs/${id}`, { box: [-60, -60, 120, 120], density: 2, draw });
  for (const [id, draw] of Object.entries(boons)) yield item(id, () => boon(draw));
  for (const [id, draw] of Object.entries(hazards)) yield item(id, () => hazard(draw));
  yield item('EscapePort', escapePort);
}
