// Builds animation tracks from whole-figure poses.
//
// A pose maps roles to offsets, as in { head: { rotation: 5 }, trail: { rotation: 20 }, face: 'fierce' }. Every piece of
// that role follows, turning by its own `gain`; a string picks a variant. Roles that a figure lacks are skipped, so one
// pose serves many figures.

const neutral = { x: 0, y: 0, rotation: 0, scaleX: 1, scaleY: 1 };

/** How a role stirs when no pose says otherwise: [channel, amplitude, seconds a cycle, phase]. */
const stirring = {
  trail: [['rotation', 4, 1.6, -0.2]],
  sway: [['rotation', 6, 1.6, -0.3]],
  wing: [['rotation', 17, 0.53, 0]],
  slowWing: [['rotation', 6, 1.6, -0.15]],
  flutter: [['scaleX', 0.14, 0.8, 0]],
  float: [['y', 4, 1.6, 0.3]],
  hover: [['y', 5, 1.6, 0.1]],
  flame: [['scaleY', 0.07, 0.4, 0], ['scaleX', 0.05, 0.53, 0.4], ['rotation', 2.5, 0.8, 0.2]],
  pulse: [['scaleX', 0.08, 1.6, 0], ['scaleY', 0.08, 1.6, 0]],
};

const roleOf = (piece) => piece.role ?? piece.name;

/** Keys for a whole number of sine waves, so that the track loops. */
function wave([channel, amplitude, period, phase], duration, { gain = 1, lag = 0 }) {
  const cycles = Math.max(1, Math.round(duration / period));
  const steps = cycles * 10;
  return Array.from({ length: steps + 1 }, (_, i) => {
    const swing = amplitude * gain * Math.sin(2 * Math.PI * ((i / steps) * cycles + phase - lag));
    return [(duration * i) / steps, neutral[channel] + swing, 'linear'];
  });
}

function posedTracks(piece, keys) {
  const offsets = keys.map(([, pose]) => pose[roleOf(piece)] ?? {});
  const channels = Object.keys(neutral).filter((channel) => offsets.some((offset) => offset[channel] !== undefined));
  return Object.fromEntries(
    channels.map((channel) => [
      channel,
      keys.map(([time, , ease], i) => {
        const gain = channel === 'rotation' ? (piece.gain ?? 1) : 1;
        return [time, (offsets[i][channel] ?? neutral[channel]) * gain, ease];
      }),
    ]),
  );
}

function variantKeys(piece, keys) {
  if (typeof piece.art !== 'object') return null;
  const wanted = keys.map(([time, pose]) => [time, pose[piece.shows ?? piece.name]]);
  if (!wanted.some(([, variant]) => variant in piece.art)) return null;
  return wanted.map(([time, variant]) => [time, variant in piece.art ? variant : Object.keys(piece.art)[0]]);
}

/**
 * One animation. `keys` are [seconds, pose, ease], `waves` adds to the way roles stir, and `effects` are tracks from
 * effects.mjs. Everything else is passed on as it is.
 */
export function animate(pieces, { duration, keys = [], waves = {}, effects = [], ...rest }) {
  const [bones, slots] = [{}, {}];
  for (const piece of pieces) {
    const stirs = waves[roleOf(piece)] ?? stirring[roleOf(piece)] ?? [];
    const tracks = {
      ...Object.fromEntries(stirs.map((stir) => [stir[0], wave(stir, duration, piece)])),
      ...posedTracks(piece, keys),
    };
    if (Object.keys(tracks).length) bones[piece.name] = tracks;
    const part = variantKeys(piece, keys);
    if (part) slots[piece.name] = { part };
  }
  for (const { name, alpha, ...tracks } of effects) {
    bones[name] = tracks;
    slots[name] = { alpha };
  }
  return { duration, bones, slots, ...rest };
}
