import { gm, kit } from '../pipeline/instruments.mjs';
import { effect, noise, phrase, ring, scatter, stroke, thump, tone } from '../pipeline/layers.mjs';

export const prefixes = ['Sound/UI/'];

const tick = (options) => [noise(1200, 5000, 0.015, options), tone('sine', 1100, 800, 0.035, options)];
const coins = (count, length, options) =>
  scatter(count, length, (vary, place) => ring(2300 + vary * 1300, 0.2, place), options);
const [brisk, slow] = [{ step: 0.13 }, { step: 0.2 }];

// The wheel turns for four seconds, slowing all the way.
const wheelTicks = Array.from({ length: 36 }, (_, i) => tick({ at: 4 * (1 - Math.sqrt(1 - i / 36)), level: -(i % 2) * 3 }));

export default {
  CommonButton: effect([phrase(gm.marimba, 'a2', 0.16), tick({ level: -7 })], { level: -5, reverb: 8 }),
  BattleWin: effect([
    phrase(gm.trumpet, "A A A d3 A d ^f a10", 3, brisk),
    phrase(gm.horn, 'z3 [D^FA]3 [DGB]3 [D^FAd]10', 3, { ...brisk, level: -2 }),
    phrase(gm.timpani, 'A,,A,,A,, D,3 A,,A,,A,, D,10', 3, { ...brisk, level: -3 }),
    phrase(gm.glockenspiel, "z9 d'/^f'/a'/d''8", 3, { ...brisk, level: -11 }),
    stroke(kit.cymbals, 2, { at: 1.17, level: -9 }),
  ], { level: -2, reverb: 55 }),
  BattleLose: effect([
    phrase(gm.horn, 'A2 G2 F2 E2 D8', 3.8, slow),
    phrase(gm.strings, '[D,F,A,]4 [G,,G,_B,]2 [A,,E,^C]2 [D,,D,F,A,]8', 3.8, { ...slow, level: -2 }),
    phrase(gm.timpani, 'z8 D,8', 3.5, { ...slow, level: -4 }),
  ], { level: -1, reverb: 60 }),
  CasinoLever: effect([
    [0, 0.06, 0.11, 0.15, 0.19].map((at) => tick({ at, level: -5 })),
    thump(200, 0.16, { at: 0.26 }),
    ring(520, 0.3, { at: 0.26 }),
  ], { level: -3 }),
  CasinoWheel: effect([wheelTicks, noise(150, 600, 3.8, { attack: 0.1, level: -14 })], { level: -8, reverb: 10 }),
  CasinoWin: effect([
    phrase(gm.glockenspiel, "c'e'g'c''g'c''8", 1.5, { step: 0.09 }),
    phrase(gm.brass, '[CEG]2 z [EGc]8', 1.3, { step: 0.09, level: -3 }),
    coins(9, 1, { at: 0.3, level: -3 }),
  ], { level: -3, reverb: 40 }),
};
