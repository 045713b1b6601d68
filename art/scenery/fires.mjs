// Whatever burns, each with its own glow.

import { each, ellipse, fill, glow, inked, line, palette, place, tube } from '../kit/index.mjs';
import { prop, solid } from './strokes.mjs';

/** A flame 64 tall that stands on (x, y). */
export const flame = (x, y, scale = 1, [outer, inner, edge] = ['#ff8a2a', '#ffefa0', '#b0382a']) =>
  place(x, y, glow(0, -26, 110, outer, 0.5) +
  ((d) => fill(d, outer) + line(d, edge,
    2))('M-20,0C-32,-19 -14,-27 -14,-43L-6,-31Q-6,-51 8,-63Q6,-43 16,-31L21,-39C30,-19 28,-11 20,0Z') +
  fill('M-10,-1C-18,-15 -2,-21 2,-37C6,-23 18,-15 10,-1Z', inner), { scale });

export const brazier = prop(30, ({ colour = '#9d9aa6' }) => glow(0, 0, 120, '#ffa040', 0.35, 50) +
  solid('M-22,0L-14,-14V-58H14V-14L22,0Z', colour, { depth: 8 }) + flame(0, -76) +
  solid('M-30,-76H30Q26,-54 0,-54Q-26,-54 -30,-76Z', '#5a5068', { depth: 5 }));

/** A torch on a wall; (x, y) is the end of its handle. */
export const torch = prop(0, () => glow(0, -50, 130, '#ffb050', 0.35) + tube('M0,0V-30', palette.wood, 7) + flame(0, -40, 0.56) +
  solid('M-14,-42H14L8,-26H-8Z', '#5a5068', { depth: 3 }), { contour: 3 });

export const campfire = prop(40, () => glow(0, 0, 150, '#ffa040', 0.45, 64) + flame(0, -8, 1.05) +
  tube('M-28,-2L24,-14', palette.wood, 10) + tube('M28,-2L-22,-14', '#7a5038', 10) +
  each([-38, -20, 0, 20, 38], (x) => solid(ellipse(x, 8 - Math.abs(x) * 0.2, 11, 8), '#9d9aa6', { depth: 3 })), { contour: 3 });

/** A glazed lantern; (x, y) is the middle of its base. */
export const lantern = prop(0, () => glow(0, -18, 70, '#ffc060', 0.65) +
  inked('M-9,-2L-14,-30H14L9,-2Z', '#ffe08a', 2.6) + fill(ellipse(0, -15, 5, 8), '#fffbe8') +
  line('M-4,-30L-3,-2M4,-30L3,-2', palette.ink, 1.2, 0.6) +
  solid('M-18,-30L-4,-43H4L18,-30Z', '#4a4466', { depth: 3 }) + inked('M-11,-3H11L7,3H-7Z', '#4a4466', 2) +
  inked(ellipse(0, -46, 3.5), palette.gold, 1.6), { contour: 3 });

export const streetLamp = prop(24, () => glow(0, -2, 64, '#ffc060', 0.4, 26) + tube('M0,-14V-84M-13,-74H13', '#5a5480', 6) +
  solid('M-19,2L-15,-10 -8,-14 -6,-30H6L8,-14 15,-10 19,2Z', '#5a5480', { depth: 4 }) + lantern(0, -86), { contour: 4 });

export const candelabrum = prop(26, () => tube('M0,-8V-104M-26,-96Q-26,-72 0,-72Q26,-72 26,-96', palette.gold, 5) +
  solid('M-22,2Q-6,-6 -5,-22H5Q6,-6 22,2Z', palette.gold, { depth: 4 }) + solid(ellipse(0, -50, 7), palette.gold, { depth: 3 }) +
  each([[-26, -96], [0, -106], [26, -96]], ([x, y]) => inked(`M${x - 4},${y}v-18h8v18Z`, palette.paper, 1.8) +
  flame(x, y - 19, 0.26)) +
  glow(0, -120, 110, '#ffc060', 0.35), { contour: 3 });
