// The places and furniture of the destiny cards, which are 400 by 560 with the ground beginning at 340.

import { coin } from '../items/parts.mjs';
import {
  band, blob, cloud, cobbles, cutOut, each, ellipse, fill, floorboards, glow, gradient, haze, hills, inked, line, masonry, moon, palette, place,
  planking, puff, rect, ridge, roundRect, scatter, seeded, shade, shape, skyline, stalagmite, stars, sun, treeline, tube, tuft,
} from '../scenery/index.mjs';

const { gold, ink, wood } = palette;
const floor = [0, 340, 400, 220];

const turf = (colour) => gradient(rect(...floor), [colour, shade(colour, 0.5)]) + fill(blob(200, 450, 190, 56), palette.earth, 0.45) +
  scatter(26, floor, seeded(5), (x, y) => tuft(x, y + 10, 1.1, shade(colour, 0.3)));

export const meadow = () => band(0, 340, ['#6f9ad8', '#f0c8b0', '#ffe8b0']) + sun(90, 150) + cloud(290, 90, 90) + cloud(60, 60, 60) +
  ridge(320, 150, '#a89cc4') + hills(335, 50, '#7fa878') + treeline(346, 50, '#4f8064') + turf('#8aab4e');

export const dusk = (sky = '#c8506a') => band(0, 340, ['#3a2a68', sky, '#ffc890']) + sun(300, 220) + cloud(100, 110, 100, '#ffb0a0', 0.5) +
  ridge(330, 170, '#6a4878') + treeline(346, 70, '#3a3458') + turf('#6a7a52');

export const night = () => band(0, 340, ['#1f1c4a', '#3a4488', '#6a78b0']) + stars(0, 260, 420) + moon(300, 96, 34) +
  treeline(310, 120, '#34447a') + treeline(346, 90, '#23305a') + turf('#3f6a62');

export const glade = () => band(0, 340, ['#3f8070', '#a8d098', '#f0f4b8']) + treeline(300, 170, '#8cbc94') + haze(200, 340, '#f0f4b8') +
  treeline(346, 70, '#4f8c64', { leafy: true }) + turf('#74a456') + fill(each([0, 130, 280, 400], (x, i) => puff(x, (i % 2) * -24, 100, 70)), '#2f6454');

export const town = (sky, roofs, paving) => band(0, 340, sky) + skyline(300, 150, roofs) + haze(200, 340, sky.at(-1), 0.5) +
  skyline(344, 80, shade(roofs, 0.3)) + cobbles(floor, paving, [50, 30]);

const skirting = gradient(rect(0, 340, 400, 60), [[ink, 0.5], [ink, 0]]);

export const parlour = (colour = '#9a6a44') => planking([0, 0, 400, 340], colour, 50) + shape(rect(-10, 40, 420, 26), shade(colour, 0.4)) +
  floorboards(floor, shade(colour, 0.2), [200, 36]) + skirting;

export const vault = (colour = '#6a6488') => masonry([0, 0, 400, 340], colour, [80, 42]) + cobbles(floor, shade(colour, 0.2), [76, 36]) + skirting;

export const cavern = () => band(0, 340, ['#2a2248', '#5a4a80']) + ridge(346, 200, '#453a6c', { step: 130, lit: '#8a78c0' }) +
  gradient(rect(...floor), ['#6a5a84', '#3a3058']) + each([20, 110, 220, 310, 390], (x, i) => place(x, -6, stalagmite(0, 0, 0.8 + (i % 2) * 0.4, { colour: '#5a4c80' }), { scale: [1, -1] }));

/** Scenery that is outlined as heavily as a figure, because it is what the picture is about. */
export const centrepiece = (x, y, scale, draw) => place(x, y, cutOut(draw, 7), { scale });

/** A counter across the card, its top at `y`. */
export const counter = (y, top = '#c8935a', front = shade(wood, 0.1)) => centrepiece(200, y, 1, () =>
  shape(rect(-170, 10, 340, 160), front, { inside: line('M-110,10v160M-40,10v160M40,10v160M110,10v160', ink, 2, 0.35) }) + shape('M-160,-22H160L186,12V26H-186V12Z', top, { depth: 5 }));

export const shelf = (x, y, half) => shape(roundRect(x - half, y, half * 2, 12, 3), wood, { depth: 3 });

export const coins = (places) => each(places, ([x, y]) => place(x, y, coin(0, 0, 15), { scale: [1, 0.72] }));

export const candle = (x, y, height) => glow(x, y - height - 12, 46, '#ffc060', 0.7) + shape(roundRect(x - 8, y - height, 16, height, 4), palette.paper, { depth: 3 }) +
  inked(`M${x},${y - height - 2}q-12,-8 0,-26q12,18 0,26Z`, '#ffd860', 2, '#c8602a');

export const anvil = () => shape('M-84,-78H62V-52Q30,-48 28,-26L52,-12V0H-44V-12L-20,-26Q-22,-46 -40,-50Q-72,-56 -84,-78Z', palette.iron, { inside: line('M-80,-74H60', palette.steel, 6) });

export const die = (pips) => () => shape(roundRect(-26, -26, 52, 52, 10), palette.white) + fill(each(pips, ([x, y]) => ellipse(x * 13, y * 13, 5)), '#a82c3e');

/** An open chest, heaped with gold. */
export const hoard = () =>
  shape('M-84,-76L-92,-140Q0,-184 92,-140L84,-76Z', '#a5603a', { inside: inked('M-70,-76L-76,-132Q0,-166 76,-132L70,-76Z', '#5a2838') }) + glow(0, -96, 130, palette.sun, 0.95) +
  shape(puff(0, -80, 80, 32, { lobes: 16 }), gold) + coins([[-40, -92], [-4, -104], [36, -90], [6, -82]]) +
  shape('M-90,-74H90L82,0H-82Z', '#a5603a', { depth: 9, inside: line('M-90,-48H90M-90,-24H90', ink, 2, 0.4) }) +
  tube('M-90,-72H90M-60,-70L-56,-2M60,-70L56,-2M-82,-2H82', gold, 9) + shape('M-18,-78H18V-46L0,-32 -18,-46Z', gold, { depth: 3 }) + fill(`${ellipse(0, -60, 5)}M-2,-58h4l2,12h-8Z`, ink);
