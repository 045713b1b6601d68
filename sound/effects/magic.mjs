// Spells and their elements, raised by skeleton events.
import { gm, kit } from '../pipeline/instruments.mjs';
import { effect, noise, phrase, ring, scatter, stroke, thump, tone, whoosh } from '../pipeline/layers.mjs';

export const prefixes = ['Sound/sound_'];

const crackle = (count, length, options) =>
  scatter(count, length, (vary, place) => noise(1500 + vary * 2000, 7000, 0.018, place), options);
const bubbles = (count, length, pitch, options) =>
  scatter(count, length, (vary, place) => tone('sine', pitch * (1 + vary), pitch * (2.2 + vary), 0.08, place), options);
const airy = (level) => ({ level, reverb: 60 });

export default {
  cast: effect([phrase(gm.harp, "DAdead'4", 0.8, { step: 0.04 }), whoosh(600, 4500, 0.45, { level: -4 })], airy(-4)),
  charge: effect([
    [220, 331].map((pitch) => tone('triangle', pitch, pitch * 4, 0.8, { attack: 0.7, shape: 'tremolo 18 60' })),
    whoosh(300, 5000, 0.7),
  ], airy(-6)),
  fire: effect([
    whoosh(250, 1500, 0.4),
    noise(80, 900, 0.9, { attack: 0.08, shape: 'tremolo 13 40' }),
    crackle(10, 0.7, { level: -8 }),
  ]),
  ice: effect([
    noise(3500, 11000, 0.3), thump(420, 0.1, { level: -3 }),
    scatter(7, 0.35, (vary, place) => tone('sine', 2400 + vary * 2600, 2380 + vary * 2600, 0.25, place), { level: -5 }),
  ], airy(-3)),
  lightning: effect([
    noise(900, 10000, 0.14), tone('sawtooth', 1900, 90, 0.26, { level: -5, shape: 'tremolo 62 95 lowpass 6000' }),
    crackle(7, 0.25), noise(50, 420, 1.1, { at: 0.08, level: -2, shape: 'tremolo 9 50' }),
  ], { reverb: 50 }),
  water: effect([
    noise(600, 5000, 0.55, { attack: 0.04 }),
    thump(260, 0.14, { level: -3 }),
    bubbles(9, 0.55, 480, { level: -4 }),
  ], { level: -2 }),
  wind: effect([whoosh(350, 1900, 0.7), whoosh(1700, 500, 0.7, { at: 0.3, level: -2 })], { level: -4, reverb: 40 }),
  earth: effect([
    phrase(gm.taiko, 'C,8', 0.8), noise(45, 380, 1, { shape: 'tremolo 15 60' }),
    scatter(9, 0.7, (vary, place) => noise(200, 900 + vary * 1800, 0.1, place), { level: -5 }),
  ], { level: -1 }),
  poison: effect([bubbles(10, 0.65, 170), noise(3000, 7000, 0.7, { attack: 0.15, level: -13 })], { level: -4 }),
  holy: effect([
    phrase(gm.choir, '[DAdf]16', 1.3, { shape: 'bass -6' }),
    phrase(gm.glockenspiel, "d'a'd''8", 1.2, { level: -5 }),
  ], airy(-3)),
  dark: effect([
    phrase(gm.choir, '[C,^F,C]14', 1.1),
    whoosh(1500, 150, 0.7),
    tone('sawtooth', 110, 50, 0.8, { level: -6, shape: 'lowpass 500' }),
  ], airy(-2)),
  heal: effect([phrase(gm.harp, "Gceg c'e'8", 1.1), phrase(gm.celesta, "z3 g c' e'8", 1.1, { level: -3 })], airy(-4)),
  shield: effect([
    tone('triangle', 200, 520, 0.3, { attack: 0.1 }),
    ring(880, 0.8, { at: 0.14 }),
    whoosh(500, 2500, 0.25, { level: -5 }),
  ], airy(-5)),
  buff: effect([phrase(gm.celesta, "cgc'e'6", 0.8), whoosh(800, 4500, 0.35, { level: -9 })], airy(-5)),
  debuff: effect([
    phrase(gm.marimba, 'c^GF^C4', 0.7, { step: 0.08 }),
    tone('triangle', 440, 150, 0.55, { level: -5, shape: 'tremolo 11 70' }),
  ], airy(-5)),
  summon: effect([
    phrase(gm.harp, 'D,A,DFA^cd8', 1.2),
    whoosh(200, 2500, 0.55, { level: -3 }),
    thump(190, 0.3, { at: 0.4 }),
    phrase(gm.bells, 'd12', 1, { at: 0.4, level: -5 }),
  ], airy(-3)),
  teleport: effect([
    tone('sine', 300, 2600, 0.25, { attack: 0.1, shape: 'tremolo 30 60' }),
    tone('sine', 2600, 600, 0.25, { at: 0.2, level: -5 }),
    whoosh(900, 6000, 0.3),
  ], airy(-6)),
  transform: effect([
    whoosh(200, 4000, 0.6),
    phrase(gm.harp, 'CDE^F^G^Acde4', 0.9, { step: 0.05 }),
    thump(200, 0.35, { at: 0.45 }),
    stroke(kit.cymbals, 0.9, { at: 0.45, level: -9 }),
  ], airy(-2)),
  explosion: effect([
    noise(400, 5000, 0.25),
    noise(45, 650, 1.3),
    thump(140, 0.55),
    crackle(8, 0.8, { at: 0.1, level: -14 }),
  ], { level: 0, reverb: 45 }),
  smoke: effect([noise(250, 1700, 0.45, { attack: 0.03 }), thump(280, 0.1, { level: -4 })], { level: -4.5 }),
  whoosh: effect([whoosh(300, 3000, 0.55)], { level: -5, reverb: 40 }),
  sparkle: effect([phrase(gm.glockenspiel, "e'b'g'e''b'4", 0.8, { step: 0.05 })], airy(-9)),
};
