// The reward chest's skeleton events, which its screen plays as interface sounds.
import { gm, kit } from '../pipeline/instruments.mjs';
import { effect, noise, phrase, ring, scatter, stroke, thump, tone } from '../pipeline/layers.mjs';

export const prefixes = ['Sound/UI/sound_chest_', 'Sound/sound_chest_'];

export default {
  land: effect([
    thump(170, 0.25),
    phrase(gm.woodblock, 'C,4', 0.3),
    scatter(3, 0.15, (vary, place) => ring(2400 + vary * 900, 0.12, place), { level: -12 }),
  ], { level: -2 }),
  open: effect([
    noise(1500, 6000, 0.03), ring(1300, 0.12, { level: -4 }),
    tone('sawtooth', 34, 75, 0.6, { at: 0.08, attack: 0.25, shape: 'bandpass 850 5q' }),
  ], { level: -5 }),
  burst: effect([
    phrase(gm.harp, "D^FAd^fad'8", 1.5, { step: 0.04 }), phrase(gm.glockenspiel, "z5 d'^f'a'd''8", 1.6, { level: -4 }),
    phrase(gm.brass, 'z3 [D^FAd]12', 1.3, { level: -3 }), stroke(kit.cymbals, 1.5, { at: 0.18, level: -10 }),
  ], { level: -2, reverb: 55 }),
};
