// What effects are made of. Times are seconds, pitches hertz and levels decibels.
import { abcHeader, note } from './score.mjs';

/** `level` is relative to the common loudness of effects; `reverb` runs from 0 to 100. */
export const effect = (layers, { level = 0, reverb = 20 } = {}) => ({ layers: layers.flat(Infinity), level, reverb });

const layer = (sox, { at = 0, level = 0, shape = '', abc } = {}) => ({ sox: `${sox} ${shape}`, at, level, abc });
const struck = (length, attack = 0.002) => `fade t ${attack} fade t 0 ${length} ${length} fade t 0 ${length} ${length}`;

/** A wave that glides from one pitch to another and dies away. `shape` adds sox effects. */
export const tone = (wave, from, to, length, options = {}) =>
  layer(`synth ${length} ${wave} ${from}/${to} gain -12 ${struck(length, options.attack)}`, options);

/** Noise between two pitches that dies away. */
export const noise = (low, high, length, options = {}) =>
  layer(`synth ${length} whitenoise gain -12 highpass ${low} lowpass ${high} lowpass ${high} ` +
    struck(length, options.attack), options);

export const thump = (pitch, length, options) => tone('sine', pitch, pitch / 3, length, options);

/** Moving air: overlapping bands of noise that climb or fall from one pitch to another. */
export function whoosh(from, to, length, { at = 0, level = 0, shape } = {}) {
  return [-9, -3, 0, -2, -8].map((swell, step) => {
    const pitch = Math.round(from * (to / from) ** (step / 4));
    const band = length / 2;
    return layer(`trim 0 ${band + step / 10} synth pinknoise trim ${step / 10} gain -12 bandpass ${pitch} 1.6q ` +
      `fade h ${band * 0.45} ${band} ${band * 0.45}`, { at: at + (step * length) / 8, level: level + swell - 3, shape });
  });
}

/** Struck metal: partials that are no harmonics of each other. */
export const ring = (pitch, length, { at, level = 0 } = {}) => [1, 1.51, 2.32, 3.17].map((ratio, i) =>
  tone('sine', pitch * ratio, pitch * ratio * 0.995, length / (1 + i * 0.4), { at, level: level - 5 - i * 2 }));

/** A throat: a rough, gliding buzz through the two resonances of a vowel. */
export function cry(from, to, length, [first, second], { roughness = 30, at, level = 0 } = {}) {
  const vowel = `gain -14 equalizer ${first} 2q 14 equalizer ${second} 3q 12 lowpass ${second * 1.8} ` +
    `tremolo ${roughness} 55 fade q ${length * 0.12} ${length} ${length * 0.6}`;
  return [
    layer(`synth ${length} sawtooth ${from}/${to} gain -6 ${vowel}`, { at, level }),
    layer(`synth ${length} sawtooth ${from * 1.03}/${to * 0.97} gain -6 ${vowel}`, { at, level: level - 6 }),
    layer(`synth ${length} pinknoise gain -6 ${vowel}`, { at, level: level - 6 }),
  ];
}

/** `count` layers at uneven times over `length`, growing softer. `make` gets a number in 0..1 to vary each by. */
export const scatter = (count, length, make, { at = 0, level = 0 } = {}) => Array.from({ length: count }, (_, i) => {
  const variation = (i * 0.618) % 1;
  return make(variation, { at: at + ((i + variation * 0.8) * length) / count, level: level - (i * 9) / count });
});

/** A phrase of ABC on a General MIDI instrument, cut off after `length`. An eighth lasts `step`. */
export function phrase(program, abc, length, { step = 0.06, drum, ...options } = {}) {
  const header = abcHeader({ tempo: Math.round(30 / step) }, { program, drum });
  return layer(`pad 0 ${length} fade q 0 ${length} ${length / 2}`, { ...options, abc: `${header}${abc} z32|\n` });
}

/** One stroke on the orchestral drum kit. */
export const stroke = (drum, length, options) => phrase(undefined, `${note(drum)}16`, length, { ...options, drum });
