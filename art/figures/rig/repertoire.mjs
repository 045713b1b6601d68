// The animations that every unit has, with the events that drive a battle's playback.
//
// Each blow has "attackAt" (the target flinches) and exactly one "bloodAt" (the numbers appear). Blows and "passive" have
// "preattackAt" and "FSAt", which release the effects on the grid and over the screen.

import { aura, flight, pop, sweep } from './effects.mjs';
import { animate } from './timeline.mjs';

const rest = {};
const squash = (amount) => ({ scaleX: 1 + amount, scaleY: 1 - amount });

/** The pose with more offsets on top of its own. */
function plus(pose, more) {
  const merged = Object.entries(more).map(([role, offset]) => [
    role,
    offset.constructor === Object ? { ...pose[role], ...offset } : offset,
  ]);
  return { ...pose, ...Object.fromEntries(merged) };
}

const blowEvents = (hit, sound) =>
  [[hit - 0.14, 'preattackAt'], [hit - 0.14, 'FSAt'], [hit, 'attackAt'], [hit, `sound_${sound}`], [hit + 0.03, 'bloodAt']];

/** What flies or flashes when the blow is let go at `time`, and when it lands. */
function delivery({ moves, target, muzzle }, time, size) {
  if (!muzzle) return { hit: time, effects: [sweep(time, moves.arcAt, moves.arcTurn), pop(time, target, { size })] };
  const hit = time + (moves.lob ? 0.28 : 0.14);
  const shot = flight(time - 0.02, hit, muzzle, target, { lob: moves.lob, size });
  return { hit, effects: [pop(time, muzzle, { name: 'flash' }), shot, pop(hit, target, { size })] };
}

function idle({ moves }, { duration = 1.6, depth = 1, face = 'calm', pose = rest } = {}) {
  const breath = (channel, amplitude, phase = 0) => [channel, amplitude * depth, duration, phase];
  const blink = face === 'calm' ? [[duration * 0.7, { face: 'blink' }], [duration * 0.7 + 0.1, rest]] : [];
  return {
    duration,
    keys: [[0, { ...pose, face }], ...blink],
    waves: {
      figure: [breath('scaleY', 0.02), breath('scaleX', -0.01)],
      head: [breath('rotation', 1.4, -0.15), breath('y', 1, 0.35)],
      ...Object.fromEntries(Object.entries(moves.breathing).map(([role, turn]) => [role, [breath('rotation', turn, -0.1)]])),
    },
  };
}

function attack(actor) {
  const { moves, sounds } = actor;
  const release = 0.28;
  const { hit, effects } = delivery(actor, release, 0.8);
  return {
    duration: hit + 0.55,
    keys: [
      [0, rest],
      [0.16, moves.windUp, 'out'],
      [0.2, moves.windUp],
      [release, moves.strike, 'in'],
      [release + 0.06, moves.strike],
      [release + 0.2, moves.follow ?? moves.strike, 'out'],
      [hit + 0.48, rest],
    ],
    effects,
    events: [[0.18, `sound_${sounds.swing}`], ...blowEvents(hit, sounds.hit)],
  };
}

/** Power is gathered first, and the blow comes out of a leap. */
function mightyBlow(actor, sound = actor.sounds.skill) {
  const { moves, sounds } = actor;
  const release = 0.72;
  const { hit, effects } = delivery(actor, release, 1.5);
  const leap = plus(moves.windUp, { figure: { y: -(moves.leap ?? 30), ...squash(-0.06) } });
  return {
    duration: hit + 0.6,
    keys: [
      [0, rest],
      [0.18, moves.gather, 'out'],
      [0.4, plus(moves.gather, { figure: squash(0.1) })],
      [0.6, leap, 'out'],
      [release, plus(moves.strike, { figure: squash(0.06) }), 'in'],
      [release + 0.08, moves.strike],
      [release + 0.24, moves.follow ?? moves.strike, 'out'],
      [hit + 0.55, rest],
    ],
    effects: [...aura(0.02, 0.7), ...effects],
    figure: { flash: [[0.2, 0], [0.4, 0.4], [0.55, 0]] },
    events: [[0.04, 'sound_charge'], [0.62, `sound_${sounds.swing}`], ...blowEvents(hit, sound)],
  };
}

/** A spell with no single target: the figure draws in, then throws the power outwards. */
function invocation({ moves, sounds, heart }, sound = sounds.skill) {
  const raised = plus(moves.exult, { figure: { y: -(moves.leap ?? 30) * 0.6, ...squash(-0.06) } });
  return {
    duration: 1.15,
    keys: [
      [0, rest],
      [0.2, moves.gather, 'out'],
      [0.38, plus(moves.gather, { figure: squash(0.1) })],
      [0.54, raised, 'back'],
      [0.78, raised],
      [0.94, { figure: squash(0.05) }, 'in'],
      [1.12, rest],
    ],
    effects: [...aura(0.1, 1.05), pop(0.54, heart, { size: 1.6 })],
    events: [[0.04, 'sound_cast'], ...blowEvents(0.54, sound)],
  };
}

/** A leap and a landing that shakes the ground. */
function stomp({ moves, sounds }, sound = sounds.skill) {
  const landed = plus(moves.gather, { figure: squash(0.14) });
  return {
    duration: 1.3,
    keys: [
      [0, rest],
      [0.22, landed, 'out'],
      [0.52, plus(moves.exult, { figure: { y: -70, ...squash(-0.08) } }), 'out'],
      [0.66, landed, 'in'],
      [0.85, landed],
      [1.25, rest],
    ],
    effects: [...aura(0.62, 1.25), pop(0.66, [0, -10], { size: 1.5 })],
    events: [[0.26, 'sound_jump'], [0.66, 'sound_step_heavy'], ...blowEvents(0.66, sound)],
  };
}

/** The new shape takes over the running animation at "figure_shift", hidden by the flash. */
function shapeShift(actor) {
  const spell = invocation(actor, 'transform');
  return {
    ...spell,
    figure: { flash: [[0.2, 0], [0.42, 1], [0.54, 1], [0.8, 0]] },
    events: [...spell.events, [0.46, 'figure_shift']],
  };
}

const passive = ({ moves }) => ({
  duration: 0.7,
  keys: [[0, rest], [0.1, { figure: squash(0.07) }], [0.28, plus(moves.exult, { figure: { y: -8 } }), 'out'], [0.42, moves.exult], [0.68, rest]],
  effects: aura(0.04, 0.68),
  events: [[0.1, 'sound_sparkle'], [0.2, 'preattackAt'], [0.2, 'FSAt']],
});

const flinch = ({ moves, heft }) =>
  plus(moves.flinch, {
    ground: { x: -14 },
    figure: { rotation: -10 / heft, ...squash(0.05) },
    head: { rotation: -9 },
    trail: { rotation: -16 },
    face: 'hurt',
  });

const hurt = (actor) => ({
  duration: 0.45,
  keys: [[0, { face: 'hurt' }], [0.06, flinch(actor), 'out'], [0.18, flinch(actor)], [0.42, rest]],
  figure: { flash: [[0, 0.9], [0.18, 0]] },
  events: [[0.02, `sound_${actor.sounds.hurt}`]],
});

function die(actor) {
  const fallen = { ...actor.moves.fallen, face: 'blink' };
  const bounce = plus(fallen, { figure: { y: (fallen.figure.y ?? 0) - 7 } });
  return {
    duration: 1.2,
    keys: [
      [0, { face: 'hurt' }],
      [0.1, flinch(actor), 'out'],
      [0.26, plus(flinch(actor), { figure: { y: -14 } }), 'out'],
      [0.52, fallen, 'in'],
      [0.62, bounce, 'out'],
      [0.72, fallen, 'in'],
    ],
    waves: { wing: [], hover: [], trail: [], sway: [] },
    figure: { flash: [[0, 0.9], [0.2, 0]], color: [[0.3, '#ffffff'], [0.8, '#a898c8']], alpha: [[0.85, 1], [1.2, 0]] },
    outline: [[0.72, 1], [0.9, 0]],
    events: [[0.05, `sound_${actor.sounds.die}`]],
  };
}

/** The figure is put on its new cell at "suibian", while it cannot be seen. */
function directMove({ moves }) {
  const dash = (x) => plus(moves.strike, { ground: { x }, figure: { rotation: 10, ...squash(0.14) }, trail: { rotation: 35 } });
  return {
    duration: 0.6,
    keys: [[0, rest], [0.12, moves.windUp, 'out'], [0.24, dash(70), 'in'], [0.28, dash(-70), 'step'], [0.4, dash(6), 'out'], [0.6, rest]],
    figure: { alpha: [[0.16, 1], [0.24, 0], [0.28, 0], [0.36, 1]] },
    events: [[0.1, 'sound_dash'], [0.26, 'suibian']],
  };
}

const enraged = (duration) => ({ color: [[0, '#ffd2c4'], [duration / 2, '#ff9f94'], [duration, '#ffd2c4']] });

function anger({ moves }) {
  const roar = (x) => plus(moves.exult, { ground: { x }, figure: { scaleX: 1.07, scaleY: 1.1 } });
  const tremble = [0.58, 0.66, 0.74, 0.82, 0.9, 0.98].map((time, i) => [time, roar(i % 2 ? 4 : -4)]);
  return {
    duration: 1.4,
    keys: [[0, rest], [0.35, plus(moves.gather, { figure: squash(0.1) })], [0.5, roar(0), 'back'], ...tremble, [1.4, { face: 'fierce' }]],
    effects: aura(0.4, 1.3),
    figure: { color: [[0.2, '#ffffff'], [0.5, '#ff8a80'], [1.4, '#ffd2c4']] },
    events: [[0.42, 'sound_roar']],
  };
}

const performances = { blow: mightyBlow, invocation, stomp, shapeShift };

/**
 * All of a figure's animations. The actor has:
 *   moves    its rig's poses (windUp, strike, follow, gather, exult, flinch, fallen) and what stirs as it breathes
 *   solve    turns such a pose into offsets by role
 *   target, muzzle, heart   where blows land, where missiles leave (if it shoots), where its power shows
 *   skill    its "skill", as one of `performances` or [performance, sound, style]; `named` adds more of those by name
 *   inStyle  gives what changes about the actor when it performs in a style other than its own
 */
export function repertoire(pieces, { solve = (pose) => pose, skill = 'blow', named = {}, boss = false, heft = 1, inStyle, ...rig }) {
  const actor = { heft, ...rig };
  const perform = (choice) => {
    const [performance, sound, style] = [choice].flat();
    return performances[performance](style ? { ...actor, ...inStyle(style) } : actor, sound);
  };
  const clips = {
    idle: idle(actor),
    attack: attack(actor),
    skill: perform(skill),
    passive: passive(actor),
    hurt: hurt(actor),
    die: die(actor),
    directMove: directMove(actor),
    ...(boss && {
      Anger: anger(actor),
      AngerIdle: { ...idle(actor, { duration: 0.9, depth: 1.6, face: 'fierce' }), figure: enraged(0.9) },
    }),
    ...Object.fromEntries(Object.entries(named).map(([name, choice]) => [name, perform(choice)])),
  };
  return Object.fromEntries(
    Object.entries(clips).map(([name, clip]) => [
      name,
      animate(pieces, { ...clip, keys: clip.keys.map(([time, pose, ease]) => [time, solve(pose), ease]) }),
    ]),
  );
}
