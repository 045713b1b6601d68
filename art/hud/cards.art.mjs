// The battle cards, wherever they are shown. The game writes a card's name on its foot.

import { blur, clip, fill, glow, line, palette, roundRect, shade, star, tint } from '../kit/index.mjs';
import { halo, plated, stud } from '../interface/ornaments.mjs';
import { picture } from '../pipeline/assets.mjs';
import { cardEmblem, cardTypes } from './emblems.mjs';

const { ink, paper, sun, white } = palette;
const outline = roundRect(2, 2, 94, 128, 9);

export function card(type, foot) {
  const { colour } = cardTypes[type];
  const bottom = foot ? 97 : 116;
  const middle = bottom / 2 + 5;
  const field = `M8,${bottom}V17Q8,8 17,8H81Q90,8 90,17V${bottom}Q49,${bottom + 8} 8,${bottom}Z`;
  return plated(outline, [paper, '#dcc08c'], 4) + plated(field, [colour, shade(colour, 0.55)], 2) +
    clip(field, fill(star(49, middle, 110, 16, 10, 17), tint(colour), 0.3) + glow(49, middle, 46, tint(colour, 0.7))) +
    line(field, ink, 2) + line('M14,29V18Q14,14 18,14H29M84,29V18Q84,14 80,14H69', sun, 2, 0.9) + cardEmblem(type, 49, middle, 0.96);
}

const greyed = (markup) =>
  `<filter id="grey"><feColorMatrix type="saturate" values="0.15"/></filter><g filter="url(#grey)">${markup}</g>` +
  fill(outline, palette.night, 0.5);

const patternMark = () =>
  halo(outline, '#7df0e4', 18) + line(outline, ink, 9) + line(outline, '#7df0e4', 5) + line(outline, white, 1.5) +
  stud(49, 1, 12);

export default function* () {
  const cardSized = (key, draw) => picture(key, { size: [98, 132], density: 2, draw });
  for (const type of Object.keys(cardTypes)) {
    yield cardSized(`UI/CardType/${type}`, () => card(type, true));
    yield cardSized(`UI/TeamInfo/CommandCard/${type}1`, () => card(type, false));
    yield cardSized(`UI/TeamInfo/CommandCard/${type}0`, () => greyed(card(type, false)));
    yield picture(`UI/CardType/${type}Icon`, { size: [64, 64], density: 2, draw: () => cardEmblem(type, 32, 32, 0.72) });
  }
  const around = (key, draw) => picture(key, { box: [-24, -24, 146, 180], density: 2, draw });
  yield around('Hud/CardGlow', () => blur(line(outline, '#ffeaa0', 20), 6));
  yield around('Hud/CardPattern', patternMark);
}
