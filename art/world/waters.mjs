// Ways of painting lowland that several environments share.

import { each, fill, glow, gradient, lilyPad, line, puff, reeds, rock, round, times } from '../scenery/index.mjs';

export const wavelet = (x, y, width, colour = '#d4f8f4', opacity = 0.7) =>
  line(`M${round(x - width)},${round(y)}q${round(width / 2)},4 ${round(width)},0t${round(width)},0`, colour, 2.2, round(opacity));

export const wavelets = (x, y, random) => times(4, (i) =>
  wavelet(x + random.between(-26, 26), y - 22 + i * 21, random.between(7, 15), '#d4f8f4', random.between(0.35, 0.8)));

/** A `lip` that is one soft stroke round the bank. */
export const softLip = (colour) => (d) => line(d, colour, 15, 0.75);

/** A `lip` of dressed stone or timber. */
export const kerbLip = (colour, edge) => (d) => line(d, edge, 17) + line(d, colour, 12);

/** A `source` that pours between two rocks onto the top row. */
export const fall = (stops, spray, stone) => (x, y) =>
  gradient(`M${x - 36},${y - 62}q36,-12 72,0l12,92h-96Z`, stops) +
  line(times(8, (i) => `M${x - 30 + i * 8.5},${y - 54 + ((i * 17) % 30)}l${(i - 4) * 0.6},${22 + ((i * 11) % 18)}`), spray, 2.4,
    0.7) +
  each([[-118, 0, 0.62], [116, 0, 0.56], [-72, 10, 1.02], [74, 12, 1.06]], ([dx, dy, scale]) =>
    rock(x + dx, y + dy, scale, { ...stone, flip: dx < 0 })) +
  glow(x, y + 22, 70, spray, 0.5, 34) + fill(puff(x, y + 30, 44, 11, { lobes: 12 }), spray);

export const river = (lip, stone) => ({
  lip: softLip(lip), bank: '#7a5440', surface: '#5cc4c4', deep: '#2486ac', foam: '#e4fbf0', runs: true,
  source: fall(['#f4f4dc', ['#7cd0d8', 1, 0.25], '#4cb0cc', '#d8f8f8'], '#f2fffc', stone),
  detail: (x, y, random) => wavelets(x, y, random) + lilyPad(x + random.pick([-24, 22]), y + random.between(-4, 34),
    random.pick([true, false])),
  shore: (x, y, random) => reeds(x + random.pick([-48, 48]), y + random.between(0, 44)),
  ripple: 'glint',
});
