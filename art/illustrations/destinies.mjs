// The destiny cards. Each gives its scene, and the circle of it, [x, y, radius], that stands for it on the route.

import { GreyWolf, Hog } from '../figures/monsters/beasts.mjs';
import { Dummy, Vendor } from '../figures/monsters/companions.mjs';
import { Minotaur } from '../figures/monsters/giants.mjs';
import { GoblinSlinger } from '../figures/monsters/outlaws.mjs';
import { baldric, breastplate, buttons, panel } from '../figures/parts/wardrobe.mjs';
import { sword } from '../figures/parts/armoury.mjs';
import { PaddedJack } from '../items/armour.mjs';
import { AdderFang, Mirrorblade, WarHammer } from '../items/blades.mjs';
import { BlueTonic, HerosMead, RedTonic, TrollDraught, WitchsInk } from '../items/flasks.mjs';
import { cabochon, smallSkull, sparkle, sphere } from '../items/parts.mjs';
import { HexwoodStaff } from '../items/staves.mjs';
import { idol, runeStone } from '../items/tokens.mjs';
import { AlchemistsStill, BeggarsBowl, BloodPact, GamblersDeck, SeersEye, TinkersKit, WarDrum } from '../items/trinkets.mjs';
import {
  arch, band, banner, barrel, bunting, campfire, candelabrum, cart, column, crates, crystals, deadTree, each, ellipse, every, fence, fern, fill, flame, glow,
  gradient, inked, lantern, line, log, menhir, mineCart, mushroom, palette, place, ridge, rock, ruinedArch, sacks, shape, signpost, skull, spire,
  stainedWindow, stall, standard, star, sunbeam, symmetric, tent, torch, tube, urn, weaponRack,
} from '../scenery/index.mjs';
import { hats, held, person, spectacles, stand } from './folk.mjs';
import {
  anvil, candle, cavern, centrepiece, coins, counter, die, dusk, glade, hoard, meadow, night, parlour, shelf, town, vault,
} from './settings.mjs';

const { attack: red, gold, ink, iron, leather, paper, steel, sun, white, wood } = palette;
const [brown, black, grey] = ['#7a4526', '#3d2f4e', '#d8d4e0'];

/** Someone's dress is a function, as a figure is drawn twice. */
const someone = (x, y, scale, dress, options) => stand(() => person(dress()), x, y, scale, options);
const thing = (draw, x, y, scale, rotate = 0) => place(x, y, centrepiece(0, 0, scale, draw), { rotate });
const left = { flip: true };

const cog = (colour) => () => shape(star(0, 0, 50, 40, 12), colour) + inked(ellipse(0, 0, 15), black);

const apprenticeHole = (x, y) => place(x, y, inked('M-16,-30A28,28 0 1 1 16,-30L62,-52 72,-30 26,-2 30,24 62,62 40,78 0,42 -40,78 -62,62 -30,24 -26,-2 -72,-30 -62,-52Z',
  '#a8d0f0', 6), { rotate: 16 });

export const destinies = {
  Normal: [[120, 385, 112], () => meadow() + signpost(50, 370, 1.3) + stand(GoblinSlinger, 290, 410, 1.35, left) + stand(Hog, 150, 462, 1.35, left) + rock(370, 480, 1)],

  Elite: [[195, 250, 140], () => dusk() + deadTree(40, 370, 1.7) + standard(360, 380, 1.4) + stand(Minotaur, 205, 462, 1.75, left) + skull(56, 460, 1.3, { horns: true })],

  Boss: [[200, 200, 150], () => band(0, 480, ['#2a1440', '#8a2444', '#ff8a4a']) + glow(200, 200, 220, '#ff6a3a', 0.7) + centrepiece(200, 220, 1, () =>
    symmetric(() => shape('M110,110L150,20 168,104 214,56 200,150Z', '#a890a0') + shape('M0,60Q170,50 230,170V280H0Z', '#35264c', { depth: 14, inside: line('M70,130l30,30 -10,30 34,24M100,160l40,-14', '#ff7a2a', 5) })) +
    symmetric(() => shape('M56,-70Q150,-70 132,-180Q204,-60 84,-6Z', '#d8c0a0')) +
    shape('M0,-110Q80,-110 100,-30L112,30 76,60 60,140 0,166 -60,140 -76,60 -112,30 -100,-30Q-80,-110 0,-110Z', '#54406e', { depth: 16, inside: symmetric(() => line('M6,0L92,-50M100,36L60,56M10,52l8,12', ink, 5)) }) +
    symmetric(() => glow(46, 4, 60, '#ffb030', 0.9) + inked('M14,20L84,-24Q80,34 14,20Z', '#ffe070', 4) + fill(ellipse(50, 8, 4, 14), ink)) +
    inked('M-54,84Q0,104 54,84L42,126 0,142 -42,126Z', '#ff7a2a', 4) + inked('M-54,84l14,30 10,-22 14,24 16,-20 16,20 14,-24 10,22 14,-30Q0,100 -54,84Z', paper) + cabochon(0, -56, 15, red)) +
    ridge(470, 90, '#3a2444', { step: 140, lit: '#c8504a' }) + spire(30, 490, 1.7) + spire(376, 500, 1.9)],

  TrappedCaravan: [[200, 230, 125], () => meadow() + place(190, 420, cart(0, 0, 2), { rotate: -7 }) + stand(Vendor, 214, 330, 1.25) + sacks(340, 440, 1) +
    stand(GreyWolf, 40, 490, 1.05) + stand(GreyWolf, 380, 500, 1.05, left)],

  Tavern: [[200, 270, 130], () => parlour() + shelf(80, 170, 70) + thing(RedTonic, 46, 142, 0.3) + thing(TrollDraught, 100, 142, 0.3) + barrel(350, 350, 1.8) + lantern(330, 150, 1.5) + line('M330,66v30', ink, 4) +
    someone(196, 440, 1.65, () => ({
      skin: 'peach', jaw: 'chubby', hair: ['#d8702c', 'parted', 50], hat: hats.kerchief('#4f9450'), look: { lashes: true, shut: 'merry', mouth: 'laugh' }, width: 1.2,
      clothes: ['gown', '#b8503a', { inside: panel(paper) }], sleeve: paper, far: held(HerosMead, -14, 0.32),
    })) + counter(410) + thing(HerosMead, 84, 376, 0.42) + coins([[290, 408], [316, 400]])],

  Portal: [[200, 280, 160], () => night() + glow(200, 290, 210, '#8a6aff', 0.9) + gradient(arch(200, 430, 210, 290), ['#5a3cc8', '#7fe8f0']) +
    line('M200,300c20,-24 48,10 20,38c-38,34 -92,-16 -58,-68c38,-50 124,-20 116,54c-4,60 -70,96 -130,60', white, 9, 0.75) + glow(204, 310, 70, white, 0.9) +
    ruinedArch(200, 440, 1.6, { colour: '#9a94b8' }) + menhir(30, 480, 1.1) + menhir(372, 484, 1.2) + sparkle(140, 230, 12) + sparkle(256, 380, 10)],

  Priest: [[200, 270, 125], () => vault('#a89cb0') + stainedWindow(200, 300, 170, 260) + candelabrum(50, 420, 1.6) + candelabrum(352, 420, 1.6) + sunbeam(130, 40, 120, 500, sun, 0.2) +
    someone(194, 462, 1.65, () => ({
      skin: 'brown', hair: [black, 'parted'], hooded: '#f4ecdc', hat: tube(ellipse(0, -66, 34, 8), gold, 3), look: { lashes: true, shut: true },
      clothes: ['robe', '#f4ecdc', { trim: gold, inside: panel(gold) }], far: held(BeggarsBowl, -20, 0.3),
    }))],

  BoneFire: [[200, 370, 120], () => night() + tent(90, 370, 1.4) + place(330, 330, centrepiece(0, 0, 1.15, sword), { rotate: 186 }) + glow(200, 380, 230, '#ffa040', 0.55) +
    campfire(200, 440, 2.2) + log(350, 480, 1) + each([[176, 250], [222, 220], [200, 180], [240, 276]], ([x, y]) => sparkle(x, y, 6, sun))],

  ElfArtisan: [[180, 260, 125], () => glade() + sunbeam(120, 0, 110, 520, sun, 0.25) + mushroom(360, 380, 1.5, { colour: '#7fe0d0', shines: true }) +
    someone(160, 440, 1.6, () => ({
      elf: true, jaw: 'fine', hair: ['#f0e8c0', 'parted', 70], hat: hats.headband('#4f9450'), look: { lashes: true, iris: '#3aa078', height: 7, mouth: 'small' },
      clothes: ['gown', '#3f8f6c', { trim: gold, inside: panel(leather) }], far: held(WarHammer, -22, 0.34, -24),
    })) + thing(anvil, 290, 474, 1.1) + thing(Mirrorblade, 290, 376, 0.72, 44) + glow(326, 230, 60, palette.frost) + thing(() => runeStone(1), 326, 230, 0.32, 12) + fern(30, 490, 1.6)],

  Casino: [[200, 300, 145], () => parlour('#7a3448') + glow(200, 200, 220, sun, 0.5) + banner(50, 66, 1.4, { colour: black }) + banner(350, 66, 1.4, { colour: black }) +
    someone(196, 420, 1.6, () => ({
      skin: 'tan', jaw: 'fine', hair: [black, 'slick'], hat: hats.tall(black, red), look: { slope: 5, height: 7, mouth: 'grin', iris: gold },
      clothes: ['coat', red, { trim: gold, inside: buttons() }], sleeve: white, far: held(GamblersDeck, -20, 0.3),
    })) + counter(404, '#3f9060') + thing(die([[-1, -1], [0, 0], [1, 1]]), 130, 388, 1, -14) + thing(die([[-1, -1], [1, -1], [-1, 1], [1, 1]]), 204, 398, 0.9, 16) + coins([[290, 406], [290, 398], [290, 390], [324, 406], [66, 404]])],

  Escape: [[200, 280, 130], () => vault('#5a6080') + inked(arch(200, 460, 270, 380), '#2a2444', 8) + glow(200, 290, 150, '#8fb0ff', 0.5) +
    someone(196, 452, 1.5, () => ({ hair: [brown, 'spiky'], look: { slope: -3, mouth: 'small', iris: '#3f83d8' }, clothes: ['ragged', '#b8a888'] })) +
    each([[86, 146], [136, 100], [268, 100], [316, 146]], ([x, top]) => tube(`M${x},${top}V460`, iron, 9)) + tube('M180,84C180,190 120,200 132,300S180,400 180,460M224,84C224,190 290,200 278,300S224,400 224,460', iron, 9) +
    tube('M70,170H330M66,420H334', iron, 11) + thing(() => tube('M-14,-14V-30Q0,-54 16,-34', steel, 6) + shape('M-24,-14H24V14Q0,34 -24,14Z', gold) + fill(ellipse(0, 2, 5, 8), ink), 316, 350, 1.1, 12) + torch(32, 230, 1.3)],

  Treasure: [[200, 330, 150], () => vault('#5a4c80') + fill(star(200, 320, 420, 70, 14), sun, 0.2) + column(24, 400, 2.2) + column(376, 400, 2.2) + thing(hoard, 200, 446, 1.35) +
    coins([[80, 462], [108, 472], [300, 466], [332, 456], [250, 476]]) + sparkle(120, 230, 16) + sparkle(280, 196, 13) + sparkle(226, 300, 18)],

  Altar: [[200, 250, 150], () => night() + ruinedArch(200, 390, 1.75, { moss: '#4f8064' }) + thing(() => idol('PT'), 200, 262, 1.3) + centrepiece(200, 470, 1, () =>
    shape('M-110,-70H110L120,0H-120Z', palette.stone, { inside: line('M-70,-40h30M40,-30h40M60,-70l-8,22 10,12', ink, 2, 0.5) }) + shape('M-126,-92H126L134,-66H-134Z', '#cbbfa6') + shape('M-36,-92H36V-30L0,-12 -36,-30Z', '#a82c4e')) +
    candle(96, 384, 46) + candle(120, 390, 28) + candle(282, 390, 32) + candle(306, 384, 52)],

  BlackMarket: [[200, 280, 130], () => town(['#1f1c4a', '#5a4488'], '#3a3468', '#5a5478') + tube('M36,130V420M364,130V420', wood, 10) +
    every(10, 390, 64, (x, i) => shape(`M${x + 10},80h50l4,64q-32,30 -64,0Z`, i % 2 ? '#7a2444' : black)) + lantern(334, 230, 1.3) + glow(200, 300, 150, '#b06af0', 0.5) +
    someone(196, 440, 1.55, () => ({ skin: 'tan', hooded: '#4a3d6e', look: { slope: 6, height: 7, iris: gold, mouth: 'grin' }, clothes: ['robe', '#4a3d6e'], far: held(SeersEye, 16, 0.3) })) +
    counter(414, '#7a2444', '#4a3450') + thing(WitchsInk, 84, 378, 0.4) + thing(AdderFang, 200, 406, 0.5, 44) + smallSkull(310, 392, 1.2)],

  MineCave: [[200, 350, 140], () => cavern() + inked(arch(200, 380, 190, 250), '#1f1838') + glow(200, 300, 110, '#f08ae8', 0.7) + tube('M96,384V140M304,384V140M76,140H324M96,196l50,-54M304,196l-50,-54', wood, 20) + lantern(200, 210, 1.2) +
    tube('M170,380L90,560M230,380L310,560', iron, 5) + mineCart(200, 460, 1.9, { load: '#e88ae0' }) + crystals(44, 450, 1.5, { colour: '#e88ae0' }) + crystals(362, 430, 1.3, { colour: '#b88af0' })],

  Scryer: [[200, 300, 135], () => band(0, 560, ['#2a1c58', '#5a3488']) + each([[130, 90], [270, 70], [200, 120], [310, 170], [96, 190]], ([x, y]) => sparkle(x, y, 9, sun)) +
    place(200, 0, symmetric(() => shape('M10,-10Q60,140 170,250Q140,400 160,570H210V-10Z', '#a82c5e', { depth: 14, inside: line('M80,-10Q110,130 180,240M150,-10Q160,130 190,240', ink, 3, 0.3) }) + tube('M160,250h50', gold, 9))) +
    someone(196, 420, 1.6, () => ({ skin: 'brown', hair: [grey, 'parted', 60], hat: hats.kerchief('#7a48b8'), look: { lashes: true, iris: '#4fd8c8', height: 8, mouth: 'lips' }, clothes: ['gown', '#2f8a8a', { trim: gold }] })) +
    counter(424, '#7a48b8', '#4a2c78') + centrepiece(200, 366, 1, () => shape('M-38,60L-24,34H24L38,60Z', gold) + sphere(0, 0, 48, '#7fd8f0', fill(star(4, 4, 26, 7), white))) + candle(76, 424, 40) + candle(326, 424, 30)],

  Shaman: [[190, 260, 135], () => night() + deadTree(350, 380, 1.9) + glow(200, 300, 200, '#4fd8a8', 0.5) + flame(46, 300, 0.9, ['#4fd8a8', '#e0fff0', '#1f6a5c']) + flame(344, 210, 0.7, ['#4fd8a8', '#e0fff0', '#1f6a5c']) +
    someone(186, 456, 1.6, () => ({
      skin: 'brown', whiskers: ['beard', white], hat: hats.antlers() + hats.headband(red), look: { iris: '#4fd8a8', slope: 4 }, clothes: ['ragged', '#96623c'], cape: '#5c4a44',
      near: held(HexwoodStaff, -36, 0.56, -42),
    })) + thing(WarDrum, 312, 424, 0.66) + skull(56, 470, 1.2, { horns: true })],

  TradeMarket: [[200, 310, 150], () => town(['#6f9ad8', '#ffe0b0'], '#b89cac', '#c4b094') + bunting(-10, 410, 70, 50) + stall(20, 370, 1.5, { colour: '#3f93e8' }) + stall(384, 370, 1.5, { colour: '#4fa85a' }) +
    stall(200, 440, 2.4) + sacks(60, 478, 1.3) + urn(340, 476, 1.5)],

  Quartermaster: [[200, 280, 125], () => parlour('#8a7458') + weaponRack(70, 350, 1.7) + crates(340, 370, 1.9) + thing(PaddedJack, 320, 140, 0.55) +
    someone(196, 462, 1.65, () => ({
      skin: 'peach', jaw: 'chubby', whiskers: ['moustache', brown], hat: hats.beret('#3560b4') + spectacles(), look: { height: 7 }, width: 1.3,
      clothes: ['round', '#3560b4', { trim: gold, inside: buttons() }], far: held(BloodPact, -16, 0.32),
    })) + sacks(50, 486, 1.2)],

  Veteran: [[200, 270, 125], () => dusk('#d8785a') + standard(60, 380, 1.8, { colour: '#3560b4' }) + fence(270, 380, 1.2) +
    someone(200, 462, 1.65, () => ({
      skin: 'tan', hair: [grey, 'swept', 52], look: { patch: true, slope: 5, lashes: true, mouth: 'smirk', iris: '#3f83d8' }, width: 1.15,
      clothes: ['short', '#5a6488', { inside: breastplate(iron) + baldric() }], cape: '#8a3a34', near: sword(),
    })) + campfire(350, 480, 1)],

  Train: [[210, 310, 145], () => meadow() + bunting(-10, 410, 120, 36) + fence(-10, 366, 1.3) + weaponRack(340, 372, 1.3) + stand(Dummy, 300, 450, 1.4, left) +
    someone(124, 466, 1.4, () => ({
      skin: 'dark', jaw: 'square', hat: hats.kettle(), look: { slope: 7, mouth: 'shout' }, clothes: ['short', red, { trim: gold, inside: breastplate() }], far: sword({ metal: '#d8a868', guard: wood, length: 74 }),
    }))],

  Workshop: [[200, 310, 145], () => vault('#8a6a5c') + apprenticeHole(270, 116) + sunbeam(220, 110, 100, 420, sun, 0.22) + thing(cog(palette.brass), 56, 170, 1.1) + thing(cog(iron), 122, 128, 0.66, 12) +
    someone(150, 440, 1.45, () => ({
      skin: 'tan', whiskers: ['beard', '#d8702c'], hat: spectacles(palette.brass), look: { slope: -2 }, width: 1.25, clothes: ['round', '#c2742c', { inside: panel(leather) }], near: held(WarHammer, -22, 0.34, -42),
    })) + counter(424) + thing(AlchemistsStill, 296, 346, 0.84) + thing(TinkersKit, 76, 394, 0.42) + thing(BlueTonic, 190, 402, 0.26)],
};
