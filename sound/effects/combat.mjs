// Weapons, blows, feet, throats and deaths, raised by skeleton events.
import { gm, kit } from '../pipeline/instruments.mjs';
import { cry, effect, noise, phrase, ring, scatter, stroke, thump, tone, whoosh } from '../pipeline/layers.mjs';

export const prefixes = ['Sound/sound_'];

const [ah, oh, uh, ee] = [[750, 1200], [480, 850], [600, 1150], [1400, 2800]];
const impact = (pitch, length, options) => [thump(pitch, length, options), noise(200, 2200, length * 0.45, options)];
const rubble = (count, length, options) =>
  scatter(count, length, (vary, place) => noise(250 + vary * 500, 1200 + vary * 2200, 0.09, place), options);
const fall = (at) => [impact(150, 0.22, { at, level: -2 }), impact(130, 0.14, { at: at + 0.16, level: -10 })];

export default {
  swing: effect([whoosh(700, 3200, 0.22)], { level: -5 }),
  swing_heavy: effect([
    whoosh(220, 1300, 0.38),
    tone('sine', 80, 140, 0.35, { attack: 0.2, level: -12 }),
  ], { level: -3 }),
  thrust: effect([whoosh(1200, 4800, 0.14), ring(2900, 0.15, { at: 0.07, level: -18 })], { level: -5 }),
  bow: effect([
    tone('triangle', 240, 150, 0.2),
    noise(900, 4000, 0.02),
    whoosh(4200, 1900, 0.26, { level: -5 }),
  ], { level: -3 }),
  throw: effect([whoosh(900, 2200, 0.34, { shape: 'tremolo 22 80' })], { level: -5 }),
  gun: effect([phrase(gm.gunshot, 'C8', 0.6), impact(220, 0.14, { level: -3 })]),
  cannon: effect([
    phrase(gm.gunshot, 'D,8', 1),
    thump(130, 0.5),
    noise(60, 700, 0.9, { level: -3 }),
  ], { level: 0, reverb: 45 }),

  hit_slash: effect([noise(1800, 7500, 0.16), impact(240, 0.16, { level: -2 }), ring(2100, 0.28, { level: -10 })]),
  hit_blunt: effect([
    impact(200, 0.26),
    phrase(gm.taiko, 'G8', 0.35, { level: -2 }),
    noise(900, 3500, 0.04, { level: -3 }),
  ]),
  hit_pierce: effect([
    noise(2500, 8000, 0.05),
    impact(420, 0.11),
    tone('triangle', 190, 170, 0.24, { level: -9, shape: 'tremolo 38 90' }),
  ]),
  hit_claw: effect([
    [0, 0.04, 0.085].map((at, i) => noise(2200 - i * 500, 6500 - i * 900, 0.11, { at })),
    thump(210, 0.16, { level: -3 }),
  ]),
  hit_bite: effect([
    noise(1500, 5000, 0.025),
    impact(280, 0.14, { at: 0.05 }),
    rubble(4, 0.12, { at: 0.05, level: -4 }),
  ]),
  hit_magic: effect([
    tone('triangle', 1500, 220, 0.24),
    impact(230, 0.2),
    phrase(gm.celesta, "[e'b']4", 0.5, { level: -5 }),
  ], { reverb: 40 }),
  block: effect([
    ring(640, 0.5),
    ring(1130, 0.3, { level: -4 }),
    noise(1500, 7000, 0.04),
    thump(220, 0.1, { level: -5 }),
  ], { level: -2 }),

  step: effect([thump(190, 0.08), noise(500, 2400, 0.08, { level: -4, attack: 0.01 })], { level: -8, reverb: 5 }),
  step_heavy: effect([impact(120, 0.3), rubble(3, 0.18, { at: 0.04, level: -14 })], { level: -5 }),
  jump: effect([noise(400, 2000, 0.06, { level: -4 }), whoosh(400, 1700, 0.24)], { level: -5.5 }),
  land: effect([impact(160, 0.2), noise(800, 3000, 0.22, { level: -12, attack: 0.03 })], { level: -5 }),
  dash: effect([whoosh(2800, 500, 0.36), noise(400, 2000, 0.07, { level: -6 })], { level: -5 }),
  flap: effect([0, 0.17].map((at) => whoosh(650, 220, 0.16, { at })), { level: -6 }),

  hurt: effect([cry(240, 165, 0.17, uh, { level: -3, roughness: 55 }), thump(190, 0.12)], { level: -5.5 }),
  hurt_beast: effect([cry(520, 290, 0.22, ah, { roughness: 42 }), thump(170, 0.12, { level: -4 })], { level: -5.5 }),
  roar: effect([cry(125, 68, 1.1, ah), cry(84, 47, 1.2, oh, { roughness: 21 })], { level: -2, reverb: 50 }),
  growl: effect([cry(72, 92, 0.6, oh, { roughness: 24 })], { level: -5 }),
  screech: effect([cry(1250, 820, 0.42, ee, { roughness: 48 })], { level: -8, reverb: 40 }),
  warcry: effect([
    phrase(gm.horn, '[D,A,]2 [A,D]10', 1.1),
    phrase(gm.taiko, 'C2 C8', 0.7, { level: -3 }),
  ], { level: -2, reverb: 50 }),
  mech: effect([
    tone('sawtooth', 140, 330, 0.36, { attack: 0.1, level: -6, shape: 'lowpass 1500 tremolo 34 70' }),
    scatter(5, 0.28, (vary, place) => noise(1800, 4000 + vary * 2000, 0.02, place)), ring(480, 0.2, { at: 0.32 }),
  ], { level: -5 }),

  die: effect([cry(220, 105, 0.42, oh, { level: -4, roughness: 45 }), fall(0.34)], { level: -3 }),
  die_beast: effect([cry(380, 90, 0.65, ah, { level: -2 }), fall(0.45)], { level: -3 }),
  die_bones: effect([
    phrase(gm.xylophone, "c'^fa^cf^GdE^F", 0.7, { step: 0.05, level: -4 }),
    rubble(8, 0.5),
  ], { level: -4 }),
  die_magic: effect([phrase(gm.celesta, "b'^g'f'd'b^gfd4", 1.1), whoosh(4000, 400, 0.8)], { level: -4, reverb: 60 }),
  die_boss: effect([
    cry(130, 38, 1.6, ah), noise(50, 500, 2.2, { at: 0.7 }), phrase(gm.timpani, 'C,,16', 2, { at: 0.7 }),
    stroke(kit.cymbals, 2, { at: 0.7, level: -10 }), rubble(12, 1.3, { at: 0.8, level: -7 }),
  ], { level: -1, reverb: 60 }),
  break: effect([impact(210, 0.25), noise(1500, 7000, 0.1), rubble(9, 0.55, { at: 0.04, level: -3 })]),
};
