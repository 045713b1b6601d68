// The surfaces and controls that src/client/theme builds views from.

import {
  chamfer, each, ellipse, fill, glow, gradient, inked, line, palette, place, polygon, radial, roundRect, seeded, shade, star, tint,
} from '../kit/index.mjs';
import { backdrop, picture } from '../pipeline/assets.mjs';
import { abyss, disc, dropShadow, framed, golden, halo, panel, parchment, plated, rimmed, stud, tones, velvet } from './ornaments.mjs';

const { ink, gold, brass, slate, sun, white } = palette;

const sides = (margin) => [margin, margin, margin, margin];
const piece = (name, size, border, draw) => picture(`Theme/${name}`, { size, density: 2, draw, ...(border && { border }) });
const rectangle = (x, y, width, height) => `M${x},${y}h${width}v${height}h${-width}Z`;

/** The pointed outline of a button 200 wide, `inset` from its edge. */
const lozenge = (top, height, inset = 0) => polygon([
  [26 + inset / 2, top + inset], [174 - inset / 2, top + inset], [196 - inset, top + height / 2],
  [174 - inset / 2, top + height - inset], [26 + inset / 2, top + height - inset], [4 + inset, top + height / 2],
]);

function button(colour) {
  const [face, base] = [lozenge(4, 76), lozenge(12, 76)];
  return line(base, ink, 8) + line(face, ink, 8) + fill(base, shade(brass, 0.5)) + gradient(face, golden) +
    plated(lozenge(4, 76, 6), [tint(colour, 0.16), colour, shade(colour, 0.3)], 2, shade(colour, 0.7)) +
    line('M34,15H166', '#fff4d0', 3, 0.5);
}

function tab(face, rim) {
  const outline = (inset) => `M${3 + inset},72V${17 + inset / 2}L${17 + inset / 2},${3 + inset}H${103 - inset / 2}L${117 - inset},${17 + inset / 2}V72Z`;
  return line(outline(0), ink, 6) + gradient(outline(0), rim) + gradient(outline(3.5), face);
}

function ribbon() {
  const cloth = '#7a3fa0';
  const tail = plated('M70,22H5L24,53L5,84H70Z', [shade(cloth, 0.25), shade(cloth, 0.6)], 4) + line('M18,29H60M18,77H60', gold, 2, 0.7) +
    inked('M46,72L70,84V72Z', shade(cloth, 0.85), 3);
  const band = rectangle(46, 4, 148, 68);
  return tail + place(240, 0, tail, { scale: [-1, 1] }) + line(band, ink, 6) + gradient(band, golden) +
    plated(rectangle(50, 8, 140, 60), [tint(cloth, 0.08), cloth, shade(cloth, 0.45)], 1.5) + stud(48, 38, 10) + stud(192, 38, 10);
}

const barFill = (colour) =>
  gradient(roundRect(3, 3, 58, 26, 8), [tint(colour, 0.15), [colour, 1, 0.45], shade(colour, 0.25)]) +
  fill(roundRect(7, 5, 50, 5, 2), white, 0.35);

function night() {
  const random = seeded(11);
  const lattice = Array.from({ length: 26 }, (_, i) => `M${i * 120 - 1080},0l1080,1080M${i * 120},0l-1080,1080`).join('');
  const motes = Array.from({ length: 70 }, () => [random.between(0, 1920), random.between(0, 1080), random.between(2, 7)]);
  return gradient(rectangle(0, 0, 1920, 1080), ['#332a56', '#1b152d']) + line(lattice, '#8f7fd0', 1.5, 0.06) +
    glow(700, 200, 1100, '#7a5cb8', 0.3, 700) + each(motes, ([x, y, r]) => fill(star(x, y, r, r * 0.3), sun, 0.06 + r * 0.03));
}

/** The left half of the curtain that covers a change of screen. */
function curtain() {
  const fold = (i) => gradient(rectangle(i * 120, 0, 121, 1080), ['#241a42', ['#4b3684', 1, 0.4], ['#3a2a6a', 1, 0.7], '#241a42'], [1, 0]);
  return each([...Array(8).keys()], fold) + gradient(rectangle(0, 0, 960, 1080), [[abyss, 0.55], [abyss, 0, 0.35], [abyss, 0.65]]) +
    fill(rectangle(924, 0, 36, 1080), ink) + gradient(rectangle(928, 0, 29, 1080), golden, [1, 0]) +
    each([...Array(18).keys()], (i) => inked(star(942, 30 + i * 60, 10, 6), shade(brass, 0.3), 2));
}

const seal = (x, y, r) =>
  disc(x, y, r, tones.Violet) + line(ellipse(x, y, r * 0.76), gold, r * 0.02, 0.6) + glow(x, y, r * 0.7, sun, 0.5) +
  plated(star(x, y, r * 0.52, r * 0.2, 4, 45), [gold, brass], r * 0.03) + plated(star(x, y, r * 0.8, r * 0.22), golden, r * 0.04) +
  inked(star(x, y, r * 0.17, r * 0.12), palette.attack, r * 0.03);

export default function* () {
  yield piece('Panel', [400, 400], sides(60), () => panel(20, 20, 360, 360));
  yield piece('Paper', [400, 400], sides(60), () => panel(20, 20, 360, 360, parchment));
  yield piece('Plate', [120, 120], sides(18), () => rimmed(3, 3, 114, 114, velvet, { cut: 11, rim: 3 }));
  yield piece('Well', [64, 64], sides(14), () => fill(roundRect(1, 1, 62, 62, 12), abyss, 0.62) + line(roundRect(1, 1, 62, 62, 12), slate, 1.5, 0.7));
  yield piece('Tile', [96, 96], sides(16), () =>
    plated(chamfer(2, 2, 92, 92, 10), ['#4d4278', '#382f5a'], 3) + line(chamfer(5, 5, 86, 86, 8), '#8d80c0', 1.4, 0.45));
  yield piece('Slot', [96, 96], sides(18), () => inked(chamfer(2, 2, 92, 92, 12), abyss, 3.5) + line(chamfer(5, 5, 86, 86, 10), slate, 2));
  yield piece('Rim', [96, 96], sides(20), () => line(chamfer(4, 4, 88, 88, 12), ink, 8) + line(chamfer(4, 4, 88, 88, 12), gold, 3.5));
  yield piece('Selection', [140, 140], sides(40), () => halo(chamfer(20, 20, 100, 100, 12)) + line(chamfer(20, 20, 100, 100, 12), '#fff4d0', 4));
  yield piece('Ribbon', [240, 88], [80, 0, 80, 0], ribbon);
  yield piece('Badge', [44, 36], [18, 0, 18, 0], () => inked(roundRect(2, 2, 40, 32, 14), gold, 3) + fill(roundRect(5, 5, 34, 26, 11), abyss));
  yield piece('Rule', [200, 4], null, () => gradient(rectangle(0, 1, 200, 2), [[gold, 0], [gold, 0.6, 0.12], [gold, 0.6, 0.88], [gold, 0]], [1, 0]));
  yield piece('Stud', [24, 24], null, () => stud(12, 12, 10));
  yield piece('Pointer', [44, 26], null, () => fill('M3,0L22,22L41,0Z', parchment[1]) + line('M3,3L22,23L41,3', ink, 4));
  yield picture('Theme/Glow', { size: [256, 256], draw: () => glow(128, 128, 128, '#ffffff', 1) });
  yield picture('Theme/Rays', { size: [512, 512], draw: () => radial(star(256, 256, 256, 70, 14), [[sun, 0.9], [sun, 0]]) });
  yield picture('Theme/Vignette', { size: [480, 270], draw: () => radial(rectangle(0, 0, 480, 270), [[abyss, 0, 0.55], [abyss, 0.6]]) });
  yield picture('Theme/Shade', { size: [8, 128], draw: () => gradient(rectangle(0, 0, 8, 128), [[abyss, 0.85], [abyss, 0]]) });

  for (const [name, colour] of Object.entries(tones)) {
    yield piece(`Button/${name}`, [200, 92], [40, 0, 40, 0], () => button(colour));
    yield piece(`Disc/${name}`, [96, 96], null, () => disc(48, 48, 45, colour));
    yield piece(`Frame/${name}`, [96, 96], null, () => framed(2, 2, 92, colour));
    yield piece(`Bar/${name}`, [64, 32], [12, 0, 12, 0], () => barFill({ Green: palette.ally, Red: palette.foe }[name] ?? colour));
  }
  yield piece('ButtonHalo', [240, 132], [60, 0, 60, 0], () => place(20, 20, halo(polygon([[24, 1], [176, 1], [199, 42], [199, 50], [176, 91], [24, 91], [1, 50], [1, 42]]))));
  yield piece('DiscHalo', [136, 136], null, () => halo(ellipse(68, 68, 47)));
  yield piece('Ring', [96, 96], null, () => line(ellipse(48, 48, 43), ink, 9) + line(ellipse(48, 48, 43), gold, 4.5));
  yield piece('Track', [64, 32], [12, 0, 12, 0], () => inked(roundRect(1.5, 1.5, 61, 29, 10), abyss, 3) + line('M12,30H52', slate, 1.5, 0.8));
  yield piece('Knob', [44, 44], null, () => plated(ellipse(22, 22, 19), golden, 3.5) + line('M12,18A11,11 0 0 1 22,11', white, 2.5, 0.7));
  yield piece('Thumb', [12, 40], [0, 8, 0, 8], () => inked(roundRect(1, 1, 10, 38, 5), gold, 2));
  yield piece('SwitchOff', [88, 44], null, () => inked(roundRect(2, 2, 84, 40, 20), abyss, 3.5) + line(roundRect(4, 4, 80, 36, 18), slate, 2));
  yield piece('SwitchOn', [88, 44], null, () => plated(roundRect(2, 2, 84, 40, 20), [shade(tones.Green), tones.Green], 3.5));
  yield piece('TabOff', [120, 72], [24, 24, 24, 0], () => tab(['#4a3f74', '#332a54'], [brass, shade(brass)]));
  yield piece('TabOn', [120, 72], [24, 24, 24, 0], () => tab(['#ffe9a8', gold], ['#fff4d0', gold]));

  yield backdrop('Theme/Night', { draw: night });
  yield backdrop('Theme/Curtain', { size: [960, 1080], draw: curtain });
  yield picture('Theme/Seal', { size: [300, 300], density: 1.5, draw: () => dropShadow(ellipse(150, 150, 132)) + seal(150, 150, 130) });
  yield picture('Theme/AppIcon', { size: [128, 128], draw: () => seal(64, 64, 61) });
}
