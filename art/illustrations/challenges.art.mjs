// Each challenge's pennant, and a picture of its party before its boss. Who they are is read from its table.

import { readFileSync } from 'node:fs';
import * as greatBeasts from '../figures/bosses/greatBeasts.mjs';
import * as tyrants from '../figures/bosses/tyrants.mjs';
import * as auland from '../figures/heroes/auland.mjs';
import * as chantigard from '../figures/heroes/chantigard.mjs';
import * as council from '../figures/heroes/council.mjs';
import * as guardians from '../figures/heroes/guardians.mjs';
import * as ravenEye from '../figures/heroes/ravenEye.mjs';
import { emblem, golden, plated } from '../interface/ornaments.mjs';
import { each, ellipse, glow, line, palette, shade, tint, tube } from '../kit/index.mjs';
import { backdrop, picture } from '../pipeline/assets.mjs';
import { hues } from '../symbols/frames.mjs';
import { closeUp, environments } from '../world/environments.art.mjs';
import { stand } from './folk.mjs';

const heroes = { ...auland, ...chantigard, ...council, ...guardians, ...ravenEye, Nicole: guardians.Nicolelf };
const bosses = { ...greatBeasts, ...tyrants };

/** The symbol and hue of each pennant, and where the picture is set. */
const themes = {
  1: ['shield-bash', 'blue', 'Grass'], 2: ['crossed-pistols', 'fire', 'Volcano'], 3: ['holy-oak', 'green', 'Forest'],
  4: ['power-lightning', 'gold', 'Desert'], 5: ['daggers', 'venom', 'City'], 6: ['ice-shield', 'ice', 'Snow'],
  7: ['hammer-drop', 'red', 'Sea'], 8: ['crowned-skull', 'arcane', 'Palace'],
};

function readChallenges() {
  const text = readFileSync(new URL('../../assets/Config/battleeFixed.csv', import.meta.url), 'utf8');
  return text.trim().split('\n').slice(1).map((row) => {
    const [id, party, ...cells] = row.trim().split('*');
    return { id, party: party.split('&'), boss: cells.find((cell) => cell in bosses) };
  });
}

function pennant(sign, colour) {
  const cloth = (inset) => `M${18 + inset},14H${142 - inset}V${154 - inset * 0.5}L80,${195 - inset * 1.2}L${18 + inset},${154 - inset * 0.5}Z`;
  return plated(cloth(0), [tint(colour, 0.08), shade(colour, 0.55)], 5) + line(cloth(9), palette.gold, 3) + glow(80, 90, 56, tint(colour), 0.5) +
    emblem(sign, 80, 92, 92) + tube('M10,13H150', palette.brass, 8) + each([11, 149], (x) => plated(ellipse(x, 13, 8), golden, 3));
}

/** From the back of the party to its front. */
const ranks = [[560, 745], [400, 800], [880, 790], [700, 855]];

const standoff = ({ party, boss }, place) => closeUp(environments[place]).join('') +
  stand(() => bosses[boss]({}), 1400, 820, 1.5, { flip: true }) +
  each(ranks, ([x, y], i) => stand(heroes[party.at(-1 - i)], x, y, 1.45));

export default function* () {
  for (const challenge of readChallenges().filter(({ id }) => id in themes)) {
    const [sign, hue, place] = themes[challenge.id];
    yield picture(`UI/RaiseUI/TrainingCamp/PreTeamIcon${challenge.id}`, { size: [160, 200], density: 1.5, draw: () => pennant(sign, hues[hue]) });
    yield backdrop(`UI/RaiseUI/TrainingCamp/PreTeamBg${challenge.id}`, { draw: () => standoff(challenge, place) });
  }
}
