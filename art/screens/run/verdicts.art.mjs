// The emblems of victory and defeat. Each has its word in two skins.

import { emblem, golden, plated } from '../../interface/ornaments.mjs';
import { cutOut, fill, glow, line, palette, place, polar, polygon, shade, shape, symmetric, times, tint, tube } from '../../scenery/index.mjs';
import { skeleton } from '../../pipeline/assets.mjs';

const { gold, ink, leather, steel, sun } = palette;

const rays = (colour) => glow(0, 0, 330, colour, 0.6) + `<radialGradient id="ray" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="340"><stop stop-color="${colour}" stop-opacity="0.7"/>` +
  `<stop offset="1" stop-color="${colour}" stop-opacity="0"/></radialGradient>${times(12, (i) => fill(polygon([[0, 0], polar(0, 0, 340, i * 30), polar(0, 0, 340, i * 30 + 13)]), 'url(#ray)'))}`;

const sword = (blade, hilt, broken) => cutOut(() =>
  shape(broken ? 'M-17,90V-130L-5,-112 5,-146 17,-126V90Z' : 'M-17,90V-176L0,-214 17,-176V90Z', blade, { inside: line('M0,90V-180', shade(blade), 3) }) +
  tube('M0,100V150', leather, 13) + shape('M-46,84Q0,96 46,84V102Q0,114 -46,102Z', hilt, { depth: 4 }));

const shield = (colour, rim, sign, cracked) => cutOut(() => shape('M0,-128Q50,-100 104,-106Q116,50 0,124Q-116,50 -104,-106Q-50,-100 0,-128Z', rim) +
  shape('M0,-108Q44,-84 87,-88Q92,40 0,103Q-92,40 -87,-88Q-44,-84 0,-108Z', colour, { depth: 14 })) + emblem(sign, 0, -18, 112, { color: tint(rim) }) +
  (cracked ? line('M34,-110L20,-78 44,-62 30,-40M-100,-20l28,8 -4,22', ink, 5) : '');

const laurel = (colour) => symmetric(() => cutOut(() => times(7, (i) => {
  const degrees = 112 - i * 13;
  const leaf = (turn) => place(...polar(0, 20, 200, degrees), shape('M0,0Q-20,-32 0,-64Q20,-32 0,0Z', colour, { depth: 5 }), { rotate: degrees - 90 + turn });
  return leaf(42) + leaf(-18);
}), 7));

const ribbon = (cloth, trim) => symmetric(() => plated('M230,-24H384L350,22 384,68H230Z', [shade(cloth, 0.15), shade(cloth, 0.55)], 6)) +
  plated('M-290,-44Q0,-76 290,-44V54Q0,22 -290,54Z', [tint(cloth, 0.08), shade(cloth, 0.3)], 6) + line('M-282,-33Q0,-65 282,-33M-282,42Q0,11 282,42', trim, 3.5);

function word(text, font, y, colour) {
  const lettering = (paint) => `<text y="${y}" text-anchor="middle" font-size="76" font-weight="bold" ${font} ${paint}>${text}</text>`;
  return lettering(`fill="${ink}" stroke="${ink}" stroke-width="12"`) + lettering(`fill="${colour}"`);
}

function verdict({ english, chinese, won }) {
  const metal = won ? gold : '#9894b0';
  const letters = won ? sun : '#e4dcf4';
  const swordAt = (name, side) => ({ name, y: -20, rotation: 42 * side });
  const swing = (side) => ({ rotation: [[0, -42 * side], [0.25, -42 * side], [0.55, 0, 'back']], scale: [[0, 0], [0.25, 0], [0.45, 1, 'out']] });
  return {
    reach: 420,
    density: 1.25,
    parts: {
      rays: won ? rays(sun) : glow(0, 0, 320, '#6a4cb0', 0.5),
      laurel: won ? laurel(gold) : '',
      sword: place(0, -40, sword(won ? '#dce8f8' : shade(steel, 0.3), metal, !won), { scale: 1.2 }),
      shield: shield(won ? '#3f78d8' : '#54486c', metal, won ? 'crown' : 'death-skull', !won),
      ribbon: ribbon(won ? '#c83c48' : '#4c4478', won ? golden[0] : metal),
      word: word(english, 'font-family="Vollkorn"', 12, letters),
      wordCN: word(chinese, 'font-family="LXGW WenKai" letter-spacing="16"', 16, letters),
    },
    bones: [{ name: 'rays', y: -20 }, { name: 'laurel', y: -30 }, swordAt('left', -1), swordAt('right', 1), { name: 'shield', y: -44, rotation: won ? 0 : -7 }, { name: 'ribbon', y: 112 }],
    slots: [{ name: 'rays', additive: true }, { name: 'laurel' }, { name: 'left', part: 'sword' }, { name: 'right', part: 'sword' }, { name: 'shield' }, { name: 'ribbon' },
      { name: 'word', bone: 'ribbon' }],
    skins: { EN: {}, CN: { word: 'wordCN' } },
    animations: {
      entrance: {
        duration: 0.9,
        bones: {
          shield: { scale: [[0, 2.2], [0.25, 1, 'in'], [0.32, 1.08, 'out'], [0.42, 1]] },
          left: swing(-1),
          right: swing(1),
          rays: { scale: [[0, 0], [0.25, 0], [0.6, 1, 'out']] },
          laurel: { scale: [[0, 0], [0.35, 0], [0.7, 1, 'back']] },
          ribbon: { scaleX: [[0, 0], [0.4, 0], [0.7, 1, 'back']] },
        },
        slots: { shield: { alpha: [[0, 0], [0.15, 1]], flash: [[0.24, 0], [0.25, 0.8], [0.5, 0]] }, word: { alpha: [[0.6, 0], [0.85, 1]] } },
      },
      idle: { duration: 4, bones: { rays: { rotation: [[0, 0], [4, 30, 'linear']] }, shield: { y: [[0, 0], [2, -6], [4, 0]] } } },
    },
  };
}

export default function* () {
  yield skeleton('UI/WinLose/Win', () => verdict({ english: 'Victory', chinese: '胜利', won: true }));
  yield skeleton('UI/WinLose/Lose', () => verdict({ english: 'Defeat', chinese: '战败', won: false }));
}
