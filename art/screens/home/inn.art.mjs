// The inn: its upper gallery, and the rooms along it. src/client/screens/hub/InnSceneLayout.cpp sets the rooms 300 by
// 560 in a row across the middle, and lets the gallery show at the sides and below.

import { stud } from '../../interface/ornaments.mjs';
import { backdrop, picture } from '../../pipeline/assets.mjs';
import {
  arch, barrel, chamfer, clip, each, ellipse, every, fill, floorboards, glow, gradient, inked, lantern, line, masonry, moon, palette, place,
  planking, polygon, rect, roundRect, seeded, shade, solid, star, stars, times, tint, tube, vignette,
} from '../../scenery/index.mjs';

const { gold, ink, sun, white } = palette;
const timber = '#7a4a34';
const [width, height] = [300, 560];
/** The doorway's inside, and the line where its floor meets its back wall. */
const inside = [26, 58, width - 52, height - 84];
const skirting = 392;

const doorway = (inset = 0) => `M${26 + inset},${height - 26}V${134 + inset}Q${26 + inset},${58 + inset} 150,${58 + inset}Q${width - 26 - inset},${58 + inset} ${width - 26 - inset},${134 + inset}V${height - 26}Z`;

/** The timber frame round a doorway, with its lintel and sill. */
function frame() {
  const outer = `M0,${height}V120Q0,24 150,24Q${width},24 ${width},120V${height}Z`;
  return `<g fill-rule="evenodd">${gradient(outer + doorway(), ['#9a6244', timber, '#5a3428'], [1, 0])}</g>` +
    line(outer, ink, 5) + line(doorway(), ink, 6) + line(doorway(-9), tint(timber, 0.35), 2.5, 0.7) +
    solid(roundRect(-6, height - 30, width + 12, 30, 6), '#8a5438', { depth: 4 }) +
    solid(chamfer(112, 6, 76, 40, 10), '#b88440', { depth: 3, inside: fill(ellipse(150, 26, 12, 9), shade(gold, 0.2)) }) +
    each([[16, 130], [width - 16, 130], [16, height - 60], [width - 16, height - 60]], ([x, y]) => stud(x, y, 7));
}

const nightWindow = (x, y) => {
  const pane = arch(x, y, 100, 130);
  return clip(pane, gradient(pane, ['#24306c', '#5a68b0', '#a088c0']) + place(x - 150, y - 170, stars(0, 120, 16), { scale: 0.6 }) + moon(x + 24, y - 98, 14)) +
    tube(`M${x},${y}V${y - 126}M${x - 50},${y - 56}H${x + 50}`, '#6a4232', 6) + line(pane, ink, 5) + line(pane, '#a8744c', 3) +
    solid(roundRect(x - 62, y - 4, 124, 14, 4), '#a8744c', { depth: 2 }) +
    each([-1, 1], (side) => solid(`M${x + side * 60},${y - 132}q${side * 22},60 ${side * 6},${132}h${side * 18}q${side * 4},-80 ${-side * 2},-140Z`, '#b03a4c', { depth: 4 }));
};

function bed() {
  return solid('M44,396V300Q44,288 56,288H66Q78,288 78,300V330H130V396Z', '#8a5438', { depth: 4 }) +
    solid('M62,396Q56,356 84,350H140Q150,376 142,404H66Z', '#c8443c', { depth: 6, inside: line('M78,362Q104,372 138,362M74,384Q104,394 140,384', '#8c2c34', 2.4) }) +
    solid(roundRect(54, 322, 46, 28, 12), '#f4ecd8', { depth: 3 }) + solid('M50,404V396H146V404Z', '#6a3e2c', { depth: 2 });
}

function nightstand() {
  return solid(roundRect(222, 332, 44, 64, 4), '#94603e', { depth: 4, inside: line('M226,360H262', '#5a3428', 2) + fill(ellipse(244, 376, 4), gold) }) +
    glow(244, 296, 90, '#ffc070', 0.55) + solid(roundRect(236, 308, 16, 24, 3), '#fff2d8', { depth: 2 }) + inked('M244,306q-6,-10 0,-18q6,8 0,18Z', '#ffb040', 1.6) +
    solid(ellipse(244, 332, 16, 5), gold, { depth: 2 });
}

/** The room behind an open doorway: wall, window, bed, candle and rug. */
function room() {
  const [x, y, w, h] = inside;
  const wall = fill(rect(x, y, w, skirting - y), '#e6c29a') + every(x, x + w, 26, (left) => fill(rect(left, y, 10, skirting - y), '#dab088', 0.6)) + gradient(rect(x, y, w, skirting - y), [['#3a2030', 0.5], ['#3a2030', 0.05]]);
  const floor = floorboards([x, skirting, w, y + h - skirting], '#a06e4c', [120, 22]);
  const rug = solid(ellipse(150, 452, 96, 24), '#6a4a9c', { depth: 3, inside: line(ellipse(150, 452, 80, 17), gold, 2.5) });
  return clip(doorway(), wall + floor + fill(rect(x, skirting - 6, w, 10), '#6a3e2c') + nightWindow(150, 250) + bed() + nightstand() + rug +
    glow(150, 300, 220, sun, 0.25) + gradient(rect(x, y, w, h), [['#1d1430', 0], ['#1d1430', 0.55]], [1, 0]));
}

/** The same doorway with its door shut, barred and padlocked. */
function shut() {
  const boards = clip(doorway(), planking([inside[0], inside[1], inside[2], inside[3]], '#7a5440', 38) + gradient(rect(...inside), [['#1d1430', 0.35], ['#1d1430', 0.6]]));
  const bands = each([190, 470], (y) => solid(roundRect(32, y, width - 64, 16, 3), '#5a5478', { depth: 2, inside: fill(`${ellipse(52, y + 8, 3.5)}${ellipse(width - 52, y + 8, 3.5)}`, '#b8b4c8') }));
  const bar = (rotate) => place(150, 330, solid(roundRect(-128, -14, 256, 28, 4), '#9a6a48', { depth: 4, inside: fill(`${ellipse(-110, 0, 4)}${ellipse(110, 0, 4)}`, '#4a4466') }), { rotate });
  const padlock = tube('M132,322V300Q132,278 150,278Q168,278 168,300V322', '#b8b4c8', 8) +
    solid(roundRect(122, 318, 56, 50, 8), gold, { depth: 5, inside: fill('M150,334a7,7 0 1 1 0.1,0M146,340h8l3,16h-14Z', ink) });
  const web = line('M30,140Q70,150 82,190M30,170Q56,170 64,200M30,140L74,200M44,140Q46,170 70,196', '#f0e8ff', 1.5, 0.45);
  return boards + bands + bar(-24) + bar(24) + padlock + web;
}

/** Lies under a resting hero: the warmth of the hearth, and a few sparks of healing. */
function rest() {
  const random = seeded(3);
  return glow(110, 46, 110, '#ffd27a', 0.75, 34) + fill(ellipse(110, 50, 86, 20), '#fff0c0', 0.25) +
    times(7, (i) => fill(star(random.between(30, 190), random.between(6, 40), random.between(5, 9), 2), white, random.between(0.5, 0.9)));
}

/** Curled up on the runner, as inn cats are. */
function cat(x, y) {
  const fur = '#d8843c';
  return place(x, y, fill(ellipse(4, 4, 64, 12), '#1d1838', 0.3) +
    solid('M-56,0Q-60,-44 -10,-48Q40,-50 52,-16Q58,0 40,2Z', fur, { depth: 6, inside: line('M-30,-40q6,16 0,34M-6,-46q6,18 0,44M18,-42q6,16 2,38', shade(fur, 0.4), 3) }) +
    solid('M30,-2Q22,-40 52,-40Q76,-38 72,-12Q68,2 48,2Z', fur, { depth: 4 }) +
    solid('M50,-36L54,-56 64,-38Z', fur, { depth: 2 }) + solid('M62,-34L72,-50 72,-30Z', fur, { depth: 2 }) +
    line('M52,-22q5,4 10,0M64,-22q4,3 7,0', ink, 2.4) + tube('M-54,-4Q-70,-20 -50,-30', fur, 9) +
    fill(star(84, -66, 8, 2.5), white, 0.8) + fill(star(100, -84, 6, 2), white, 0.6), { scale: 1.3 });
}

const plant = (x, y) => place(x, y, solid('M-30,0L-38,-60H38L30,0Z', '#c8744a', { depth: 5, inside: line('M-40,-48H40', '#8c4430', 4) }) +
  each([[-40, -150, -30], [0, -180, 0], [40, -150, 30], [-20, -130, -12], [24, -124, 14]], ([dx, dy, turn]) =>
    solid(`M0,-60Q${dx - 20},${(dy - 60) / 2} ${dx},${dy}Q${dx + 16},${(dy - 60) / 2} 0,-60Z`, '#4f8a4c', { depth: 4 })), { scale: 1.6 });

/** The gallery: wainscot below, lime plaster between timbers above, and a runner along the boards with a rail in front. */
function gallery() {
  const floorTop = 740;
  const dado = 520;
  const plaster = fill(rect(0, 0, 1920, dado), '#e2c8a0') + masonry([0, 0, 1920, dado], '#dcc09a', [180, 90]) +
    fill(rect(0, 0, 1920, dado), '#e8d0a8', 0.55);
  const wainscot = planking([0, dado, 1920, floorTop - dado], '#8a5a40', 46) + tube(`M0,${dado}H1920`, '#6a3e2c', 18) +
    every(80, 1920, 160, (x) => line(roundRect(x - 60, dado + 40, 120, floorTop - dado - 80, 6), shade('#8a5a40', 0.4), 3));
  const timbers = every(0, 1920, 320, (x) => tube(`M${x + 160},0V${dado}`, timber, 30)) +
    every(0, 1920, 320, (x) => tube(`M${x},${dado}L${x + 160},${dado - 200}M${x + 320},${dado}L${x + 160},${dado - 200}`, timber, 22));
  const wall = plaster + timbers + wainscot + gradient(rect(0, 0, 1920, 340), [['#1d1430', 0.75], ['#1d1430', 0]]);
  const floor = floorboards([0, floorTop, 1920, 1080 - floorTop], '#9a6a4a', [300, 40]) +
    gradient(rect(0, floorTop, 1920, 90), [['#1d1430', 0.55], ['#1d1430', 0]]);
  const runner = fill(polygon([[120, 800], [1800, 800], [1920, 930], [0, 930]]), '#9a2c40') +
    line('M140,812H1780M30,918H1890', gold, 5) + line('M150,822H1770M20,906H1900', '#6a1c30', 2);
  const rail = tube('M0,990H1920', '#7a4a34', 22) + every(30, 1920, 120, (x) => tube(`M${x},992V1080`, '#7a4a34', 16)) + tube('M0,1060H1920', '#6a3e2c', 14);
  const sconces = each([70, 1850], (x) => glow(x, 420, 260, '#ffb050', 0.5) + lantern(x, 450, 2.2)) +
    each([560, 1360], (x) => glow(x, 860, 420, '#ffc070', 0.25, 90));
  return wall + floor + runner + sconces + barrel(70, 880, 1.6) + barrel(150, 900, 1.3) + plant(1850, 880) + cat(1560, 880) + rail +
    vignette('#241020', 0.55);
}

export default function* () {
  yield backdrop('UI/Inn/Bg', { draw: gallery });
  yield picture('UI/Inn/Room', { size: [width, height], density: 1.5, draw: () => room() + frame() });
  yield picture('UI/Inn/RoomLocked', { size: [width, height], density: 1.5, draw: () => shut() + frame() });
  yield picture('UI/Inn/Rest', { size: [220, 90], density: 1.5, draw: rest });
}
