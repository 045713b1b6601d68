// The two looks of the switches for music and sound.

import { disc, emblem } from '../interface/ornaments.mjs';
import { line, palette } from '../kit/index.mjs';
import { picture } from '../pipeline/assets.mjs';

const slash = 'M20,60L60,20';

export default function* () {
  const look = (name, draw) => picture(`UI/Setting/${name}`, { size: [80, 80], density: 2, draw });
  yield look('On', () => disc(40, 40, 36, '#3f9a58') + emblem('speaker', 40, 40, 44, { outline: 4 }));
  yield look('Off', () => disc(40, 40, 36, '#5c5478') + emblem('speaker', 40, 40, 44, { outline: 4 }) + line(slash, palette.ink, 12) + line(slash, '#f0493f', 6));
}
