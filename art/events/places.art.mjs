// Where destiny cards take the party. Panels cover the middle of these, so their interest lies towards the edges.

import { backdrop } from '../pipeline/assets.mjs';
import {
  band, barrel, brazier, bunting, bush, campfire, candelabrum, cloud, cobbles, column, crates, crystals, deadTree, each, ellipse,
  every, farCastle, fern, fill, floorboards, frond, glow, gradient, haze, hills, lantern, line, masonry, menhir, moon, mushroom, oak,
  palette, pine, place, planking, polar, rect, ridge, rock, roundShield, ruinedArch, sacks, scatter, seeded, signpost, solid, stainedWindow,
  standard, star, stars, statue, sunbeam, tent, times, torch, treeline, tube, tuft, urn, vignette, weaponRack,
} from '../scenery/index.mjs';

const timber = '#7a5040';
const floorAt = 800;

const meadow = (top, colours, blades) => band(top, 1080, colours) +
  scatter(70, [0, top + 30, 1920, 1050 - top], seeded(top), (x, y) => tuft(x, y, 0.6 + (y - top) / 220, blades));

const foreLeaves = (colour) => each([[-10, 1100, 14, 1.7], [10, 1110, 52, 1.5], [1930, 1100, -44, 1.7], [1890, 1130, -80, 1.5]], (at) => frond(...at, colour));

const motes = (colour, count = 36) => scatter(count, [0, 200, 1920, 800], seeded(count), (x, y) => glow(x, y, 14, colour, 0.7) + fill(ellipse(x, y, 2.2), palette.white));

const hangingLantern = (x, y, scale) => line(`M${x},0V${y - 44 * scale}`, '#241830', 2.5 * scale) + glow(x, y - 30, 260, '#ffb050', 0.3) + lantern(x, y, scale);

/** A back wall above a floor, both darkening into their corner. */
const room = (wall, floor) => wall + band(0, 420, [['#1d1430', 0.7], ['#1d1430', 0]]) + floor +
  band(floorAt, floorAt + 110, [['#1d1430', 0.55], ['#1d1430', 0]]);

const wallBox = [0, 0, 1920, floorAt];
const floorBox = [0, floorAt, 1920, 1080 - floorAt];

const crossroads = () => band(0, 720, ['#241d4e', ['#5a4490', 1, 0.5], ['#d8889c', 1, 0.86], '#ffc898']) + stars(0, 460) + moon(1730, 240, 54) +
  cloud(260, 300, 220, '#c8a0d0', 0.35) + cloud(1560, 360, 260, '#e8b0c8', 0.35) + ridge(690, 230, '#6c5898', { step: 520, lit: '#e0a0b0' }) +
  farCastle(1740, 620, 1.3, '#4c4080') + haze(560, 720, '#f0b0a8', 0.5) + treeline(730, 90, '#3a4870') + treeline(770, 70, '#2a4058') +
  meadow(770, ['#3f6458', '#213c44'], '#4f7c60') +
  fill('M560,1080Q820,930 700,860Q600,810 420,770h90Q800,820 950,880Q1180,810 1480,770h80Q1240,850 1180,920Q1160,990 1340,1080Z', '#94786c') +
  pine(60, 860, 2.6, { colour: '#2c5450' }) + pine(1880, 880, 2.3, { colour: '#2c5450' }) + deadTree(1700, 850, 1.5) + signpost(210, 980, 2.3) +
  lantern(300, 1000, 1.5) + rock(1450, 990, 1.2, { colour: '#7c7898' }) + motes('#ffe0a0') + foreLeaves('#14203a') + vignette();

const muster = () => band(0, 700, ['#5c64a8', ['#d89ca8', 1, 0.6], '#ffd8a0']) + cloud(300, 170, 240) + cloud(1540, 200, 280) +
  ridge(680, 260, '#9880b0', { step: 560 }) + haze(520, 700, '#ffd0a8') + treeline(720, 100, '#4c7470') + meadow(730, ['#6c9050', '#38583f'], '#86a858') +
  tent(60, 860, 2.4) + tent(1880, 850, 2.2, { colour: '#4c70c0' }) + standard(330, 1000, 1.5) + weaponRack(540, 1050, 1.4) + campfire(960, 1040, 1.1) +
  crates(1330, 1050, 1.3) + barrel(1440, 1060, 1.2) + foreLeaves('#1c3038') + vignette();

const whirl = (x, y, scale) => glow(x, y, 190 * scale, '#a070ff', 0.8) + place(x, y, glow(0, 0, 74, '#c8f8ff', 0.95, 100) +
  times(6, (i) => line(`M${polar(0, 0, 12, i * 60)}Q${polar(0, 0, 70, i * 60 + 20)} ${polar(0, 0, 62, i * 60 + 100)}`, '#f0e0ff', 3, 0.8)), { scale });

const portal = () => band(0, 760, ['#1c1844', ['#3c3484', 1, 0.55], '#5890b8']) + stars(0, 560) + glow(960, 420, 1000, '#9a62d8', 0.55, 520) +
  hills(740, 150, '#38407c') + treeline(770, 80, '#283060') + meadow(770, ['#34506c', '#1c2c48'], '#48748c') +
  line(ellipse(960, 990, 620, 66) + ellipse(960, 990, 520, 48), '#8ff0e0', 4, 0.55) +
  each([30, 1890], (x) => whirl(x, 640, 2.1) + ruinedArch(x, 880, 2.4, { colour: '#8884ac' })) +
  each([[330, 1030, 1.3], [620, 1075, 1], [1300, 1075, 1], [1500, 1040, 1.2]], ([x, y, scale]) => menhir(x, y, scale, { colour: '#7c7ca4' })) +
  motes('#8ff0e0', 60) + vignette();

const priest = () => room(masonry(wallBox, '#7c7098', [128, 60]), masonry(floorBox, '#948ca8', [220, 56])) +
  fill('M760,800h400l220,280H540Z', '#98344c') + line('M790,800L590,1080M1130,800L1330,1080', palette.gold, 6) +
  each([70, 660, 1260, 1850], (x) => stainedWindow(x, 560, 190, 470)) + each([360, 960, 1560], (x) => column(x, 830, 2.6, { height: 330, colour: '#b8acc4' })) +
  each([70, 660, 1260], (x) => sunbeam(x, 260, 170, 900, '#ffe0d0', 0.12)) + statue(110, 1020, 2) + statue(1850, 940, 1.9, { flip: true }) +
  each([400, 1480], (x) => candelabrum(x, 1060, 1.2)) + motes('#ffe0a0', 30) + vignette();

const anvil = (x, y, scale) => place(x, y, solid('M-46,0Q-54,-24 -40,-46H40Q54,-24 46,0Z', palette.wood) +
  solid('M-30,-46L-16,-66V-76Q-52,-78 -78,-104H52V-84Q22,-82 18,-66L32,-46Z', palette.iron) + glow(0, -112, 70, '#8ff0e0', 0.7) +
  fill(star(0, -120, 22, 5) + star(-30, -140, 10, 3) + star(28, -148, 8, 2), palette.white), { scale });

const artisan = () => band(0, 760, ['#1c3c50', ['#3c8078', 1, 0.6], '#b0dca8']) + glow(960, 500, 800, '#d8ffd0', 0.4, 400) + treeline(660, 300, '#4c8c7c') +
  haze(460, 760, '#a8dcb0', 0.5) + treeline(770, 180, '#2f6460') + meadow(770, ['#44785c', '#21443f'], '#5c9868') +
  oak(40, 840, 4, { colour: '#3c8068' }) + oak(1900, 830, 3.8, { colour: '#48886c' }) + hangingLantern(170, 520, 1.6) + hangingLantern(1770, 460, 1.6) +
  anvil(150, 1000, 1.8) + brazier(1800, 900, 1.7) + crystals(380, 1060, 1.3) + weaponRack(1380, 1060, 1.3) + bush(760, 1080, 1.2) + fern(1100, 1070, 2) +
  mushroom(560, 1040, 1.3, { colour: '#7fe0d0', shines: true }) + motes('#b8ffd8', 50) + vignette('#0c1c2c');

const bottle = (x, y, colour, height) => solid(`M${x - 13},${y}v${-height * 0.55}q0,-10 8,-14V${y - height}h10V${y - height * 0.55 - 14}q8,4 8,14V${y}Z`, colour, { depth: 4 });

function shelf(x, y) {
  const random = seeded(x + y);
  return every(x - 120, x + 130, 40, (at) => bottle(at, y - 8, random.pick(['#4f9c6c', '#b8484c', '#d8a048', '#5880c0']), random.between(56, 84))) +
    tube(`M${x - 150},${y}h300`, '#a06c48', 14);
}

const tankard = (x, y) => tube(`M${x + 18},${y - 40}q26,0 22,16t-22,12`, palette.iron, 6) + solid(`M${x - 22},${y}l3,-50h38l3,50Z`, '#b8844c') +
  solid(ellipse(x, y - 54, 25, 11), palette.white, { depth: 3 });

const table = (x, y, cloth) => tube(`M${x - 110},${y + 20}l-20,170M${x + 110},${y + 20}l20,170`, timber, 22) + solid(ellipse(x, y + 16, 200, 50), timber) +
  solid(ellipse(x, y, 200, 48), cloth);

const beams = tube(`M0,130H1920${each([380, 1540], (x) => `M${x},${floorAt}V0M${x - 130},130L${x},250 ${x + 130},130`)}`, timber, 34);

const taproom = () => room(masonry(wallBox, '#b08c78', [150, 70]) + planking([0, 600, 1920, 200], '#8a5c44', 60) + tube('M0,600H1920', timber, 16),
  floorboards(floorBox, '#9a6c4c', [380, 46])) + each([180, 1740], (x) => shelf(x, 370) + shelf(x, 520)) + beams +
  each([380, 1540], (x) => roundShield(x, 420, 48, '#b0344a')) + barrel(70, 860, 2.2) + barrel(210, 880, 2) + sacks(1830, 870, 1.8);

const tavern = () => taproom() + bunting(380, 1540, 150, 50) + each([500, 1420], (x) => hangingLantern(x, 290, 1.7)) +
  table(150, 980, '#b07c50') + tankard(110, 985) + tankard(230, 975) + vignette('#241020', 0.62);

const emptyTavern = () => taproom() + table(150, 980, '#b07c50') + fill(rect(0, 0, 1920, 1080), '#1c1844', 0.5) + hangingLantern(1420, 290, 1.7) + vignette();

const drape = (x, towards) => place(x, 0, each([3, 2, 1, 0], (fold) => {
  const [top, tie] = [110 + fold * 90, 50 + fold * 24];
  return solid(`M-20,-20H${top}Q${top - 20},380 ${tie},600Q${tie + 50},720 ${tie + 40},860H-20Z`, '#98284c', { depth: 22 });
}) + tube('M-10,620Q60,630 128,596', palette.gold, 12), { scale: [towards, 1] });

const coins = (x, y, count) => times(count, (i) => solid(ellipse(x + (i % 2) * 3, y - i * 9, 26, 10), palette.gold, { depth: 3 }));

const den = () => room(gradient(rect(...wallBox), ['#38204c', '#58305c']) +
  fill(times(120, (i) => star((i % 15) * 140 + (Math.floor(i / 15) % 2) * 70 - 30, Math.floor(i / 15) * 100 + 40, 22, 8)), palette.gold, 0.12),
cobbles(floorBox, '#5c4868', [110, 56])) + glow(960, 520, 900, '#ff9a60', 0.3, 560) + each([380, 1540], (x) => torch(x, 290, 1.8)) + drape(0, 1) + drape(1920, -1) +
  table(170, 970, '#2f7c60') + coins(110, 980, 5) + coins(180, 990, 8) + coins(250, 972, 3) + urn(1760, 900, 1.9) + vignette();

export default function* () {
  const places = { Crossroads: crossroads, Muster: muster, Portal: portal, Priest: priest, Artisan: artisan, Den: den };
  for (const [name, draw] of Object.entries(places)) yield backdrop(`UI/Fate/Places/${name}`, { draw });
  yield backdrop('UI/Fate/BuyHero/Bg', { draw: tavern });
  yield backdrop('UI/Fate/BuyHero/BgEmpty', { draw: emptyTavern });
}
