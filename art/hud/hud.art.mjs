// The HUD's gauge, dial, banners and signs.

import { each, ellipse, glow, gradient, inked, line, palette, polar, radial } from '../kit/index.mjs';
import { abyss, disc, emblem, golden, plated, stud } from '../interface/ornaments.mjs';
import { picture } from '../pipeline/assets.mjs';

const { ink, gold, white } = palette;
const aqua = '#5fe3d8';

const gauge = {
  Ring: () => plated(ellipse(0, 0, 72), golden, 4) + inked(ellipse(0, 0, 67), abyss, 2),
  Fill: () => line(ellipse(0, 0, 58), aqua, 12) + line(ellipse(0, 0, 61), white, 2, 0.45),
  Tail: () => glow(0, -58, 13, aqua, 0.9) + inked(ellipse(0, -58, 5.5), white, 1.5),
};

function arc() {
  const d = `M${polar(0, 0, 128, 45)}A128,128 0 0 1 ${polar(0, 0, 128, 135)}`;
  return line(d, ink, 12) + line(d, gold, 5);
}

/** A band across the screen that fades out at both ends. */
function banner(colour) {
  const fading = (tone, opacity) => [[tone, 0, 0], [tone, opacity, 0.25], [tone, opacity, 0.75], [tone, 0, 1]];
  const strip = (y, height, tone, opacity) => gradient(`M0,${y}h1500v${height}H0Z`, fading(tone, opacity), [1, 0]);
  return strip(16, 188, ink, 0.92) + glow(750, 110, 560, colour, 0.85, 90) +
    each([16, 204], (y) => strip(y - 4, 8, ink, 1) + strip(y - 2, 4, gold, 1) + stud(750, y, 13));
}

const attackTypes = { physic: [palette.attack, 'broadsword'], magic: [palette.arcane, 'crystal-ball'], chaos: [palette.flame, 'vortex'] };

export default function* () {
  for (const [name, draw] of Object.entries(gauge)) yield picture(`Hud/Gauge/${name}`, { box: [-74, -74, 148, 148], density: 2, draw });
  yield picture('Hud/DialArc', { box: [-140, -140, 280, 280], density: 2, draw: arc });
  yield picture('Hud/Banner/Player', { size: [1500, 220], draw: () => banner(palette.shield) });
  yield picture('Hud/Banner/Enemy', { size: [1500, 220], draw: () => banner(palette.foe) });
  yield picture('Hud/Rage', {
    size: [480, 270],
    draw: () => radial('M-70,-40H550V310H-70Z', [[palette.foe, 0, 0.5], ['#b01428', 0.85, 1]]),
  });
  for (const [type, [colour, sign]] of Object.entries(attackTypes))
    yield picture(`UI/TeamInfo/${type}`, { size: [64, 64], density: 2, draw: () => disc(32, 32, 29, colour) + emblem(sign, 32, 32, 38, { outline: 4 }) });
}
