// The terrace of the statues, behind the screen where they are raised: the shrine of the home base seen from its
// steps, between the colonnade's nearest pillars. The five statues' colours hang from its beams.

import { backdrop } from '../../pipeline/assets.mjs';
import {
  band, banner, birds, brazier, bush, chamfer, cloud, column, each, ellipse, fill, flower, frond, glow, gradient, haze, hills, line, masonry, palette,
  place, polygon, rect, ridge, scatter, seeded, shade, solid, sun, sunbeam, tint, treeline, vignette,
} from '../../scenery/index.mjs';
import { buildings } from './buildings.mjs';

const { gold } = palette;
const marble = '#e6dcd0';
const statueColours = ['#e2503f', '#3f93e8', '#9a62d8', '#62bd4e', '#f7b52c'];
const horizon = 560;

const sky = () => band(-180, horizon, ['#403c8c', ['#9a78b8', 1, 0.42], ['#f2a89c', 1, 0.74], '#ffdca4']) + sun(420, 330, 54) +
  each([[260, 170, 200], [820, 120, 160], [1380, 190, 220], [1780, 110, 170]], (at) => cloud(...at, '#ffd0c4')) + birds(1240, 260) +
  ridge(470, 200, '#a888b8', { step: 520 }) + haze(300, 520, '#ffdca4', 0.7) + ridge(520, 120, '#7c74a8', { step: 400 }) +
  hills(548, 46, '#7c98a0', { step: 540 }) + treeline(566, 52, '#4f8078');

/** The terrace: marble slabs in perspective, running from the steps of the shrine to the bottom of the screen. */
function terrace() {
  const random = seeded(7);
  const [far, near] = [horizon, 1260];
  const rows = [far, 584, 616, 660, 720, 800, 906, 1046, near];
  // Where a seam that meets the bottom at x crosses the row at y, all seams leading to the shrine.
  const across = (x, y) => 960 + ((x - 960) * (y - far + 60)) / (near - far + 60);
  const seams = Array.from({ length: 25 }, (_, i) => -1960 + i * 245);
  const slab = (row, column) => polygon([[across(seams[column], rows[row]), rows[row]], [across(seams[column + 1], rows[row]), rows[row]],
    [across(seams[column + 1], rows[row + 1]), rows[row + 1]], [across(seams[column], rows[row + 1]), rows[row + 1]]]);
  const slabs = each(rows.slice(0, -1), (_, row) => each(seams.slice(0, -1), (__, column) =>
    fill(slab(row, column), (row + column) % 2 ? tint(marble, 0.35) : shade(marble, 0.12), 0.55)));
  const lines = each(rows, (y) => line(`M-320,${y}H2240`, shade(marble, 0.4), 2)) +
    each(seams, (x) => line(`M${across(x, far)},${far}L${across(x, near)},${near}`, shade(marble, 0.4), 2));
  return band(far - 4, near, [tint(marble, 0.1), marble, shade(marble, 0.3)]) + slabs + lines + fill(rect(-320, far - 10, 2560, 14), shade(marble, 0.45)) +
    scatter(26, [-200, far + 30, 2320, 480], random, (x, y) => fill(ellipse(x, y, random.between(20, 60), random.between(4, 9)), shade(marble, 0.25), 0.3));
}

/** A side of the colonnade: its pillars, the beam they carry, and the banners hung from it. */
function colonnade(side) {
  const across = (x) => (side < 0 ? x : 1920 - x);
  const pillars = [[70, 1110, 2.9], [330, 900, 2.1], [520, 760, 1.55]];
  const beamY = 90;
  const [from, to] = [across(-320), across(600)];
  const beam = solid(`M${from},${beamY - 60}L${to},${beamY + 120}V${beamY + 170}L${from},${beamY + 40}Z`, marble, {
    inside: masonry([-320, beamY - 80, 2560, 300], tint(marble, 0.1), [80, 30]),
  }) + solid(`M${from},${beamY + 40}L${to},${beamY + 170}V${beamY + 190}L${from},${beamY + 64}Z`, shade(marble, 0.35)) +
    line(`M${from},${beamY + 30}L${to},${beamY + 158}`, gold, 4);
  const hung = each(pillars.slice(1), ([x, , scale], i) =>
    banner(across(x + (side < 0 ? 95 : -95) * scale * 0.6), beamY + 120 + i * 50, scale * 0.8, { colour: statueColours[(side < 0 ? i : 3 + i) % 5], length: 170 }));
  return each(pillars.slice().reverse(), ([x, y, scale]) => column(across(x), y, scale, { height: 470, colour: marble, trim: gold })) + beam + hung;
}

const flowers = (random) => scatter(30, [-100, 980, 2120, 110], random, (x, y) => flower(x, y, 1.4, random.pick(['#fffaf0', '#ffe27a', '#f7c0d8'])));

function terraceOfStatues() {
  const random = seeded(11);
  return sky() + terrace() + glow(960, 430, 520, '#fff0b8', 0.45, 190) +
    place(960, horizon + 30, buildings.Statue(), { scale: 1.25 }) + sunbeam(420, 330, 120, 900, '#fff0b8', 0.12) +
    brazier(640, 700, 1.5) + brazier(1280, 700, 1.5) + bush(170, 1010, 1.6, { berries: '#f7c0d8' }) + bush(1760, 1020, 1.6) + flowers(random) +
    colonnade(-1) + colonnade(1) + each([[-20, 1080, 24, 1.6], [1940, 1090, -40, 1.7]], (at) => frond(...at, '#1c4040')) +
    gradient(chamfer(-320, 1000, 2560, 300, 0), [[palette.ink, 0], [palette.ink, 0.35]]) + vignette('#1c1040', 0.55);
}

export default function* () {
  yield backdrop('UI/RaiseUI/Idol/Bg', { draw: terraceOfStatues });
}
