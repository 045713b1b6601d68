// The cards, flags and titles that src/client/widgets shows.

import { chamfer, clip, each, ellipse, fill, glow, gradient, inked, line, palette, polar, polygon, shade, star, tint } from '../kit/index.mjs';
import { picture } from '../pipeline/assets.mjs';
import { abyss, disc, dropShadow, emblem, golden, plated, stud, tones, velvet } from './ornaments.mjs';

const { ink, gold, brass, slate, steel, sun } = palette;

export const factions = {
  Auland: ['#3566c4', 'crown'],
  Chantigard: ['#c2742c', 'big-gear'],
  GuardiansOfNature: ['#3f8f4c', 'oak-leaf'],
  AncientCouncil: ['#7a48b8', 'moon-orbit'],
  RavenEye: ['#9a3448', 'raven'],
};

const titles = {
  Armory: ['Armoury', '军械库'], Camps: ['Faction Hall', '阵营大厅'], Campsite: ['Campsite', '营地'], Campus: ['Training Camp', '训练营'],
  Club: ['Inn', '旅店'], ElfArtisan: ['Elven Artisan', '精灵工匠'], Fate: ['Fate', '命运'], Idols: ['Statues', '神像'],
  Veduzad: ['Veduzad', '维杜扎德'], LastBattle: ['The Last Battle', '最终之战'], Manager: ['Officers’ Lodge', '军官所'],
  Portal: ['Portal', '传送门'], Preparation: ['Preparation', '战前准备'], Priest: ['Priest', '祭司'],
  Quartermaster: ['Quartermaster', '军需官'], Reward: ['Reward', '奖励'], Summery: ['Summary', '结算'], Tavern: ['Tavern', '酒馆'],
  TrialRoute: ['Trial Route', '试炼路线'], PrepareForBattle: ['Prepare for Battle', '备战'], Gallery: ['Codex', '图鉴'], Help: ['Manual', '手册'],
};

/** A plaque that hangs from the top of the screen. */
function title(words, font) {
  const plaque = (inset) => polygon([[10 + inset * 1.3, -10], [510 - inset * 1.3, -10], [476 - inset * 0.7, 88 - inset], [280, 88 - inset],
    [260, 100 - inset * 1.2], [240, 88 - inset], [44 + inset * 0.7, 88 - inset]]);
  const lettering = (paint) => `<text x="260" y="56" text-anchor="middle" font-size="44" font-weight="bold" ${font} ${paint}>${words}</text>`;
  return dropShadow(plaque(0)) + line(plaque(0), ink, 7) + gradient(plaque(0), golden) +
    plated(plaque(5), ['#3a2466', '#6b3b98'], 1.5) + line(plaque(12), gold, 1.4, 0.35) + stud(46, 84, 11) + stud(474, 84, 11) +
    lettering(`fill="${ink}" stroke="${ink}" stroke-width="7"`) + lettering(`fill="${sun}"`);
}

const cardOutline = (inset) => chamfer(4 + inset, 4 + inset, 252 - 2 * inset, 352 - 2 * inset, 20 - inset * 0.55);

function cardGround(colour) {
  const ray = (i) => polygon([[130, 150], polar(130, 150, 300, i * 24), polar(130, 150, 300, i * 24 + 11)]);
  return gradient(cardOutline(0), [tint(colour, 0.1), shade(colour, 0.6)]) +
    clip(cardOutline(0), each([...Array(15).keys()], (i) => fill(ray(i), tint(colour), 0.14)) + glow(130, 150, 130, tint(colour), 0.65));
}

/** Lies over a card's picture, and carries its name. */
function cardFrame(metal, stops) {
  const arch = 'M10,290Q130,272 250,290';
  return gradient(`${arch}V338L238,350H22L10,338Z`, velvet) + line(arch, ink, 8) + line(arch, metal, 3.5) + line(cardOutline(4), ink, 15) +
    `<g fill-rule="evenodd">${gradient(cardOutline(0) + cardOutline(8), stops)}</g>` + each([14, 246], (x) => stud(x, 346, 10));
}

const cardBack = () =>
  plated(cardOutline(0), ['#2e2650', abyss], 5) + line(cardOutline(5), tones.Violet, 3) + line(cardOutline(16), tones.Violet, 1.5, 0.6) +
  line(ellipse(130, 180, 70), tones.Violet, 2, 0.6);

function flag(colour, sign) {
  const cloth = (inset) => `M${26 + inset},${22 + inset}H${234 - inset}V${346 - inset * 0.6}L130,${412 - inset * 1.2}L${26 + inset},${346 - inset * 0.6}Z`;
  const fold = (x) => fill(`M${x},22q10,170 -4,400h22q12,-230 -4,-400Z`, shade(colour, 0.7), 0.22);
  return dropShadow(cloth(0)) + plated(cloth(0), [tint(colour, 0.08), shade(colour, 0.45)], 4) + clip(cloth(0), each([58, 126, 190], fold)) +
    line(cloth(12), gold, 3.5) + emblem(sign, 130, 96, 96, { color: sun }) +
    inked('M12,14H248V27H12Z', brass, 3.5) + each([12, 248], (x) => plated(ellipse(x, 20, 10), golden, 3));
}

const stage = () =>
  plated(chamfer(2, 2, 356, 516, 14), ['#3d3470', '#6a4f96', '#241d3b'], 3) + glow(180, 300, 175, sun, 0.35) +
  fill(ellipse(180, 474, 140, 28), abyss, 0.45);

export default function* () {
  const crisp = (key, size, draw) => picture(`UI/${key}`, { size, density: 1.5, draw });
  for (const [key, [english, chinese]] of Object.entries(titles)) {
    yield crisp(`GeneralFrame/Titles/${key}EN`, [520, 116], () => title(english, 'font-family="Vollkorn"'));
    yield crisp(`GeneralFrame/Titles/${key}CN`, [520, 116], () => title(chinese, 'font-family="LXGW WenKai" letter-spacing="4"'));
  }
  for (const [name, [colour, sign]] of Object.entries(factions)) {
    yield crisp(`TeamInfo/Flag/${name}`, [260, 430], () => flag(colour, sign));
    yield crisp(`RaiseUI/ArmyCamp/${name}`, [160, 160], () => disc(80, 80, 76, colour) + emblem(sign, 80, 80, 96));
  }
  yield crisp('TeamInfo/Stage', [360, 520], stage);

  const card = (name, draw) => crisp(`Cards/${name}`, [260, 360], draw);
  yield card('HeroCardBg', () => cardGround('#4f8fc0'));
  yield card('EquipCardBg', () => cardGround('#8a6a9c'));
  yield card('GoldFrame', () => cardFrame(gold, golden));
  yield card('SteelFrame', () => cardFrame(steel, ['#eef4fb', steel, shade(steel, 0.45)]));
  yield card('Back', cardBack);
  yield card('Cover', () => fill(cardOutline(0), abyss, 0.3));

  yield crisp('Widgets/RoundCover', [128, 128], () => fill(ellipse(64, 64, 62), abyss, 0.55));
  const roundSlot = (edge) => inked(ellipse(64, 64, 60), abyss, 4) + line(ellipse(64, 64, 56), edge, 4);
  yield crisp('Widgets/RoundSlot', [128, 128], () => roundSlot(slate));
  yield crisp('Widgets/RuneSocket', [128, 128], () => roundSlot(tones.Violet) + line(star(64, 64, 42, 20), slate, 4));
  yield crisp('Widgets/Dot', [32, 32], () => inked(star(16, 16, 13, 8.5), tones.Violet, 3));
  yield picture('UI/Widgets/PaperStrip', {
    size: [64, 64], density: 2, border: [14, 14, 14, 14], draw: () => plated(chamfer(2, 2, 60, 60, 8), ['#fbf0d4', '#f0dcae'], 3),
  });
}
