// The game's colours, and the only two ways to darken or lighten one. Black is never used.

export const palette = Object.freeze({
  ink: '#22162b', night: '#2b2545', slate: '#433a66', paper: '#f6e7c4', gold: '#f0b845',

  sun: '#ffe0a0', grass: '#8aab4e', pine: '#2c6154', water: '#37a5b8', earth: '#c49a5f', stone: '#b3a794',

  steel: '#b9c8dc', iron: '#7d86a2', brass: '#b07a35', wood: '#8f5a38', leather: '#7d4a32', bone: '#efe3c4',
  white: '#fffaf0', arcane: '#9a62d8', flame: '#ff9a3a', frost: '#8fdcff',

  attack: '#e2503f', shield: '#3f93e8', potion: '#62bd4e', energy: '#f7b52c',
  ally: '#72d95a', foe: '#f0493f',
});

const channels = (colour) => [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));

/** Blends two "#rrggbb" colours; `amount` 0 gives the first, 1 the second. */
export function mix(from, to, amount) {
  const target = channels(to);
  const blended = channels(from).map((value, i) => Math.round(value + (target[i] - value) * amount));
  return `#${blended.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

/** Shadows are cool. */
export const shade = (colour, amount = 0.34) => mix(colour, '#3a1f5c', amount);

/** Light is warm. */
export const tint = (colour, amount = 0.42) => mix(colour, '#fff4d0', amount);
