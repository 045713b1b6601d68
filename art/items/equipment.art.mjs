// The icon and the picture of every piece of equipment. The higher a piece stands among its kind, the more it shines.

import { readFileSync } from 'node:fs';
import { framed } from '../interface/ornaments.mjs';
import { cutOut, each, fill, glow, palette, place, star, tint } from '../kit/index.mjs';
import { picture } from '../pipeline/assets.mjs';
import * as armour from './armour.mjs';
import * as blades from './blades.mjs';
import * as flasks from './flasks.mjs';
import { sparkle } from './parts.mjs';
import * as staves from './staves.mjs';
import * as trinkets from './trinkets.mjs';

const drawings = { ...blades, ...staves, ...armour, ...flasks, ...trinkets };

const gradeColours = ['#8a8296', '#5f9a62', '#3a9aa0', '#4478d0', '#8a58cc', '#c8508c', '#e8922e'];

/** The grade of each level, for the kinds that have fewer than seven. */
const gradesOfKind = { Potion: [0, 1, 3, 4, 6], Trinket: [1, 3, 5] };

function readPieces() {
  const text = readFileSync(new URL('../../assets/Config/equipNew.csv', import.meta.url), 'utf8');
  const [header, ...rows] = text.trim().split('\n').map((row) => row.split('*'));
  return rows.map((cells) => {
    const [id, kind, level] = ['ID', 'eType', 'Lv'].map((column) => cells[header.indexOf(column)]);
    return { id, grade: gradesOfKind[kind]?.[level - 1] ?? level - 1 };
  });
}

const sparkles = [[-74, -70, 13], [80, 62, 11], [-88, -36, 7], [54, 88, 7]];

function showpiece(draw, grade) {
  const light = tint(gradeColours[grade], 0.55);
  return (grade >= 5 ? fill(star(0, 0, 108, 46, 12), light, 0.28) : '') + (grade >= 3 ? glow(0, 0, 108, light, 0.5) : '') +
    cutOut(draw, 8) + each(sparkles.slice(0, Math.max(0, grade - 2)), ([x, y, radius]) => sparkle(x, y, radius, palette.sun));
}

export default function* () {
  for (const { id, grade } of readPieces().filter((piece) => piece.id in drawings)) {
    const draw = () => showpiece(drawings[id], grade);
    yield picture(`Equip/Image/${id}`, { box: [-110, -110, 220, 220], density: 1.5, draw });
    yield picture(`Equip/Icon/${id}`, {
      size: [96, 96], density: 1.5, draw: () => framed(2, 2, 92, gradeColours[grade]) + place(48, 48, draw(), { scale: 0.41 }),
    });
  }
}
