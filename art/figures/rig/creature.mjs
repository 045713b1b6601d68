// The rig for whatever does not stand like a person: beasts, flyers, machines and bosses.
//
// Its pieces are all drawn in place on the figure (feet on the origin, facing right) and move by their role: body, head,
// jaw, foreleg, hindleg, arm (the one that strikes), offArm, or any of the roles that stir in timeline.mjs.

import { contactShadow, palette, place } from '../../kit/index.mjs';
import { moodsOf } from '../parts/faces.mjs';
import { effectPieces } from './effects.mjs';
import { repertoire } from './repertoire.mjs';

const turn = (rotation) => ({ rotation });

const snarl = { jaw: turn(22), face: 'fierce' };
const crouched = {
  ground: { x: -16 },
  figure: { scaleX: 1.06, scaleY: 0.9 },
  head: turn(7),
  foreleg: turn(-12),
  hindleg: turn(-12),
  trail: turn(18),
  face: 'fierce',
};
const reared = {
  ...snarl,
  ground: { x: -10 },
  body: turn(-11),
  head: turn(-14),
  foreleg: turn(-26),
  hindleg: turn(11),
  slowWing: turn(16),
};

const styles = {
  pounce: {
    arc: 'claws',
    swing: 'growl',
    hit: 'hit_bite',
    windUp: crouched,
    strike: {
      ...snarl,
      ground: { x: 84 },
      figure: { y: -16, scaleX: 1.08 },
      body: turn(-7),
      foreleg: turn(-58),
      hindleg: turn(44),
      trail: turn(-24),
    },
    follow: { ground: { x: 92 }, body: turn(4), head: turn(9), foreleg: turn(-16), hindleg: turn(10), face: 'fierce' },
  },
  ram: {
    arc: 'thrust',
    arcTurn: 0,
    swing: 'dash',
    hit: 'hit_blunt',
    windUp: { ...crouched, ground: { x: -26 }, head: turn(16) },
    strike: {
      ground: { x: 92 },
      figure: { scaleX: 1.08 },
      body: turn(4),
      head: turn(20),
      foreleg: turn(30),
      hindleg: turn(40),
      trail: turn(-24),
      face: 'fierce',
    },
    follow: { ...snarl, ground: { x: 84 }, body: turn(-8), head: turn(-20), foreleg: turn(-30), hindleg: turn(8) },
  },
  swoop: {
    arc: 'claws',
    swing: 'flap',
    hit: 'hit_claw',
    windUp: { ground: { x: -22 }, figure: { y: -26 }, body: turn(-16), trail: turn(-14), face: 'fierce' },
    strike: { ...snarl, ground: { x: 104 }, figure: { y: 14 }, body: turn(24), foreleg: turn(-60), trail: turn(20) },
  },
  maul: {
    swing: 'swing_heavy',
    hit: 'hit_blunt',
    windUp: { ground: { x: -12 }, body: turn(-9), head: turn(-4), arm: turn(-125), offArm: turn(24), slowWing: turn(14), face: 'fierce' },
    strike: {
      ...snarl,
      ground: { x: 60 },
      body: turn(11),
      head: turn(4),
      arm: turn(-38),
      offArm: turn(-22),
      trail: turn(18),
      slowWing: turn(-14),
    },
  },
  spit: {
    shoots: true,
    swing: 'whoosh',
    hit: 'hit_magic',
    leap: 14,
    windUp: { ...reared, jaw: turn(0), figure: { scaleX: 0.95, scaleY: 1.06 }, arm: turn(-70), offArm: turn(24) },
    strike: {
      ...snarl,
      ground: { x: 16 },
      figure: { scaleX: 1.06, scaleY: 0.96 },
      body: turn(4),
      head: { x: 8 },
      arm: turn(-45),
      slowWing: turn(-14),
    },
  },
  fire: {
    shoots: true,
    swing: 'cannon',
    hit: 'explosion',
    leap: 4,
    windUp: { figure: { scaleX: 1.06, scaleY: 0.93 }, head: { x: 4, scaleX: 0.9, scaleY: 1.1 }, face: 'fierce' },
    strike: { ground: { x: -12 }, body: turn(-5), head: { x: -14, rotation: -7 }, face: 'fierce' },
  },
};

const commonMoves = (altitude) => ({
  breathing: { jaw: 2, arm: -3, offArm: 3 },
  gather: { ...crouched, ground: {}, arm: turn(10), offArm: turn(-10), slowWing: turn(-12), face: 'blink' },
  exult: { ...reared, arm: turn(-80), offArm: turn(70), trail: turn(14) },
  flinch: { jaw: turn(14), foreleg: turn(-18), arm: turn(-20), offArm: turn(16), slowWing: turn(12) },
  fallen: {
    figure: { y: altitude * 0.8, scaleX: 1.1, scaleY: 0.72 },
    body: { y: 14, rotation: 5 },
    head: { y: 8, rotation: 22 },
    jaw: turn(10),
    foreleg: turn(-65),
    hindleg: turn(65),
    arm: turn(-14),
    offArm: turn(14),
    trail: turn(-35),
    wing: turn(-45),
    slowWing: turn(-30),
  },
});

/** Gives each piece a bone at its pivot, which is where it was drawn, inside its parent's. */
function jointed(pieces) {
  const pivotOf = (name) => pieces.find((piece) => piece.name === name)?.pivot ?? [0, 0];
  return pieces.flatMap(({ name, on = name === 'body' ? 'hover' : 'body', pivot = pivotOf(on), art, face, broken, ...more }) => {
    const local = (markup) => place(-pivot[0], -pivot[1], markup);
    const [parentX, parentY] = pivotOf(on);
    const piece = {
      name,
      parent: on,
      x: pivot[0] - parentX,
      y: pivot[1] - parentY,
      art: local(art),
      broken: broken && { part: broken.part, art: local(broken.art) },
      ...more,
    };
    return face
      ? [piece, { name: `${name}Face`, parent: name, shows: 'face', bare: true, art: moodsOf((mood) => local(face(mood))) }]
      : [piece];
  });
}

/**
 * A creature.
 *   pieces      back to front: { name, on, pivot, role, gain, art, face, broken }; one is the "body", which the rest are on
 *   style       how it attacks; one that shoots needs a `missile`, which leaves from `muzzle`
 *   focus       [x, y, width] of its face
 *   halfWidth   of its shadow; `altitude` lifts a flyer off it
 *   bulk        how many times a person's size it is drawn
 */
export function creature({ style: styleName, focus: [x, y, width], halfWidth = 60, altitude = 0, bulk = 1, size = 1, ...look }) {
  const { colour = palette.sun, missile, muzzle, boss } = look;
  const pieces = [
    { name: 'ground', art: contactShadow(0, 0, halfWidth), bare: true, onFloor: true },
    { name: 'figure', parent: 'ground' },
    { name: 'hover', parent: 'figure', y: -altitude, role: altitude ? 'hover' : 'still' },
    ...jointed(look.pieces),
    ...effectPieces({ colour, arc: look.arc ?? styles[styleName].arc, missile, scale: bulk }),
  ];
  const voice = boss ? { hurt: 'growl', die: 'die_boss' } : { hurt: 'hurt_beast', die: 'die_beast' };

  function inStyle(name) {
    const { shoots, swing, hit } = styles[name];
    return {
      moves: {
        ...commonMoves(altitude),
        arcAt: [halfWidth * 1.3 + 10, -60 * bulk],
        ...styles[name],
        ...(name === styleName && look.moves),
      },
      muzzle: shoots && [muzzle[0], muzzle[1] - altitude],
      target: [halfWidth * 1.3 + (shoots ? 170 : 115), -72],
      sounds: { swing, hit, skill: hit, ...voice, ...look.sounds },
    };
  }

  return {
    pieces,
    size,
    reach: Math.max(256, 220 * bulk),
    focus: { x, y: y - altitude, width },
    animations: repertoire(pieces, {
      ...inStyle(styleName),
      inStyle,
      boss,
      heart: [0, -70 * bulk - altitude],
      heft: bulk ** 1.5,
      skill: look.skill,
      named: look.named,
    }),
  };
}

/** A creature drawn 116 units to a cell, with its origin in the middle of its bottom row. */
export const colossus = (look) => creature({ boss: true, size: 1.35, bulk: 1.7, ...look });
