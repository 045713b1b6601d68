// The small cream signs on buttons and beside numbers: `Symbol("Settings")` in a layout.

import { ellipse, gradient, inked, line, palette, place, star } from '../kit/index.mjs';
import { picture } from '../pipeline/assets.mjs';
import { abyss, emblem, golden } from './ornaments.mjs';

const { ink, paper, slate, white } = palette;

const fromLibrary = {
  Settings: 'cog', Lock: 'padlock', Unlock: 'padlock-open', Manual: 'open-book', Codex: 'spell-book', Tasks: 'scroll-unfurled',
  Undo: 'anticlockwise-rotation', Refresh: 'cycle', Time: 'hourglass', Search: 'magnifying-glass', Delete: 'trash-can',
  Cloud: 'cloud-upload', Exit: 'exit-door', Home: 'house', Skull: 'death-skull', Crown: 'crown', Trophy: 'trophy-cup',
  Health: 'hearts', Shield: 'shield', Attack: 'broadsword', Power: 'crystal-ball', Armour: 'breastplate',
  Resistance: 'magic-shield', Move: 'footprint', Range: 'bullseye', Battle: 'crossed-swords', Energy: 'power-lightning',
  Forge: 'anvil', Rune: 'rune-stone', Bag: 'backpack', Person: 'person', Party: 'three-friends', Map: 'treasure-map',
  Sound: 'speaker', Music: 'musical-notes', Language: 'world', Eye: 'eyeball', Dice: 'dice-six-faces-five', Camp: 'campfire',
  Coins: 'two-coins', Upgrade: 'upgrade', Sparkles: 'sparkles', Edit: 'quill-ink', Chest: 'locked-chest', Item: 'barrel',
};

const stroke = (d) => line(d, ink, 14) + line(d, paper, 8);
const dot = (x, y) => inked(ellipse(x, y, 6.2), paper, 3);
const chevron = (degrees) => place(32, 32, stroke('M-8,-18L10,0L-8,18'), { rotate: degrees });
const arrow = (colour, degrees) => place(32, 32, inked('M0,-15L14,0H6V14H-6V0H-14Z', colour, 2), { rotate: degrees });
const fivePoints = star(32, 34, 29, 14, 5);

const drawn = {
  Close: () => stroke('M16,16L48,48M48,16L16,48'),
  Check: () => stroke('M12,34L26,48L52,17'),
  Plus: () => stroke('M32,12V52M12,32H52'),
  Minus: () => stroke('M12,32H52'),
  Right: () => chevron(0),
  Down: () => chevron(90),
  Left: () => chevron(180),
  Up: () => chevron(270),
  Back: () => stroke('M28,14L10,32L28,50M12,32H54'),
  Forward: () => stroke('M36,14L54,32L36,50M52,32H10'),
  Skip: () => stroke('M12,16L28,32L12,48M35,16L51,32L35,48'),
  Swap: () => stroke('M12,21H51L41,10M52,43H13L23,54'),
  Play: () => inked('M18,10L54,32L18,54Z', paper, 4),
  Help: () => stroke('M20,20C20,5 45,5 45,20C45,29 32,28 32,37') + dot(32, 54),
  Info: () => stroke('M32,29V54') + dot(32, 12),
  Alert: () => stroke('M32,10V35') + dot(32, 52),
  Star: () => gradient(fivePoints, golden) + line(fivePoints, ink, 3.5),
  StarEmpty: () => inked(fivePoints, abyss, 3.5, slate),
  Better: () => inked(ellipse(32, 32, 26), '#2f9a58', 5) + arrow(white, 0),
  Worse: () => inked(star(32, 32, 30, 23), '#a03cc0', 4) + arrow(white, 180),
};

export default function* () {
  const sign = (name, draw) => picture(`Symbol/${name}`, { size: [64, 64], density: 2, draw });
  for (const [name, source] of Object.entries(fromLibrary)) yield sign(name, () => emblem(source, 32, 32, 58, { outline: 4.5 }));
  for (const [name, draw] of Object.entries(drawn)) yield sign(name, draw);
}
