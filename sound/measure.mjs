// Measures the rendered sounds: node sound/measure.mjs [--media folder] [filter...]
// Prints each sound's peak, its loudness as BS.1770 counts it, its length and, for a loop, the step at its seam,
// then the spread of loudness among the tunes and among the effects. Ends with an error when one of them fails.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { mediaFolder, run } from '../art/pipeline/jobs.mjs';
import { rate } from './pipeline/samples.mjs';

const limits = {
  peak: -0.3, // dBFS: what is left for playback to resample without clipping
  musicLength: 60, // seconds, a loop's
  // LU from the middle: tunes are to sound alike; footsteps may sit below a fanfare, but not vanish under the music.
  tunes: 1.5,
  effects: 4,
  // Times the root mean square of the steps around the seam: a clean loop measures about 1, a cut 5 to 20.
  seam: 3,
};

const { values, positionals: filters } = parseArgs({
  allowPositionals: true,
  options: { media: { type: 'string', default: mediaFolder } },
});

const decibels = (power) => 10 * Math.log10(power);

async function decode(file) {
  const bytes = await run('sox', [file, '-t', 'f32', '-r', rate, '-c', 2, '-']);
  return new Float32Array(new Uint8Array(bytes).buffer);
}

/** A biquad, by the coefficients of the standard's 48 kHz filters carried over to `rate`. */
function biquad(kind, frequency, quality, boost = 0) {
  const w = (2 * Math.PI * frequency) / rate;
  const [cos, alpha, a] = [Math.cos(w), Math.sin(w) / (2 * quality), 10 ** (boost / 40)];
  const root = 2 * Math.sqrt(a) * alpha;
  const [b, d] = kind === 'shelf'
    ? [[a * (a + 1 + (a - 1) * cos + root), -2 * a * (a - 1 + (a + 1) * cos), a * (a + 1 + (a - 1) * cos - root)],
      [a + 1 - (a - 1) * cos + root, 2 * (a - 1 - (a + 1) * cos), a + 1 - (a - 1) * cos - root]]
    : [[(1 + cos) / 2, -(1 + cos), (1 + cos) / 2], [1 + alpha, -2 * cos, 1 - alpha]];
  return { b: b.map((value) => value / d[0]), a: d.map((value) => value / d[0]) };
}

const weighting = [biquad('shelf', 1681.97, 0.70718, 4), biquad('pass', 38.135, 0.50033)];

/** Each channel through the ear's weighting. */
function weighted(samples) {
  const out = Float32Array.from(samples);
  for (let channel = 0; channel < 2; channel++) {
    for (const { b, a } of weighting) {
      let [x1, x2, y1, y2] = [0, 0, 0, 0];
      for (let i = channel; i < samples.length; i += 2) {
        const input = out[i];
        const y = b[0] * input + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2;
        [x2, x1, y2, y1] = [x1, input, y1, y];
        out[i] = y;
      }
    }
  }
  return out;
}

/** Integrated loudness in LUFS, with its gates, and the loudest 400 ms. A sound shorter than a block is one block. */
function loudness(samples) {
  const heard = weighted(samples);
  const frames = heard.length / 2;
  const block = Math.min(frames, Math.round(0.4 * rate));
  const step = Math.max(1, Math.round(block / 4));
  const powers = [];
  for (let start = 0; start + block <= frames; start += step) {
    let sum = 0;
    for (let i = start * 2; i < (start + block) * 2; i++) sum += heard[i] * heard[i];
    powers.push(sum / block);
  }
  const level = (power) => -0.691 + decibels(power);
  const mean = (list) => list.reduce((sum, power) => sum + power, 0) / list.length;
  const loud = powers.filter((power) => level(power) > -70);
  const relative = level(mean(loud)) - 10;
  return { integrated: level(mean(loud.filter((power) => level(power) > relative))), loudest: level(Math.max(...powers)) };
}

/**
 * How much the step from the last frame to the first stands out against the steps around it, as a multiple of their
 * root mean square. Music's steps are small beside its swings, so a cut shows up even where the two ends are close.
 */
function seam(samples) {
  const frames = samples.length / 2;
  const around = Math.round(0.005 * rate);
  const at = (frame, channel) => samples[(((frame % frames) + frames) % frames) * 2 + channel];
  const step = (frame, channel) => at(frame, channel) - at(frame - 1, channel);
  let worst = 0;
  for (let channel = 0; channel < 2; channel++) {
    let power = 0;
    for (let offset = 1; offset <= around; offset++) power += step(offset, channel) ** 2 + step(-offset, channel) ** 2;
    worst = Math.max(worst, Math.abs(step(0, channel)) / Math.sqrt(power / (2 * around) + 1e-12));
  }
  return worst;
}

const index = JSON.parse(readFileSync(join(values.media, 'sounds.json')));
const keys = Object.keys(index).filter((key) => !filters.length || filters.some((filter) => new RegExp(filter).test(key)));
const rows = [];
for (const key of keys.sort()) {
  const samples = await decode(join(values.media, index[key].file));
  const peak = 20 * Math.log10(samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0));
  const music = key.startsWith('Music/');
  const loop = music && key !== 'Music/Intro';
  rows.push({ key, music, loop, peak, length: samples.length / 2 / rate, ...loudness(samples), seam: loop ? seam(samples) : 0,
    end: Math.max(Math.abs(samples.at(-1)), Math.abs(samples.at(-2))) });
}

const faults = [];
const format = (value, width = 7) => value.toFixed(1).padStart(width);
console.log(`${'sound'.padEnd(32)}   peak   LUFS  loudest  length  seam`);
for (const row of rows) {
  const problems = [];
  if (row.peak > limits.peak) problems.push('peak');
  if (row.loop && row.length < limits.musicLength) problems.push('short');
  if (row.loop && row.seam > limits.seam) problems.push('click at the seam');
  // An effect begins with its own attack, but one that stops short of silence clicks.
  if (!row.loop && row.end > 0.01) problems.push('click at the end');
  console.log(`${row.key.padEnd(32)}${format(row.peak)}${format(row.integrated)}${format(row.loudest, 9)}` +
    `${format(row.length, 8)}${row.loop ? format(row.seam, 6) : '     -'}  ${problems.join(', ')}`);
  faults.push(...problems.map((problem) => `${row.key}: ${problem}`));
}

// Tunes are compared whole; effects by their loudest moment, which is all that a short sound has.
for (const [name, group, measure] of [['tunes', rows.filter((row) => row.loop), 'integrated'],
  ['effects', rows.filter((row) => !row.music), 'loudest']]) {
  if (!group.length) continue;
  const levels = group.map((row) => row[measure]).sort((x, y) => x - y);
  const middle = levels[Math.floor(levels.length / 2)];
  const spread = levels.at(-1) - levels[0];
  console.log(`${name}: ${group.length}, ${measure} from ${format(levels[0], 0)} to ${format(levels.at(-1), 0)}` +
    ` (median ${format(middle, 0)}, spread ${format(spread, 0)} LU)`);
  const outliers = group.filter((row) => Math.abs(row[measure] - middle) > limits[name]);
  faults.push(...outliers.map((row) => `${row.key}: ${format(row[measure] - middle, 0)} LU from the other ${name}`));
}

if (faults.length) {
  console.error(faults.join('\n'));
  process.exitCode = 1;
}
