// Routes, each known by what waits at its end.

import * as greatBeasts from '../../figures/bosses/greatBeasts.mjs';
import { sakiaForms } from '../../figures/bosses/sakia.mjs';
import * as tyrants from '../../figures/bosses/tyrants.mjs';
import { likeness } from '../../figures/rig/puppet.mjs';
import { disc, dropShadow, golden, plated, stud, tones } from '../../interface/ornaments.mjs';
import { backdrop, picture } from '../../pipeline/assets.mjs';
import { clip, cutOut, each, ellipse, glow, gradient, inked, line, palette, place, polar, shade, shape, star, times, tint } from '../../scenery/index.mjs';
import { closeUp, environments } from '../../world/environments.art.mjs';

const { gold, ink, paper, sun, wood } = palette;

/** The lair, and the colour behind the portrait. */
const goals = {
  Arktos: ['Forest', '#5fa060'], Elisa: ['Palace', '#8a68c0'], Tylan: ['City', '#5c8c84'], Cthul: ['Sea', '#68b0e0'], AmirSaud: ['Desert', '#c8683c'],
  Reagar: ['Volcano', '#a03038'], Hakyo: ['Snow', '#5868b8'], Yan: ['Grass', '#8cb860'], Sakia: ['Arena', '#d0586a'], Treasure: ['Cave', '#3f88a8'],
};

const figures = { ...greatBeasts, ...tyrants, Sakia: sakiaForms['Sakia-Dragon'] };

function chest() {
  const straps = (top, height) => each([-78, 54], (x) => shape(`M${x},${top}h24v${height}h-24Z`, gold, { depth: 4 }));
  return cutOut(() => shape('M-108,-4H108L100,92H-100Z', wood, { depth: 12, inside: line('M-108,28H108M-108,60H108', shade(wood, 0.6), 3) + straps(-8, 104) }) +
    shape('M-112,0Q-116,-92 -60,-92H60Q116,-92 112,0Z', tint(wood, 0.1), { depth: 12, inside: line('M-112,-46H112', shade(wood, 0.6), 3) + straps(-96, 100) }) +
    shape('M-116,-10H116V10H-116Z', gold, { depth: 4 }) + shape('M-24,-22H24V22L0,44 -24,22Z', gold, { depth: 5 }), 12) + inked('M0,-8a8,8 0 0 1 4,15l3,14h-14l3,-14a8,8 0 0 1 4,-15Z', ink) +
    each([[-112, -96, 22], [118, -70, 16], [70, -126, 13]], ([x, y, size]) => inked(star(x, y, size, size * 0.3), sun, 2));
}

function medallion(id, colour) {
  const face = ellipse(0, 0, 182);
  const subject = figures[id] ? place(6, 16, likeness(() => figures[id]({}), 150)) : chest();
  return gradient(face, [colour, shade(colour, 0.6)]) + clip(face, glow(-20, -30, 190, tint(colour, 0.7), 0.8) + subject) + line(face, ink, 20) + line(face, gold, 10);
}

/** Spikes round a medallion that is 760 across. */
function frame() {
  const ring = `${ellipse(0, 0, 396)}${ellipse(0, 0, 356)}`;
  return times(16, (i) => place(0, 0, plated(`M-38,-384L0,${i % 2 ? -420 : -444}L38,-384Z`, golden, 8), { rotate: i * 22.5 })) +
    `<g fill-rule="evenodd">${plated(ring, golden, 8)}</g>${line(ellipse(0, 0, 376), palette.brass, 4)}${times(4, (i) => stud(...polar(0, 0, 376, i * 90), 36))}`;
}

const tick = 'M-58,4L-16,46 60,-44';
const arrow = 'M-14,-26H14V-2H30L0,28 -30,-2H-14Z';

export default function* () {
  for (const [id, [lair, colour]] of Object.entries(goals)) {
    yield picture(`UI/TrialRoute/${id}`, { box: [-194, -194, 388, 388], density: 1.25, draw: () => medallion(id, colour) });
    yield backdrop(`UI/TrialRoute/${id}Bg`, { draw: () => closeUp(environments[lair]) });
  }
  yield picture('UI/TrialRoute/Frame', { box: [-450, -450, 900, 900], density: 0.6, draw: frame });
  yield picture('UI/TrialRoute/Cleared', { box: [-150, -150, 300, 300], density: 0.6, draw: () => disc(0, 0, 136, tones.Green) + line(tick, ink, 46) + line(tick, paper, 30) });
  yield picture('UI/TrialRoute/Arrow', { box: [-40, -34, 80, 76], density: 2, draw: () => dropShadow(arrow) + plated(arrow, golden, 4) });
  yield picture('UI/TrialRoute/Trail', { box: [-36, -10, 72, 20], density: 2, draw: () => each([-22, 0, 22], (x) => stud(x, 0, 8)) });
}
