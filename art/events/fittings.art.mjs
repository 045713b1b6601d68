// The furniture of destiny cards: their frame, the signs of their events, the tavern's board and the casino's machine.

import { abyss, disc, dropShadow, emblem, golden, halo, parchment, plated, rimmed, stud, tones, velvet } from '../interface/ornaments.mjs';
import { chamfer, dots, each, ellipse, fill, glow, gradient, inked, line, palette, polygon, roundRect, shade, shape, tint, tube } from '../kit/index.mjs';
import { picture } from '../pipeline/assets.mjs';

const { ink, gold, sun } = palette;

/** In the order of the event table. What may end in a fight is red. */
const events = [
  ['footprint', 'Violet'], ['magic-portal', 'Purple'], ['musical-notes', 'Green'], ['magnifying-glass', 'Orange'], ['campfire', 'Red'],
  ['candles', 'Green'], ['prayer', 'Orange'], ['magic-portal', 'Purple'], ['angel-wings', 'Green'], ['beer-stein', 'Teal'],
  ['wooden-crate', 'Gold'], ['hood', 'Teal'], ['mining', 'Orange'], ['swap-bag', 'Orange'], ['hand-saw', 'Gold'],
  ['crossed-swords', 'Red'], ['rolling-dices', 'Gold'], ['key', 'Red'], ['open-treasure-chest', 'Gold'], ['anvil', 'Blue'],
];

function cardFrame() {
  const edge = (inset) => chamfer(inset, inset, 400 - 2 * inset, 560 - 2 * inset, 30 - inset * 0.55);
  const scroll = polygon([[22, 510], [44, 478], [356, 478], [378, 510], [356, 542], [44, 542]]);
  return line(edge(11), ink, 19) + line(edge(11), palette.brass, 12) + line(edge(9.5), gold, 7) + line(edge(7.5), tint(gold), 2) +
    each([[22, 22], [378, 22], [200, 14]], ([x, y]) => stud(x, y, 14)) +
    dropShadow(scroll) + line(scroll, ink, 12) + gradient(scroll, velvet) + line(scroll, gold, 5) + stud(22, 510, 12) + stud(378, 510, 12);
}

function tavernBoard(words, font) {
  const lettering = (paint) => `<text x="300" y="76" text-anchor="middle" font-size="50" font-weight="bold" ${font} ${paint}>${words}</text>`;
  const board = 'M40,14Q300,0 560,14L588,38 572,60 588,82 560,106Q300,120 40,106L12,82 28,60 12,38Z';
  return dropShadow(board) + shape(board, palette.wood, { outline: 5, inside: line('M0,42H600M0,80H600', shade(palette.wood), 2) }) +
    stud(56, 60, 11) + stud(544, 60, 11) + lettering(`fill="${ink}" stroke="${ink}" stroke-width="8"`) + lettering(`fill="${sun}"`);
}

const pips = [
  [[0, 0]], [[-1, 1], [1, -1]], [[-1, 1], [0, 0], [1, -1]], [[-1, -1], [-1, 1], [1, -1], [1, 1]],
  [[-1, -1], [-1, 1], [0, 0], [1, -1], [1, 1]], [[-1, -1], [-1, 0], [-1, 1], [1, -1], [1, 0], [1, 1]],
];

/** Odd faces are red and even ones blue, like their buttons. */
const parityColour = (number) => (number % 2 ? tones.Red : '#3577c8');

const die = (x, y, side, number) => shape(roundRect(x - side / 2, y - side / 2, side, side, side * 0.18), palette.white, { depth: side * 0.05, outline: 2 + side * 0.014 }) +
  fill(dots(pips[number - 1].map(([dx, dy]) => [x + dx * side * 0.25, y + dy * side * 0.25]), side * (number === 1 ? 0.16 : 0.095)), parityColour(number));

const plate = (number) => gradient('M0,0h250v176H0Z', parchment, [1, 0]) + line('M0,0H250M0,176H250', palette.brass, 4) +
  line('M22,0V176M228,0V176', parityColour(number), 8) + die(125, 88, 132, number);

const parityButton = (numbers) => rimmed(6, 6, 228, 132, [tint(parityColour(numbers[0]), 0.12), shade(parityColour(numbers[0]), 0.5)], { cut: 20 }) +
  each(numbers, (number, i) => die(70 + i * 50, 100, 40, number));

const reelWindow = roundRect(14, 14, 244, 336, 14);
const glass = () => gradient(reelWindow, [[abyss, 0.85], [abyss, 0, 0.3], [abyss, 0, 0.7], [abyss, 0.85, 1]]) + line(reelWindow, ink, 22) +
  line(reelWindow, palette.brass, 15) + line(reelWindow, gold, 8) + each([[14, 14], [258, 14], [14, 350], [258, 350]], ([x, y]) => stud(x, y, 12));

function cabinet() {
  const body = 'M30,700V150Q30,110 70,110H150Q170,24 280,20H760Q870,24 890,110H970Q1010,110 1010,150V700Z';
  const bulbs = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9].map((i) => [286 + i * 52, 28]);
  const hollow = (x, width) => rimmed(x, 148, width, 420, velvet, { cut: 20 });
  return dropShadow(body) + shape(roundRect(990, 340, 48, 100, 14), palette.brass, { outline: 4 }) + line(body, ink, 18) + gradient(body, ['#a03458', '#58204c']) +
    line(body, gold, 8) + rimmed(196, 44, 648, 70, [abyss, velvet[1]], { cut: 26 }) + each(bulbs, ([x, y]) => glow(x, y, 24, sun, 0.8) + inked(ellipse(x, y, 7), '#fff4c8')) +
    hollow(52, 276) + hollow(712, 276) + plated(chamfer(360, 148, 320, 420, 24), golden, 4) + fill(chamfer(374, 162, 292, 392, 18), abyss) +
    line('M112,250V495', ink, 18) + line('M112,250V495', palette.brass, 8) + rimmed(8, 596, 1024, 118, velvet, { cut: 24, rim: 6 });
}

export default function* () {
  const sharp = (key, size, draw) => picture(`UI/Fate/${key}`, { size, density: 2, draw });
  for (const [i, [name, tone]] of events.entries()) {
    yield sharp(`Events/${i + 1}`, [80, 80], () => disc(40, 39, 35, tones[tone]) + emblem(name, 40, 39, 44));
  }
  yield sharp('CardFrame', [400, 560], cardFrame);
  yield sharp('BuyHero/RecruitHeroEN', [600, 128], () => tavernBoard('Heroes for Hire', 'font-family="Vollkorn"'));
  yield sharp('BuyHero/RecruitHeroCN', [600, 128], () => tavernBoard('招募英雄', 'font-family="LXGW WenKai" letter-spacing="8"'));

  yield picture('UI/Fate/Gambling/Cabinet', { size: [1040, 720], draw: cabinet });
  for (const number of [1, 2, 3, 4, 5, 6]) yield sharp(`Gambling/Num/${number}`, [250, 176], () => plate(number));
  yield sharp('Gambling/Glass', [272, 364], glass);
  yield sharp('Gambling/OddButt', [240, 144], () => parityButton([1, 3, 5]));
  yield sharp('Gambling/EvenButt', [240, 144], () => parityButton([2, 4, 6]));
  yield sharp('Gambling/Chosen', [288, 192], () => halo(chamfer(30, 30, 228, 132, 20)) + line(chamfer(30, 30, 228, 132, 20), palette.white, 6) +
    disc(250, 38, 22, tones.Green) + line('M240,38l8,9 13,-16', palette.white, 6));
  yield sharp('Gambling/Needle', [96, 56], () => shape('M6,28L70,8Q90,8 90,28T70,48Z', tones.Red, { outline: 4, depth: 4 }) + stud(72, 28, 9));
  yield sharp('Gambling/Marker', [88, 88], () => glow(44, 44, 44, sun, 0.6) + shape('M12,22H48L80,44 48,66H12Z', gold, { outline: 4, depth: 4 }) + line('M24,34V54M36,34V54', shade(gold), 4));
  // The arm swings about the middle of its picture.
  yield sharp('Gambling/Lever', [100, 560], () => tube('M14,280H36Q50,280 50,262V70', palette.steel, 16) + shape(ellipse(50, 50, 42), tones.Red, { outline: 4, depth: 10, rim: 5 }));
}
