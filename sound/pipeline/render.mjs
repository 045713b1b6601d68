import { burstLevel, gain, master, mixInto, peak, perform, sampleCount, seconds, sox, steadyLevel } from './samples.mjs';

const musicLevel = -20;
const effectLevel = -13;
const ringOut = 4;

/** Every voice is brought to its own `level` before mixing, so the balance does not depend on the sound font. */
export async function renderTune({ voices, length, loop, reverb }) {
  const dry = new Float32Array(sampleCount(length + ringOut));
  for (const { abc, level, pan } of voices) {
    const take = (await perform(abc)).subarray(0, dry.length);
    mixInto(dry, take, { factor: gain(level - 36) / steadyLevel(take), pan });
  }
  let mix = await sox(`highpass 35 reverb ${reverb} 60 90 100 15 -3 fade t 0.004 ${seconds(dry)} 1`, dry);
  if (loop) {
    // What rings on past the last bar is laid over the first, so the loop has no seam.
    const folded = new Float32Array(sampleCount(length));
    mixInto(folded, mix);
    mix = folded;
  }
  return master(mix, gain(musicLevel) / steadyLevel(mix));
}

function withoutSilentEnd(samples) {
  const floor = peak(samples) * gain(-50);
  return samples.subarray(0, (samples.findLastIndex((sample) => Math.abs(sample) > floor) | 1) + 1);
}

export async function renderEffect({ layers, level, reverb }) {
  const takes = [];
  for (const layer of layers) {
    const played = layer.abc && (await perform(layer.abc));
    takes.push({ ...layer, samples: await sox(layer.sox, played) });
  }
  const dry = new Float32Array(sampleCount(Math.max(...takes.map(({ at, samples }) => at + seconds(samples))) + 1.5));
  for (const { at, level, samples } of takes) {
    mixInto(dry, samples, { at: sampleCount(at), factor: gain(level - 20) / peak(samples) });
  }
  const wet = withoutSilentEnd(await sox(`highpass 40 reverb ${reverb} 60 60 100 5 -8`, dry));
  const mix = await sox(`fade t 0.001 ${seconds(wet)} 0.02`, wet);
  // A click has little loudness for its peak; past this much limiting it would only crackle.
  return master(mix, Math.min(gain(effectLevel + level) / burstLevel(mix), gain(2) / peak(mix)));
}
