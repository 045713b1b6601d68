// Sound in memory: interleaved stereo Float32Array at one rate.
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { run } from '../../art/pipeline/jobs.mjs';

export const rate = 44100;
const raw = ['-t', 'f32', '-r', rate, '-c', 2];
const soundFont = '/usr/share/sounds/sf3/MuseScore_General_Lite.sf3';

export const gain = (decibels) => 10 ** (decibels / 20);
export const seconds = (samples) => samples.length / 2 / rate;
export const sampleCount = (time) => Math.round(time * rate) * 2;
const toBytes = (samples) => Buffer.from(samples.buffer, samples.byteOffset, samples.byteLength);
const fromBytes = (bytes) => new Float32Array(new Uint8Array(bytes).buffer);

/** Runs sox effects on samples, or on silence when there are none. */
export async function sox(effects, samples) {
  const input = samples ? [...raw, '-'] : ['-r', rate, '-c', 1, '-n'];
  return fromBytes(await run('sox', ['-R', ...input, ...raw, '-', ...effects.trim().split(/\s+/)], samples && toBytes(samples)));
}

/** Plays an ABC tune on the sound font, dry. A bar of the wrong length is an error. */
export async function perform(abc) {
  if (!existsSync(soundFont)) throw new Error(`${soundFont} is missing: see packages.txt`);
  const folder = mkdtempSync(join(tmpdir(), 'quorin-sound-'));
  const [score, midi, setup, take] = ['tune.abc', 'tune.mid', 'setup', 'tune.raw'].map((name) => join(folder, name));
  try {
    writeFileSync(score, abc);
    const complaints = String(await run('abc2midi', [score, '-o', midi])).match(/^(Error|Warning).*/gm);
    if (complaints) throw new Error(`${complaints.join('\n')}\n${abc}`);
    // Loaded the usual way, the font puts a piano on every channel, and unpacking that takes over a second.
    writeFileSync(setup, `load ${soundFont} 0\n`);
    const settings = ['synth.dynamic-sample-loading=1', 'synth.default-soundfont=', 'player.reset-synth=0'];
    await run('fluidsynth', ['-niq', '-R', 0, '-C', 0, '-r', rate, ...settings.flatMap((setting) => ['-o', setting]),
      '-f', setup, '-T', 'raw', '-O', 'float', '-F', take, midi]);
    return fromBytes(readFileSync(take));
  } finally {
    rmSync(folder, { recursive: true });
  }
}

/** Adds `source` to `target` from sample `at`, wrapping round at the end. `pan` runs from -1 (left) to 1. */
export function mixInto(target, source, { at = 0, factor = 1, pan = 0 } = {}) {
  const sides = [factor * Math.sqrt(1 - pan), factor * Math.sqrt(1 + pan)];
  for (let i = 0; i < source.length; i++) target[(at + i) % target.length] += source[i] * sides[i & 1];
}

export const peak = (samples) => samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);

/** The mean square of each tenth of a second, with the deep bass left out as the ear leaves it out. */
function blockPowers(samples) {
  const block = sampleCount(0.1);
  const smoothing = (2 * Math.PI * 120) / rate;
  const bass = [0, 0];
  const powers = new Array(Math.ceil(samples.length / block)).fill(0);
  for (let i = 0; i < samples.length; i++) {
    bass[i & 1] += (samples[i] - bass[i & 1]) * smoothing;
    powers[Math.floor(i / block)] += (samples[i] - bass[i & 1]) ** 2 / block;
  }
  return powers;
}

/** How loud the loudest moment is. */
export const burstLevel = (samples) => Math.sqrt(Math.max(...blockPowers(samples)));

/** How loud the sound is while it sounds. */
export function steadyLevel(samples) {
  const powers = blockPowers(samples);
  const gate = Math.max(...powers) * gain(-20) ** 2;
  const sounding = powers.filter((power) => power > gate);
  if (!sounding.length) throw new Error('a voice is silent');
  return Math.sqrt(sounding.reduce((sum, power) => sum + power) / sounding.length);
}

/** Scales samples and rounds off their peaks, leaving the encoder room to overshoot. */
export function master(samples, factor) {
  const [knee, ceiling] = [gain(-7), gain(-2.5)];
  return samples.map((sample) => {
    const over = Math.abs(sample * factor) - knee;
    return over <= 0 ? sample * factor : Math.sign(sample) * (knee + (ceiling - knee) * Math.tanh(over / (ceiling - knee)));
  });
}

export async function encode(samples) {
  const wave = await run('sox', ['-R', ...raw, '-', '-t', 's16', '-'], toBytes(samples));
  return run('oggenc', ['-Q', '-q', 5, '--serial', 1, '--raw', '-R', rate, '-'], wave);
}

/** An Ogg file's last page holds the number of sample frames. */
export const encodedSeconds = (ogg) => Number(ogg.readBigUInt64LE(ogg.lastIndexOf('OggS') + 6)) / rate;
