// The two-legged rig: 170 tall before headgear, feet on the origin, facing right, and half of it head.

import { contactShadow, palette, place } from '../../kit/index.mjs';
import { moodsOf } from '../parts/faces.mjs';
import { effectPieces } from './effects.mjs';
import { commonMoves, styles } from './fighting.mjs';
import { repertoire } from './repertoire.mjs';

const hipY = -35;
const shoulderX = { near: -21, far: 20 };
const shoulderY = -70;
const limb = 18;
const neckToFace = 36;

const degrees = (radians) => (radians * 180) / Math.PI;

/** The turns of shoulder, elbow and wrist that bring a hand to (x, y) from its shoulder, with the elbow hanging low. */
function reach(x, y, weaponAngle) {
  const aim = degrees(Math.atan2(-x, y));
  const bend = degrees(Math.acos(Math.min(1, Math.hypot(x, y) / (2 * limb)))) * (x > 0 ? 1 : -1);
  return [aim + bend, -2 * bend, weaponAngle - aim + bend];
}

/** Hands are placed as on a figure of ordinary build, so broad shoulders and long arms carry them outwards. */
const armTurns = (side, [x, y, angle], twist = 0) => reach(x - shoulderX[side] - (side === 'near' ? twist : 0), y - shoulderY, angle);

/**
 * A figure on two legs.
 *   style                     one of fighting.mjs; `rest` may move its hands
 *   head, face, hat, hair     around the middle of the head; `face` takes a mood and `hair` hangs behind the body
 *   torso, cloak              in place on the figure
 *   arms, farArm, legs        from parts/wardrobe.mjs
 *   weapon, offhand, shield   upright, gripped at the origin; a shield hides the far hand
 *   extras                    more pieces: { on: 'head' or 'body', pivot, role, gain, front, art }, drawn like what they are on
 *   build                     width, armScale, headScale, headX, headY, tilt, hover
 *   colour, missile, sounds, skill, named   its effects and animations (see repertoire.mjs)
 */
export function biped({ style: styleName, build = {}, size = 1, extras = [], colour = palette.sun, missile, ...look }) {
  const { width = 1, armScale = 1, headScale = 1, headX = 0, headY = 0, tilt = 0, hover = 0 } = build;
  const style = styles[styleName];
  const rest = { ...style.rest, ...look.rest };

  function arm(side, { upper, lower, hand }, held, handShows = true) {
    const [shoulder, elbow, wrist] = armTurns(side, rest[side]);
    const grip = (item = '') => item + (handShows ? hand : '');
    const art = typeof held === 'object' ? { rest: grip(held.rest), drawn: grip(held.drawn) } : grip(held);
    return [
      {
        name: `${side}Arm`,
        parent: 'body',
        x: shoulderX[side] * width,
        y: shoulderY - hipY,
        rotation: shoulder,
        scale: armScale,
        art: upper,
      },
      { name: `${side}Forearm`, parent: `${side}Arm`, y: limb, rotation: elbow, art: lower },
      { name: `${side}Hand`, parent: `${side}Forearm`, y: limb, rotation: wrist, art },
    ];
  }

  function solve({ near, far, twist = 0, ...pose }) {
    for (const [side, hand] of Object.entries({ near, far }).filter(([, hand]) => hand)) {
      const atRest = armTurns(side, rest[side]);
      const [shoulder, elbow, wrist] = armTurns(side, hand, twist).map((turn, i) => turn - atRest[i]);
      pose[`${side}Arm`] = { rotation: shoulder, x: side === 'near' ? twist * width : 0 };
      pose[`${side}Forearm`] = { rotation: elbow };
      pose[`${side}Hand`] = { rotation: wrist };
    }
    return pose;
  }

  const onHead = (art) => place(0, -neckToFace, art);
  const extraPieces = extras.map(({ on = 'body', pivot: [x, y] = [0, 0], art, ...more }, i) => ({
    name: `extra${i}`,
    parent: on,
    x,
    y: y - (on === 'head' ? neckToFace : hipY),
    art: place(-x, -y, art),
    ...more,
  }));
  const [farArm, farForearm, farHand] = arm('far', look.farArm ?? look.arms, look.shield ?? look.offhand, !look.shield);
  const leg = (name, x, rotation) => ({ name, parent: 'hover', x: x * width, y: hipY, rotation, art: look.legs ?? '' });

  const pieces = [
    { name: 'ground', art: contactShadow(0, 0, 44 * Math.sqrt(width)), bare: true, onFloor: true },
    { name: 'figure', parent: 'ground' },
    { name: 'hover', parent: 'figure', y: -hover, role: hover ? 'hover' : 'still' },
    ...extraPieces.filter(({ front }) => !front),
    { name: 'cloak', parent: 'body', y: -80 - hipY, role: 'trail', art: place(0, 80, look.cloak) },
    { name: 'hair', parent: 'head', y: -neckToFace - 10, role: 'trail', gain: 0.4, art: place(0, 10, look.hair) },
    farArm,
    farForearm,
    leg('farLeg', 12, -5),
    leg('nearLeg', -13, 7),
    { name: 'body', parent: 'hover', y: hipY, art: place(0, -hipY, look.torso, { scale: [width, 1] }) },
    { name: 'head', parent: 'body', x: 3 + headX, y: -80 - hipY + headY, rotation: tilt, scale: headScale, art: onHead(look.head) },
    { name: 'face', parent: 'head', bare: true, art: look.face && moodsOf((mood) => onHead(look.face(mood))) },
    { name: 'hat', parent: 'head', art: onHead(look.hat) },
    ...extraPieces.filter(({ front }) => front),
    { ...farHand, shows: 'bow' },
    ...arm('near', look.arms, look.weapon),
    ...effectPieces({ colour, arc: look.arc ?? style.arc, missile }),
  ];

  return {
    pieces,
    size,
    focus: { x: 5 + headX, y: headY - 80 - neckToFace * headScale - hover, width: 84 * headScale },
    animations: repertoire(pieces, {
      moves: { ...commonMoves(rest), ...style },
      solve,
      muzzle: style.muzzle,
      target: [style.muzzle ? 250 : 200, -72],
      heart: [0, -90],
      sounds: { swing: style.swing, hit: style.hit, skill: style.hit, hurt: 'hurt', die: 'die', ...look.sounds },
      skill: look.skill,
      named: look.named,
    }),
  };
}
