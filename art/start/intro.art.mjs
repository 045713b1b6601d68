// The opening film. Its cuts fall on the beats of Music/Intro, and AvPlayerLayout.cpp times the narration to them.

import { backdrop, skeleton } from '../pipeline/assets.mjs';
import {
  crystals, fill, glow, gradient, house, menhir, mushroom, oak, obelisk, place, rect, star, tent, vent, windmill,
} from '../scenery/index.mjs';
import { abyssLight, brinkFar, brinkNear, card, company, rift, sakia, standardAt, standardOf, still, valleyFar } from './scenes.mjs';

const [quake, muster, deal, strike, end] = [4.4, 8.6, 13, 17.1, 21];

/** One layer, at a point of the 1920×1080 picture of its `parent` scene, with the keys of its bone and its slot. */
const layer = (name, parent, [x, y], art, bone = {}, slot = {}, additive = false) =>
  ({ name, parent, x: x - 960, y: y - 540, art, bone, slot, additive });
const middle = [960, 540];
const between = (from, to) => ({ alpha: [[0, from ? 0 : 1], [from, 1, 'step'], [to, 0, 'step']] });
const popAt = (time) => ({ scale: [[time, 0], [time + 0.35, 1, 'back']] });
const shudder = (from, to, reach) =>
  Array.from({ length: Math.round((to - from) / 0.06) }, (_, i) => [from + i * 0.06, i && (i % 2 ? reach : -reach)]).concat([[to, 0]]);

/** Keys that hop through `stops`, each [time, x, y] from the layer's own place. */
const hops = (stops, height) => ({
  x: stops.map(([time, x]) => [time, x, 'linear']),
  y: stops.flatMap(([time, , y], i) => (i ? [[(time + stops[i - 1][0]) / 2, Math.min(y, stops[i - 1][2]) - height, 'out'], [time, y, 'in']] :
    [[time, y]])),
});

/** In the order of the company. */
const homelands = [
  [[1660, 800], () => obelisk(0, 0, 1.25) + crystals(-84, 6, 0.9, { colour: '#b090f0' }) + menhir(78, 4, 0.9)],
  [[250, 830], () => oak(0, 0, 1.25) + mushroom(-84, 10, 1.1) + mushroom(70, 12, 0.8)],
  [[1500, 960], () => tent(0, 0, 1.2, { colour: '#6a3050' })],
  [[1310, 790], () => windmill(0, 0, 0.95) + vent(-78, 8, 0.7)],
  [[660, 880], () => house(0, 0, 1.1, { roof: '#3f6cc0' })],
];

function valley() {
  const dusk = { ...between(0, muster), color: [[quake - 0.2, '#ffffff'], [quake + 0.9, '#54449a']] };
  const homes = homelands.flatMap(([[x, y], draw], i) => [
    layer(`home${i}`, 'valley', [x, y], draw, {}, dusk),
    layer(`flag${i}`, 'valley', [x + 135, y + 14], () => place(0, 0, standardOf(company[i]), { scale: 0.7 }),
      { ...popAt(0.9 + i * 0.45), rotation: [[quake + 0.4, 0], [quake + 1, i % 2 ? 24 : -20, 'back']] }, dusk),
  ]);
  const opening = [[quake, 0], [quake + 1.3, 1, 'out']];
  return [
    layer('meadow', 'valley', middle, { picture: 'Login/Intro/Valley' }, {}, dusk),
    ...homes,
    layer('rift', 'valley', [960, 880], { box: [-900, -240, 1800, 480], draw: rift }, { scaleX: opening, scaleY: opening },
      between(quake, muster)),
    layer('beam', 'valley', [960, 900],
      { box: [-50, -100, 100, 100], draw: () => gradient('M-26,0L-50,-100H50L26,0Z', [[abyssLight, 0], [abyssLight, 0.6]]) },
      { scaleX: [[quake + 0.6, 0], [quake + 1.6, 11, 'out']], scaleY: [[0, 9.5]] }, between(quake, muster), true),
    layer('shadow', 'valley', [960, 920], { box: [-520, -800, 1000, 840], draw: () => sakia('Shadow', 2.4) },
      { scale: [[quake + 1.3, 0.15], [quake + 2.8, 1, 'out'], [muster, 1.08]] },
      { alpha: [[quake + 1.3, 0], [quake + 2, 1], [muster, 0, 'step']], color: [[quake + 2.4, '#30205a'], [quake + 2.8, '#ffffff']] }),
  ];
}

/** The cards make stepping stones, over which the knight reaches the dragon. */
const steps = [['EN', 790, 830], ['ES', 940, 750], ['ATK', 1090, 690]];
const stepTime = (i) => strike - 1.9 + i * 0.42;

function hero({ name, design, x, y, scale }, i) {
  const arrival = muster + 1.5 + (company.length - 1 - i) * 0.42;
  const stops = [-3, -2, -1, 0].map((n) => [arrival + n * 0.3, n * 270, 0]);
  const bone = hops(stops, 60);
  if (name === 'Asimov') {
    const charge = hops([[stepTime(-1), 0, 0], ...steps.map(([, cx, cy], n) => [stepTime(n), cx - x, cy - 92 - y]),
      [strike, 1240 - x, 640 - y]], 90);
    bone.x.push(...charge.x);
    bone.y.push(...charge.y);
    bone.rotation = [[stepTime(2), 0], [strike - 0.3, -22], [strike, 26, 'in']];
  }
  bone.scaleY = Array.from({ length: 11 }, (_, n) => [arrival + n * 0.8, n % 2 ? 0.975 : 1]);
  return layer(name, 'brink', [x, y], { box: [-190, -340, 400, 370], draw: () => place(0, 0, still(design), { scale }) }, bone,
    between(muster, end));
}

function brink() {
  const shown = between(muster, end);
  const cards = steps.map(([type, x, y], i) => {
    const [from, to] = [deal + 0.2 + i * 0.45, deal + 0.75 + i * 0.45];
    const flight = (start) => [[from, start], [to, 0, 'out']];
    return layer(`card${i}`, 'brink', [x, y], () => glow(0, 0, 170, '#ffe0a0', 0.7) + place(0, 0, card(type), { scale: 1.35 }),
      { x: flight(-300), y: [...flight(-900), [stepTime(i), 0], [stepTime(i) + 0.1, 22], [stepTime(i) + 0.4, 0]], rotation: flight(-400) },
      { ...between(from, end), flash: [[stepTime(i) - 0.01, 0], [stepTime(i), 0.9], [stepTime(i) + 0.4, 0]] });
  });
  return [
    layer('far', 'brink', middle, { picture: 'Login/Intro/BrinkFar' }, {}, shown),
    layer('dragon', 'brink', [1560, 1090], { box: [-520, -820, 1020, 860], draw: () => sakia('Dragon', 2.45) },
      { y: [[deal - 2, 820], [deal - 0.3, 0, 'out'], [deal + 1.4, 22], [strike - 1, 0]], rotation: [[strike - 1, 0], [strike, -5]] }, shown),
    layer('near', 'brink', middle, { picture: 'Login/Intro/BrinkNear' }, {}, shown),
    ...company.map((member, i) => layer(`standard${i}`, 'brink', standardAt(i), { box: [-70, -330, 160, 350], draw: () => standardOf(member) },
      popAt(muster + 0.3 + i * 0.18), shown)),
    ...cards,
    ...company.map(hero),
  ];
}

function finale() {
  const blank = (colour) => ({ box: [-8, -8, 16, 16], draw: () => fill(rect(-8, -8, 16, 16), colour) });
  const everywhere = { scale: [[0, 200]] };
  const rays = () => glow(0, 0, 250, '#ffd890', 0.7) + fill(star(0, 0, 250, 30, 14), '#ffe0a0', 0.1);
  return [
    layer('night', null, middle, { picture: 'Theme/Night' }, {}, { alpha: [[0, 0], [strike, 1, 'step']] }),
    layer('rays', null, middle, { box: [-256, -256, 512, 512], draw: rays }, { scale: [[0, 4]], rotation: [[strike, 0], [end, 24, 'linear']] },
      { alpha: [[0, 0], [strike, 1, 'step']] }),
    layer('title', null, middle, { picture: 'Login/Title' }, { scale: [[strike, 1.9], [strike + 0.3, 1.3, 'out'], [end, 1.38, 'linear']] },
      { alpha: [[0, 0], [strike, 1, 'step']] }),
    layer('flash', null, middle, blank('#fff4d0'), everywhere,
      { alpha: [muster, strike].flatMap((time) => [[time - 0.15, 0], [time, 1, 'in'], [time + 0.5, 0, 'out']]) }),
    layer('dawn', null, middle, blank('#22162b'), everywhere, { alpha: [[0, 1], [0.9, 0]] }),
  ];
}

function film() {
  const layers = [...valley(), ...brink(), ...finale()];
  const byName = (value) => Object.fromEntries(layers.map((each) => [each.name, value(each)]));
  const cameras = {
    valley: { scale: [[0, 1.16], [quake, 1.04, 'out'], [muster, 1.1]], x: shudder(quake, quake + 1.5, 12) },
    brink: { scale: [[muster, 1.2], [deal, 1.02]], x: [[muster, 190], [deal, 0]], y: [[muster, -100], [deal, 0]] },
  };
  const events = [
    [0, 'music_Intro'], [quake, 'sound_earth'], [quake + 2.5, 'sound_roar'], [deal - 0.6, 'sound_growl'], [strike - 0.1, 'sound_hit_slash'],
    ...steps.flatMap((_, i) => [[deal + 0.2 + i * 0.45, 'sound_whoosh'], [stepTime(i), 'sound_jump']]),
  ];
  return {
    density: 1,
    reach: 420,
    parts: byName(({ art }) => art),
    bones: [...Object.keys(cameras).map((name) => ({ name })), ...layers.map(({ name, parent, x, y }) => ({ name, parent, x, y }))],
    slots: layers.map(({ name, additive }) => ({ name, additive })),
    animations: {
      default: { duration: end, bones: { ...cameras, ...byName(({ bone }) => bone) }, slots: byName(({ slot }) => slot), events },
    },
  };
}

export default function* () {
  yield backdrop('Login/Intro/Valley', { draw: valleyFar });
  yield backdrop('Login/Intro/BrinkFar', { draw: brinkFar });
  yield backdrop('Login/Intro/BrinkNear', { draw: brinkNear });
  yield skeleton('Login/Intro', film);
}
