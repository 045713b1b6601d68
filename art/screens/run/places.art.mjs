// The places of a run outside its battles: the factions' camps, the portal, the campsite and the way home.

import { factions } from '../../interface/widgets.art.mjs';
import { backdrop, picture } from '../../pipeline/assets.mjs';
import {
  band, barrel, birds, blob, brokenColumn, bush, chamfer, cloud, crates, crystals, each, ellipse, farCastle, fern, fill, flame, frond, glow, haze,
  hills, lantern, line, log, menhir, moon, mushroom, oak, palette, pine, place, polar, polygon, radial, ridge, rock, sacks, signpost, solid, standard, stars,
  streetLamp, sun, sunbeam, tent, times, treeline, tube, tuft, vignette, weaponRack,
} from '../../scenery/index.mjs';
import { closeUp, environments } from '../../world/environments.art.mjs';
import { closeUpGround } from '../../world/ground.mjs';

/** Where each faction pitches its tents, and what it keeps between them. */
const camps = {
  Auland: ['Grass', () => weaponRack(810, 655, 1.1)],
  Chantigard: ['City', () => crates(560, 680, 1.1) + streetLamp(1040, 670, 1.6)],
  GuardiansOfNature: ['Forest', () => menhir(810, 650, 1.3) + mushroom(620, 665, 1)],
  AncientCouncil: ['Snow', () => crystals(810, 655, 1.7, { colour: '#b890f0' })],
  RavenEye: ['Cave', () => sacks(780, 660, 1.1) + barrel(870, 655, 1) + lantern(870, 580, 1)],
};

function camp(faction) {
  const [home, belongings] = camps[faction];
  const [colour] = factions[faction];
  const middle = () => tent(300, 680, 2, { colour }) + tent(1330, 680, 2, { colour }) + tent(1760, 660, 1.5, { colour }) + belongings() +
    each([540, 1090], (x) => standard(x, 660, 1.7, { colour }));
  return closeUp({ ...environments[home], closeUp: { middle } });
}

const meadow = (colours, around, blades) => ({ colours, around, speck: (x, y, scale, random) => tuft(x, y, scale, random.pick(blades)) });
const nightMeadow = meadow(['#3c6468', '#345860'], ['#2c4c58', '#1f3448'], ['#27464e', '#4f8078']);
const leaves = (colour) => each([[-10, 1100, 20, 1.5], [90, 1130, 44, 1.2], [1930, 1100, -42, 1.6], [1820, 1140, -60, 1.2]], (at) => frond(...at, colour));

const nightSky = (colours) => band(0, 640, colours) + stars(0, 440, 220) + ridge(590, 230, '#4a4484', { step: 560, lit: '#9890e0' }) +
  haze(420, 620, colours.at(-1), 0.5) + treeline(610, 110, '#2c3c64') + treeline(635, 70, '#21344c');

function campsite() {
  const fir = (x, y, scale) => pine(x, y, scale, { colour: '#25505a' });
  return nightSky(['#1c1848', '#3a3078', '#8a5c94']) + moon(1700, 220, 44) + closeUpGround(nightMeadow) +
    fill(blob(960, 860, 620, 150, { corners: 14, jitter: 0.08 }), '#8a6a54') + fill(blob(960, 850, 380, 90, { corners: 12, jitter: 0.1 }), '#a8805a') +
    fir(250, 660, 2) + fir(60, 720, 2.8) + fir(1690, 660, 1.9) + fir(1880, 730, 2.9) + tent(470, 720, 1.7, { colour: '#7a48b8' }) + tent(1470, 720, 1.6) +
    sacks(690, 700, 0.9) + barrel(1660, 770, 1.1) + lantern(1660, 690, 1) + log(290, 880, 1.3) + rock(1700, 900, 1, { colour: '#6a6890' }) +
    mushroom(1600, 940, 0.9, { colour: '#7fe0d0', shines: true }) + glow(960, 800, 760, '#ff9a3a', 0.3, 330) + vignette('#100a28', 0.7) + leaves('#12202e');
}

const hearth = () => fill(ellipse(0, 6, 84, 28), '#3a2430') + tube('M-56,14L44,-14M56,14L-44,-14', '#6a4434', 16) +
  times(7, (i) => solid(blob(-84 * Math.cos((i * Math.PI) / 6), 8 + 26 * Math.sin((i * Math.PI) / 6), 20, 15), '#a8949a', { depth: 5 }));

const portalLight = '#7fe0f0';

function portalGlade() {
  const stone = '#8884a8';
  return nightSky(['#181848', '#2c3c84', '#4c8cac']) + closeUpGround(nightMeadow, '#5c6484') + glow(940, 520, 620, portalLight, 0.5) +
    each([[540, 670, 1.5], [1350, 670, 1.5], [330, 730, 2.1], [1580, 730, 2.1]], (at) => menhir(...at, { colour: stone })) +
    times(4, (i) => solid(chamfer(700 - (3 - i) * 40, 872 - i * 32, 480 + (3 - i) * 80, 38, 9), stone)) +
    crystals(610, 900, 1.2) + crystals(1290, 905, 1.4) + brokenColumn(130, 860, 1.8, { colour: stone }) + fern(1760, 900, 2, '#2f6a64') +
    glow(940, 860, 480, portalLight, 0.4, 130) + vignette('#100a28', 0.7) + leaves('#12202e');
}

function portalRing() {
  const blocks = 14;
  const block = (i) => {
    const [from, to, outer] = [((i - 0.5) * 360) / blocks, ((i + 0.5) * 360) / blocks, i % 2 ? 296 : 312];
    return solid(polygon([polar(0, 0, 232, from), polar(0, 0, outer, from), polar(0, 0, outer, to), polar(0, 0, 232, to)]), i % 2 ? '#8c88ac' : '#a4a0c0', { depth: 9, outline: 4 });
  };
  const runes = ['M-9,12L0,-12 9,12', 'M-8,-12V12L8,0Z', 'M0,-13L10,0 0,13 -10,0Z', 'M-9,-11H9L-9,11H9'];
  const rune = (i) => place(...polar(0, 0, 264, (i * 360) / blocks), glow(0, 0, 34, portalLight, 0.7) + line(runes[i % 4], '#e8ffff', 4.5), { rotate: (i * 360) / blocks });
  return times(blocks, block) + times(blocks, rune);
}

const swirl = () => radial(ellipse(0, 0, 244), ['#ffffff', [portalLight, 1, 0.25], ['#4878d8', 1, 0.62], '#4a2c98']) +
  times(7, (i) => place(0, 0, fill('M0,0C40,-60 150,-70 222,80C190,-110 40,-120 0,0Z', i % 2 ? '#c8a0ff' : '#e0ffff', 0.42) +
    fill(ellipse(120 + i * 14, 40, 4), palette.white), { rotate: (i * 360) / 7 })) + glow(0, 0, 110, '#ffffff', 0.9);

const dawnSky = (colours, sunX) => band(0, 640, colours) + sun(sunX, 430, 60) + each([[260, 230, 220], [900, 170, 190], [1560, 260, 260]], (at) => cloud(...at)) +
  ridge(580, 170, '#b99cbc', { step: 560 }) + haze(430, 600, '#ffd8b0', 0.8);

const homecoming = () => dawnSky(['#6a78c4', '#f0b0a0', '#ffe2a8'], 300) + birds(620, 300) + farCastle(640, 560, 2.2) + hills(600, 50, '#8fa488', { step: 620 }) +
  treeline(625, 50, '#5f8c68', { leafy: true }) + closeUpGround(environments.Grass.ground, '#c9a468') + signpost(930, 700, 1.4) + bush(90, 690, 1.4) +
  oak(1800, 720, 2.3, { colour: '#e08a36' }) + sunbeam(300, 300, 160, 760) + vignette() + leaves('#1c4040');

const firstLight = () => band(0, 1080, ['#1c1848', ['#3a3078', 1, 0.5], ['#a86890', 1, 0.8], '#ffc890']) + stars(0, 620, 260) + glow(960, 1000, 900, '#ffd8a0', 0.6, 260) +
  ridge(1010, 150, '#5a4884', { step: 520 }) + farCastle(1620, 960, 1.8, '#3a3068') + treeline(1050, 80, '#261f4c') + vignette('#100a28', 0.5);

export default function* () {
  for (const faction of Object.keys(camps)) yield backdrop(`UI/RaiseUI/ArmyCamp/${faction}Bg`, { draw: () => camp(faction) });
  yield backdrop('UI/Portal/Bg', { draw: portalGlade });
  yield picture('UI/Portal/Ring', { box: [-320, -320, 640, 640], draw: portalRing });
  yield picture('UI/Portal/Swirl', { box: [-250, -250, 500, 500], draw: swirl });
  yield backdrop('UI/Hall/Campsite', { draw: campsite });
  yield picture('UI/Hall/Hearth', { box: [-120, -56, 240, 112], density: 1.5, draw: hearth });
  yield picture('UI/Hall/Flame', { box: [-260, -320, 520, 520], draw: () => flame(0, 0, 2.3) });
  yield backdrop('UI/Summary/Bg', { draw: homecoming });
  yield backdrop('UI/Finale/Bg', { draw: firstLight });
}
