// The home base. Its paths lead to the sites of src/client/screens/hub/MainSceneLayout.cpp.

import { backdrop, picture } from '../../pipeline/assets.mjs';
import {
  band, birds, blob, bush, cart, clip, cloud, cobbles, each, ellipse, every, farCastle, fill, flower, fountain, frond, glow, haystack, haze, hills, house,
  line, masonry, oak, pine, rect, ridge, rock, scatter, seeded, solid, span, stall, stars, streetLamp, sun, sunbeam, treeline, tuft, vignette, windmill,
} from '../../scenery/index.mjs';
import { buildings } from './buildings.mjs';

const wide = [span.left, -180, span.width, 1440];
const horizon = 400;

function sky(colours, sunY, cloudColour, [far, near]) {
  return band(-180, horizon, colours) + sun(330, sunY, 40) +
    each([[200, 150, 190], [700, 190, 150], [1260, 150, 170], [1720, 200, 210], [1000, -40, 260], [-160, 20, 200], [2080, 40, 200]], (at) => cloud(...at, cloudColour)) +
    ridge(330, 190, far, { step: 480 }) + haze(200, 345, colours.at(-1), 0.75) + ridge(365, 120, near, { step: 380 }) + farCastle(1730, 290, 1.1) + birds(640, 120) +
    hills(380, 44, '#7c98a0', { step: 560 }) + treeline(392, 56, '#4f8078');
}

function townWall() {
  const top = horizon - 22;
  const stone = '#b0a4b0';
  const battlements = every(span.left, span.right, 44, (x) => rect(x, top - 14, 26, 16));
  return solid(battlements + rect(span.left, top, span.width, 62), stone, { depth: 0, inside: masonry([span.left, top - 14, span.width, 78], stone, [44, 16]) }) +
    haze(top - 14, top + 62, '#3a1f5c', 0.3);
}

function streets() {
  const lanes = 'M960,520V1300M960,720Q700,700 530,540M960,720Q1230,700 1410,520M960,760Q600,720 230,716L-340,760M960,760Q1400,740 1690,680L2260,720' +
    'M960,800Q820,960 520,936M960,800Q1100,960 1380,936';
  const square = ellipse(960, 730, 310, 135);
  return line(lanes, '#5a7a40', 84, 0.6) + line(lanes, '#c9a468', 72) + line(lanes, '#dcbb7e', 36, 0.7) +
    fill(ellipse(960, 736, 322, 143), '#6a5a68') + clip(square, cobbles([640, 590, 640, 280], '#cdbba4', [38, 22])) + line(square, '#e8dcc0', 8) +
    line(ellipse(960, 745, 170, 66), '#a8866a', 9, 0.7);
}

function land() {
  const random = seeded(21);
  const field = [span.left, horizon + 60, span.width, 800];
  const autumn = { colour: '#e08a36' };
  return band(horizon + 30, 1260, ['#93b456', '#7ca450', '#4d7a48']) + townWall() +
    scatter(110, field, random, (x, y) => fill(blob(x, y + 20, random.between(50, 140), random.between(14, 34)), random.pick(['#a8c462', '#5c8c4c']), 0.35)) +
    scatter(520, field, random, (x, y) => tuft(x, y, random.between(0.7, 1.3), random.pick(['#5c8c48', '#b2ca6a']))) +
    scatter(130, field, random, (x, y) => flower(x, y, 1.1, random.pick(['#fffaf0', '#ffe27a', '#f7c0d8']))) + streets() +
    windmill(130, 455, 1) + house(-110, 480, 0.8, { roof: '#4a68b8' }) + house(1860, 462, 0.6) + house(2050, 500, 0.85, { roof: '#3f8478' }) +
    each([[262, 462, 0.9], [770, 450, 0.7], [1160, 450, 0.72], [1650, 456, 0.85], [1730, 446, 0.7], [20, 500, 1], [-250, 560, 1.3], [2190, 600, 1.3]], (at) => pine(...at)) +
    each([[720, 470], [1200, 476], [300, 500]], ([x, y]) => bush(x, y, 0.7)) +
    streetLamp(720, 720, 0.9) + stall(1200, 716, 0.95) + fountain(960, 772, 1.15) + streetLamp(830, 900, 1.05) + streetLamp(1090, 900, 1.05) +
    haystack(1720, 850, 0.9) + cart(230, 880, 0.95) + rock(330, 1010, 0.7, { cap: '#86b04e' }) + bush(1640, 1040, 1.1) + bush(680, 1075, 1) + bush(1250, 1080, 1) +
    oak(1900, 1010, 1.15, autumn) + oak(20, 1050, 1.1, autumn) + pine(1760, 1130, 1.2) + pine(190, 1170, 1.1) +
    each([[-170, 950], [2110, 930], [-260, 1200], [2180, 1200], [-60, 1280], [1990, 1290]], ([x, y]) => pine(x, y, 1.5)) +
    each([[420, 1270, 20], [1500, 1270, -30]], (at) => frond(...at, 0.9, '#1c4040'));
}

/** A warm outline round whatever is opaque in the drawing, and a little of that light inside it. */
const highlighted = (markup) => '<filter id="halo" x="-20%" y="-20%" width="140%" height="140%">' +
  '<feComponentTransfer in="SourceAlpha" result="body"><feFuncA type="linear" slope="20" intercept="-18"/></feComponentTransfer>' +
  '<feGaussianBlur stdDeviation="7"/><feComponentTransfer><feFuncA type="linear" slope="3"/></feComponentTransfer>' +
  '<feComposite in2="body" operator="arithmetic" k1="-0.86" k2="1" result="shape"/>' +
  `<feFlood flood-color="#ffeeb0"/><feComposite in2="shape" operator="in"/></filter><g filter="url(#halo)">${markup}</g>`;

export default function* () {
  const layer = (name, draw, density = 1) => backdrop(`UI/Home/${name}`, { box: wide, density, draw });
  yield layer('SkyBefore', () => sky(['#3a3480', ['#8470b8', 1, 0.45], ['#f0a098', 1, 0.72], '#ffd8a0'], 215, '#ffc8c0', ['#a888b8', '#7c74a8']) + stars(-180, 60, 70));
  yield layer('SkyAfter', () => sky(['#3f88d8', ['#84c4f0', 1, 0.55], '#fff0c8'], 130, '#ffffff', ['#a8b8dc', '#84a0c0']));
  yield layer('Land', land);
  yield layer('LightBefore', () => glow(760, 560, 800, '#ffc890', 0.18, 400) + vignette('#1c1040', 0.62), 0.25);
  yield layer('LightAfter', () => glow(800, 520, 900, '#fff4c0', 0.25, 460) + vignette('#1c3050', 0.34) + sunbeam(330, 120, 140, 900) + sunbeam(560, 60, 80, 900), 0.5);

  const box = [-270, -490, 540, 550];
  for (const [name, draw] of Object.entries(buildings)) {
    yield picture(`UI/Home/${name}`, { box, density: 1.5, draw });
    yield picture(`UI/Home/${name}Light`, { box, draw: () => highlighted(draw()) });
  }
}
