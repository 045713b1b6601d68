// Each challenge's pennant, and a picture of its party before its boss. Who they are is read from its table. Also the
// training camp's two modes, the chest that a challenge pays, and the lair of the last battle.

import { readFileSync } from 'node:fs';
import * as greatBeasts from '../figures/bosses/greatBeasts.mjs';
import { FireJerboa } from '../figures/monsters/beasts.mjs';
import { Dummy } from '../figures/monsters/companions.mjs';
import * as tyrants from '../figures/bosses/tyrants.mjs';
import * as auland from '../figures/heroes/auland.mjs';
import * as chantigard from '../figures/heroes/chantigard.mjs';
import * as council from '../figures/heroes/council.mjs';
import * as guardians from '../figures/heroes/guardians.mjs';
import * as ravenEye from '../figures/heroes/ravenEye.mjs';
import { emblem, golden, plated } from '../interface/ornaments.mjs';
import { each, ellipse, fill, glow, line, palette, place, shade, tint, tube } from '../kit/index.mjs';
import { backdrop, picture, skeleton } from '../pipeline/assets.mjs';
import { bunting, campfire, crates, fence, rock, standard, tent, torch, weaponRack } from '../scenery/index.mjs';
import { chest } from '../screens/home/tasks.art.mjs';
import { sakia } from '../start/scenes.mjs';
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
const ranks = [[560, 685], [400, 740], [880, 730], [700, 795]];

const standoff = ({ party, boss }, place) => closeUp(environments[place]).join('') +
  stand(() => bosses[boss]({}), 1400, 760, 1.5, { flip: true }) +
  each(ranks, ([x, y], i) => stand(heroes[party.at(-1 - i)], x, y, 1.45));

/** Where the tutorial is played again: its first pupils, its dummy and its jerboas, on the drill ground. */
const drillGround = () => closeUp(environments.Grass).join('') + tent(1560, 690, 2.3, { colour: '#3f93e8' }) + tent(1800, 720, 1.9) +
  fence(620, 700, 2.2, { posts: 9 }) + bunting(600, 1480, 560, 40) + weaponRack(200, 990, 2) + crates(300, 760, 1.8) +
  stand(FireJerboa, 1280, 840, 1.5, { flip: true }) + stand(Dummy, 1060, 800, 1.7, { flip: true }) + stand(FireJerboa, 1420, 930, 1.5, { flip: true }) +
  stand(heroes.Asimov, 760, 830, 1.6) + stand(heroes.Melissa, 600, 900, 1.6);

/** Where the challenges are chosen: their pennants planted round the sand of a practice ring. */
const pennantField = () => closeUp(environments.Arena).join('') + glow(960, 760, 520, palette.sun, 0.25) +
  fill(ellipse(980, 860, 700, 120), '#e8c890', 0.55) + line(ellipse(980, 860, 700, 120), '#a87848', 6, 0.6) +
  each(Object.entries(themes), ([id, [sign, hue]], i) => {
    const x = 420 + i * 160;
    const y = 760 + Math.abs(i - 3.5) * 22;
    return tube(`M${x},${y}V${y - 250}`, palette.wood, 9) + place(x - 60, y - 270, pennant(sign, hues[hue]), { scale: 0.75 });
  }) + standard(200, 900, 2.4, { colour: '#7a48b8' }) + standard(1720, 900, 2.4, { colour: '#c2742c' }) + campfire(1500, 980, 1.6) + torch(120, 1010, 2);

/** Sakia's lair beneath the old statue: the dragon waits on the right, the way down is on the left. */
const lair = () => closeUp(environments.Cave).join('') + fill('M0,0H1920V1080H0Z', '#2a1440', 0.3) +
  glow(1400, 620, 640, '#ff6a3a', 0.4) + glow(1420, 420, 260, '#b060f0', 0.45) + place(1420, 960, sakia('Dragon', 1.9)) +
  torch(110, 1010, 2.4) + torch(960, 1050, 2.2) + rock(1800, 1060, 1.6);

/** The chest of an unopened challenge: it rocks and glints on its own. */
function challengeChest() {
  const figure = chest();
  figure.animations.default = {
    duration: 2.4,
    bones: {
      body: { rotation: [[0, 0], [0.1, -3], [0.2, 3], [0.3, -2], [0.4, 0]], scaleY: [[0, 1], [1.2, 1.03], [2.4, 1]] },
      lid: { scaleY: [[0.1, 1], [0.18, 1.08, 'out'], [0.4, 1]] },
      rays: { rotation: [[0, 0], [2.4, 30, 'linear']] },
    },
    slots: { rays: { alpha: [[0, 0], [1.2, 0.55], [2.4, 0]] } },
  };
  return figure;
}

export default function* () {
  yield picture('UI/RaiseUI/TrainingCamp/ModeGuide', { size: [160, 200], density: 1.5, draw: () => pennant('open-book', hues.green) });
  yield picture('UI/RaiseUI/TrainingCamp/ModeFixed', { size: [160, 200], density: 1.5, draw: () => pennant('crossed-swords', hues.fire) });
  yield backdrop('UI/RaiseUI/TrainingCamp/TeachingBg', { draw: drillGround });
  yield backdrop('UI/RaiseUI/TrainingCamp/PreBg', { draw: pennantField });
  yield backdrop('UI/LastBattle/Bg', { draw: lair });
  yield skeleton('UI/RaiseUI/TrainingCamp/Chest', challengeChest);
  for (const challenge of readChallenges().filter(({ id }) => id in themes)) {
    const [sign, hue, place] = themes[challenge.id];
    yield picture(`UI/RaiseUI/TrainingCamp/PreTeamIcon${challenge.id}`, { size: [160, 200], density: 1.5, draw: () => pennant(sign, hues[hue]) });
    yield backdrop(`UI/RaiseUI/TrainingCamp/PreTeamBg${challenge.id}`, { draw: () => standoff(challenge, place) });
  }
}
