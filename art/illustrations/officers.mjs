// The officers: for each, the colour of the wall behind, and what to wear and hold.

import { shaft, spear } from '../figures/parts/armoury.mjs';
import { baldric, breastplate, buttons, panel } from '../figures/parts/wardrobe.mjs';
import { FirebrandSpirit, HerosMead, TrollDraught } from '../items/flasks.mjs';
import { book, coin, stuff } from '../items/parts.mjs';
import { ApprenticeWand, HazelRod } from '../items/staves.mjs';
import { currencies, runeStone } from '../items/tokens.mjs';
import { BalancedScales, BloodPact, CodeofDarkness, SoulLantern, WarDrum } from '../items/trinkets.mjs';
import { dots, ellipse, fill, inked, line, palette, place, roundRect, shape, star, tube } from '../kit/index.mjs';
import { beak, hats, held, spectacles } from './folk.mjs';

const { attack: red, brass, gold, ink, iron, leather, paper, steel, white, wood } = palette;
const [brown, black, grey, ginger, blond] = ['#7a4526', '#3d2f4e', '#d8d4e0', '#d8702c', '#f0c860'];
const skinTan = '#dfa070';

const pickaxe = (metal = steel) => shaft(-78, wood, 24, 6) + shape('M-38,-56Q0,-98 38,-56Q0,-74 -38,-56Z', metal, { depth: 3 });
const key = () => tube(`M0,10V-46M0,-44h14M0,-32h10${ellipse(0, 20, 10)}`, gold, 5);
const crozier = () => tube('M0,50V-84C0,-94 18,-96 18,-112C18,-136 -18,-136 -18,-114Q-16,-104 -4,-108', gold, 6);
const lens = () => tube('M0,10V-16', wood, 6) + inked(ellipse(0, -34, 18), stuff.glass) + tube(ellipse(0, -34, 18), gold, 3) + line('M-10,-36q2,-8 10,-8', white, 3);
const quill = (colour) => shape('M0,8C-20,-16 -12,-46 6,-62C18,-40 16,-14 0,8Z', colour, { depth: 3, inside: line('M0,8Q0,-30 5,-54', ink, 1.6) });
const dumbbell = () => tube('M0,-26V26', iron, 6) + shape(dots([[0, -30], [0, 30]], 17), stuff.dark);
const stick = () => tube('M0,10V-34', wood, 4) + shape(ellipse(0, -38, 7), paper, { depth: 2 });
const letter = () => shape(roundRect(-22, -38, 44, 32, 3), paper, { depth: 2, inside: line('M-22,-38L0,-19 22,-38', ink, 2) }) + inked(ellipse(0, -19, 6), red, 2);
const trumpet = () => shape(roundRect(2, -52, 26, 34, 2), '#3572cc', { depth: 3, inside: fill(star(15, -35, 9, 4), gold) }) + shape('M-2,20V-58Q-4,-74 -16,-82H16Q4,-74 2,-58V20Z', gold, { depth: 2 });
const timber = () => shape(roundRect(-15, -100, 15, 128, 3), '#c8935a', { depth: 3 }) + shape(roundRect(0, -88, 15, 122, 3), '#a56c40', { depth: 3 }) + tube('M-15,-56H15', paper, 4);
const mitt = () => shape(ellipse(2, -4, 17, 19), paper, { depth: 3, inside: line('M-16,-10l34,-6M-16,0l34,-6M-14,10l34,-6', palette.earth, 2) });

export const officers = {
  VaultGuard: ['#b08a3a', () => ({
    skin: 'peach', jaw: 'square', whiskers: ['moustache', grey], hat: hats.kettle(), look: { slope: 4, height: 7 }, width: 1.2,
    clothes: ['short', '#3560b4', { trim: gold, inside: breastplate() }], near: spear(), far: key(),
  })],
  MinerApprentice: ['#5a6aa8', () => ({
    hair: [ginger, 'spiky'], hat: hats.miner('#e8b83c'), look: { slope: -2, mouth: 'grin', marks: fill(ellipse(-14, 24, 8, 4), ink, 0.3) },
    clothes: ['short', '#6a8ab0', { inside: baldric() }], near: pickaxe(iron), far: held(currencies.Hiralion, -18, 0.2),
  })],
  CrystalDetector: ['#4a9a78', () => ({
    skin: 'tan', hair: [brown, 'parted', 54], hat: hats.kerchief('#2f9490'), look: { lashes: true, slope: -1, mouth: 'small' },
    clothes: ['coat', '#c49a5f'], near: held(HazelRod, -26, 0.42, -42), far: held(currencies.Cipee, -22, 0.2),
  })],
  Brewer: ['#b8683a', () => ({
    skin: 'peach', jaw: 'chubby', whiskers: ['beard', ginger], look: { shut: 'merry' }, width: 1.3,
    clothes: ['round', '#5f9a52', { inside: panel(paper) }], sleeve: paper, far: held(HerosMead, -14, 0.34),
  })],
  Enchanter: ['#7a58c0', () => ({
    hair: ['#e890c0', 'blunt', 60], hat: hats.pointed('#6a48b8'), look: { iris: '#9a52d0', lashes: true },
    clothes: ['gown', '#6a48b8', { trim: gold }], near: held(ApprenticeWand, -24, 0.36, -42), far: held(() => runeStone(1), -22, 0.2),
  })],
  PlagueResearcher: ['#6a8a3a', () => ({
    skin: 'pale', hooded: black, hat: beak() + hats.brimmed(black, '#9be04a'), look: { mouth: 'none' },
    clothes: ['robe', '#4a3d5e', { inside: buttons(steel) }], near: held(TrollDraught, -16, 0.32),
  })],
  Drummer: ['#3f78c8', () => ({
    skin: 'brown', hair: [black, 'blunt', 44], hat: hats.tall(red), look: { lashes: true, mouth: 'laugh' },
    clothes: ['short', red, { trim: gold, inside: buttons() }], near: stick(), far: stick(), front: place(8, -44, WarDrum(), { scale: 0.4 }),
  })],
  Diplomatist: ['#3a8a9a', () => ({
    skin: 'tan', jaw: 'fine', hair: [black, 'slick'], hat: hats.beret('#2f6aa0'), whiskers: ['moustache', black], look: { height: 7 },
    clothes: ['coat', '#2f6aa0', { trim: gold, inside: baldric(red) }], cape: paper, far: letter(),
  })],
  Bishop: ['#c8a04a', () => ({
    jaw: 'chubby', whiskers: ['beard', white], hat: hats.mitre('#f4ecdc'), look: { shut: true }, width: 1.15,
    clothes: ['robe', '#f4ecdc', { trim: gold, inside: panel(red) }], cape: red, far: crozier(),
  })],
  Scion: ['#c8588c', () => ({
    jaw: 'fine', hair: [blond, 'swept'], hat: hats.brimmed('#8a3aa0', gold, white), look: { iris: '#3f83d8', height: 7, mouth: 'smirk' },
    clothes: ['coat', '#8a3aa0', { trim: gold, inside: buttons() }], cape: gold, far: coin(4, -36, 14) + coin(-2, -12, 10),
  })],
  TeamLeader: ['#9a3448', () => ({
    skin: 'tan', hair: ['#a82c3e', 'swept', 58], hat: hats.brimmed(black, red, '#5a4a80'), look: { lashes: true, slope: 5, mouth: 'smirk', iris: gold },
    clothes: ['coat', '#4a3d5e', { trim: red, inside: baldric() }], cape: '#7a2444', far: quill(black),
  })],
  Brawler: ['#b8503a', () => ({
    skin: 'brown', jaw: 'square', hat: inked(roundRect(-14, -32, 26, 9, 3), paper, 2), look: { slope: 7, browWidth: 5, mouth: 'grin' }, width: 1.4,
    clothes: ['ragged', '#8a3a34'], sleeve: '#b9794f', near: mitt(), far: mitt(),
  })],
  FitnessEnthusiast: ['#e0923a', () => ({
    skin: 'tan', jaw: 'square', hair: [blond, 'spiky'], hat: hats.headband(red), look: { slope: -1, mouth: 'grin', iris: '#3f83d8' }, width: 1.4,
    clothes: ['short', white, { inside: line('M-40,-70H40M-40,-58H40', red, 6) }], sleeve: skinTan, near: dumbbell(), far: dumbbell(),
  })],
  HRManager: ['#5a7a9a', () => ({
    jaw: 'fine', hair: [brown, 'parted'], hat: hats.bun(brown) + spectacles(red), look: { lashes: true, height: 7, mouth: 'lips' },
    clothes: ['gown', '#48527e', { trim: paper, inside: buttons(paper) }], near: quill(white), far: held(BloodPact, -16, 0.32),
  })],
  Instructor: ['#6a7a4a', () => ({
    skin: 'dark', jaw: 'square', hair: [grey, 'slick'], hat: hats.brimmed('#5a6a3c', leather), look: { slope: 8, browWidth: 5, mouth: 'shout' }, width: 1.25,
    clothes: ['short', '#5a6a3c', { trim: gold, inside: baldric() + buttons() }], far: tube('M0,14V-62', leather, 5) + shape(ellipse(0, -64, 6), brass, { depth: 2 }),
  })],
  Heretic: ['#6a3a78', () => ({
    skin: 'pale', hair: [white, 'swept'], hooded: '#8a2440', look: { lashes: true, iris: red, slope: 4, height: 8, mouth: 'smirk' },
    clothes: ['ragged', '#8a2440'], cape: black, far: held(CodeofDarkness, -18, 0.32),
  })],
  Alchemist: ['#3a8a7a', () => ({
    skin: 'peach', hair: [grey, 'spiky'], whiskers: ['moustache', grey], hat: spectacles(brass), look: { slope: -3, iris: '#4fa85a' },
    clothes: ['robe', '#b8783a', { inside: panel(leather) }], near: held(FirebrandSpirit, -18, 0.32), far: held(currencies.AbyssCoin, -20, 0.2),
  })],
  CrystalResearcher: ['#4a8ac0', () => ({
    skin: 'dark', hair: [black, 'parted', 56], hat: hats.mortar('#3a4a8c'), look: { lashes: true },
    clothes: ['robe', '#3a4a8c', { trim: stuff.jade }], near: held(() => book(stuff.jade, gold, place(0, 0, currencies.Cipee(), { scale: 0.34 })), -12, 0.28), far: lens(),
  })],
  MiningMaster: ['#7a5a9a', () => ({
    skin: 'tan', jaw: 'square', whiskers: ['beard', grey], hat: hats.miner(steel), look: { slope: 4, browWidth: 5 }, width: 1.35,
    clothes: ['round', leather, { inside: baldric(gold) }], near: pickaxe(gold), far: held(currencies.Hiralion, -26, 0.3),
  })],
  RoyalAmbassador: ['#3566c4', () => ({
    hair: [blond, 'parted', 62], hat: hats.beret(red), look: { lashes: true, iris: '#3f83d8', mouth: 'lips' },
    clothes: ['coat', white, { trim: gold, inside: baldric('#3572cc') }], cape: '#3572cc', near: held(currencies.Medal, 6, 0.24), far: trumpet(),
  })],
  MaterialTrader: ['#a87a42', () => ({
    skin: 'brown', jaw: 'chubby', whiskers: ['beard', black], hat: hats.brimmed(wood, red), look: { height: 7 }, width: 1.3,
    clothes: ['round', '#2f8a8a', { trim: gold, sash: gold }], near: timber(), far: held(BalancedScales, -26, 0.32),
  })],
  SoulCustodian: ['#2f6a72', () => ({
    skin: 'pale', jaw: 'fine', hooded: '#3d4468', look: { iris: '#4fd8c8', sclera: '#c8fff4', height: 7, mouth: 'firm' },
    clothes: ['robe', '#3d4468', { trim: '#4fd8c8' }], near: key(), far: held(SoulLantern, 20, 0.36),
  })],
};
