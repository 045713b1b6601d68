// The officers' lodge: a war room whose banners and map show round the panels of
// src/client/screens/hub/OfficerSceneLayout.cpp, which cover most of its middle.

import { factions } from '../../interface/widgets.art.mjs';
import { backdrop } from '../../pipeline/assets.mjs';
import {
  banner, candelabrum, cobbles, each, fill, glow, gradient, line, masonry, palette, place, rect, roundRect, roundShield, solid, torch, tube, vignette,
  weaponRack,
} from '../../scenery/index.mjs';

const { gold } = palette;
const floorTop = 860;

/** A campaign map pinned to the wall, with its routes inked on. */
function wallMap(x, y) {
  const sheet = roundRect(x - 300, y - 190, 600, 380, 12);
  const coast = 'M-250,40Q-180,-60 -80,-40T80,-90Q180,-120 250,-30V160H-250Z';
  return solid(sheet, '#ecd8a8', { depth: 6 }) +
    place(x, y, fill(coast, '#b8c88c', 0.8) + line(coast, '#6a5a3c', 2.5) + line('M-200,120Q-120,20 -20,60T180,-40', '#a03a3c', 4, 0.8) +
      each([[-200, 120], [-20, 60], [180, -40]], ([px, py]) => fill(`M${px},${py}m-9,0a9,9 0 1 0 18,0a9,9 0 1 0 -18,0`, '#a03a3c'))) +
    each([[x - 286, y - 176], [x + 286, y - 176], [x - 286, y + 176], [x + 286, y + 176]], ([px, py]) => solid(`M${px - 7},${py}a7,7 0 1 0 14,0a7,7 0 1 0 -14,0`, gold, { depth: 2 }));
}

function lodge() {
  const wall = masonry([0, 0, 1920, floorTop], '#8a7a98', [120, 56]) + gradient(rect(0, 0, 1920, 420), [['#1d1430', 0.7], ['#1d1430', 0]]) +
    tube(`M0,${floorTop - 10}H1920`, '#6a4a3c', 20);
  const floor = cobbles([0, floorTop, 1920, 1080 - floorTop], '#7c6c84', [120, 44]) +
    gradient(rect(0, floorTop, 1920, 100), [['#1d1430', 0.6], ['#1d1430', 0]]) +
    fill('M700,1080L780,880H1140L1220,1080Z', '#8a2c40') + line('M716,1080L792,892H1128L1204,1080', gold, 5);
  const colours = Object.values(factions).map(([colour]) => colour);
  const flags = each([100, 300, 500, 1420, 1620, 1820], (x, i) => banner(x, 130, 2.2, { colour: colours[i % colours.length], length: 210 }));
  const table = solid(roundRect(560, 930, 800, 60, 10), '#7a4a34', { depth: 6 }) + tube('M620,990V1080M1300,990V1080', '#5a3428', 24) +
    candelabrum(700, 936, 1.3) + candelabrum(1220, 936, 1.3) + glow(960, 940, 380, '#ffc070', 0.3, 120);
  const lights = each([60, 1860], (x) => glow(x, 520, 320, '#ffb050', 0.45) + torch(x, 600, 2.4));
  return wall + wallMap(960, 470) + flags + each([400, 1520], (x) => roundShield(x, 700, 62, '#b0344a')) + lights + floor +
    weaponRack(140, 1000, 1.8) + weaponRack(1780, 1000, 1.8, { flip: true }) + table + vignette('#1c1040', 0.6);
}

export default function* () {
  yield backdrop('UI/Officer/Bg', { draw: lodge });
}
