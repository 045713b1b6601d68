// How a biped stands and strikes with each kind of weapon.
//
// `near` and `far` put a hand at [x, y] of the figure at rest, holding its weapon so many degrees from upright; the
// elbows follow. `twist` brings the near shoulder forward.

const turn = (rotation) => ({ rotation });

const coiled = {
  body: turn(-9),
  head: turn(-3),
  ground: { x: -10 },
  figure: { scaleX: 1.04, scaleY: 0.95 },
  trail: turn(-10),
  face: 'fierce',
};
const lunging = {
  ground: { x: 78 },
  body: turn(14),
  head: turn(-6),
  nearLeg: turn(34),
  farLeg: turn(-26),
  trail: turn(30),
  sway: turn(18),
  face: 'fierce',
};
const braced = { body: turn(-3), nearLeg: turn(14), farLeg: turn(-12), face: 'fierce' };
const recoiling = { ...braced, ground: { x: -16 }, body: turn(-11), head: turn(4), trail: turn(-18) };

const melee = { arcAt: [88, -72], arcTurn: 30 };

export const styles = {
  slash: {
    ...melee,
    swing: 'swing',
    hit: 'hit_slash',
    rest: { near: [-45, -52, -26], far: [42, -52, 6] },
    windUp: { ...coiled, near: [-46, -90, -62], far: [48, -62, 0] },
    strike: { ...lunging, twist: 18, near: [30, -58, 98], far: [22, -44, 20] },
    follow: { ...lunging, twist: 16, near: [22, -44, 122], far: [22, -44, 20] },
  },
  smash: {
    ...melee,
    swing: 'swing_heavy',
    hit: 'hit_blunt',
    leap: 44,
    rest: { near: [-48, -54, -24], far: [40, -46, 6] },
    windUp: { ...coiled, body: turn(-16), figure: { y: -12, scaleY: 1.05 }, near: [-42, -98, -78], far: [46, -80, 0] },
    strike: { ...lunging, body: turn(22), figure: { scaleX: 1.07, scaleY: 0.92 }, twist: 18, near: [28, -56, 88], far: [30, -42, 14] },
  },
  thrust: {
    arc: 'thrust',
    arcAt: [100, -58],
    arcTurn: 0,
    swing: 'thrust',
    hit: 'hit_pierce',
    rest: { near: [-48, -56, -10], far: [42, -52, 6] },
    windUp: { ...coiled, near: [-50, -56, 96], far: [46, -62, 0] },
    strike: { ...lunging, twist: 20, near: [32, -64, 76], far: [18, -46, 14] },
  },
  twin: {
    ...melee,
    arc: 'claws',
    arcAt: [100, -70],
    swing: 'swing',
    hit: 'hit_slash',
    rest: { near: [-46, -54, -52], far: [45, -55, 42] },
    windUp: { ...coiled, near: [-52, -70, -90], far: [44, -92, -10] },
    strike: { ...lunging, near: [-50, -62, -80], far: [54, -66, 96] },
    follow: { ...lunging, ground: { x: 92 }, twist: 20, near: [32, -62, 92], far: [14, -46, 130] },
  },
  punch: {
    arc: 'thrust',
    arcAt: [96, -62],
    arcTurn: 0,
    swing: 'swing_heavy',
    hit: 'hit_blunt',
    rest: { near: [-40, -44, 0], far: [42, -48, 0] },
    windUp: { ...coiled, body: turn(-14), near: [-52, -74, 0], far: [46, -70, 0] },
    strike: { ...lunging, ground: { x: 96 }, twist: 24, near: [42, -70, 0], far: [16, -48, 0] },
  },
  bow: {
    muzzle: [70, -68],
    swing: 'bow',
    hit: 'hit_pierce',
    rest: { near: [-36, -44, 0], far: [50, -60, 10] },
    windUp: { ...braced, body: turn(-7), twist: 10, near: [14, -66, 0], far: [54, -68, 7], bow: 'drawn' },
    strike: { ...braced, ground: { x: -6 }, trail: turn(-14), near: [-44, -72, 0], far: [54, -68, 4] },
  },
  gun: {
    muzzle: [112, -68],
    swing: 'gun',
    hit: 'hit_pierce',
    leap: 10,
    rest: { near: [-8, -44, 80], far: [36, -50, 0] },
    windUp: { ...braced, head: turn(5), twist: 8, near: [6, -58, 93], far: [46, -58, 0] },
    strike: { ...recoiling, near: [-6, -58, 84], far: [38, -64, 0] },
  },
  pistol: {
    muzzle: [96, -78],
    swing: 'gun',
    hit: 'hit_pierce',
    leap: 16,
    rest: { near: [-44, -56, -24], far: [46, -58, 34] },
    windUp: { ...braced, near: [-46, -70, -10], far: [54, -70, 93] },
    strike: { ...recoiling, near: [-48, -66, -24], far: [48, -80, 62] },
  },
  cast: {
    muzzle: [96, -100],
    swing: 'cast',
    hit: 'hit_magic',
    leap: 22,
    rest: { near: [-38, -45, 0], far: [49, -60, 12] },
    windUp: { ...coiled, near: [-46, -58, 0], far: [48, -88, 2] },
    strike: { ...lunging, ground: { x: 18 }, body: turn(9), near: [-50, -66, -20], far: [54, -66, 42] },
  },
  lob: {
    muzzle: [60, -100],
    lob: 70,
    swing: 'throw',
    hit: 'poison',
    leap: 22,
    rest: { near: [-38, -45, 0], far: [48, -62, 10] },
    windUp: { ...coiled, body: turn(-15), near: [-30, -50, 0], far: [42, -96, -20] },
    strike: { ...lunging, ground: { x: 20 }, near: [-50, -66, 0], far: [54, -64, 60] },
  },
  strum: {
    muzzle: [60, -70],
    swing: 'cast',
    hit: 'hit_magic',
    leap: 22,
    rest: { near: [-12, -44, 0], far: [44, -58, 0] },
    windUp: { ...coiled, head: turn(-8), near: [-46, -84, 0], far: [44, -64, -8], face: 'blink' },
    strike: { ...braced, ground: { x: 10 }, body: turn(8), trail: turn(20), near: [-2, -40, 0], far: [46, -54, 6] },
  },
};

/** Poses that are the same whatever the weapon; `rest` says how the hands hold it. */
export const commonMoves = ({ near, far }) => ({
  breathing: { nearArm: 3, farArm: -3, nearHand: -1.5, farHand: 1.5 },
  gather: { head: turn(7), body: turn(4), near: [near[0] + 8, -46, near[2]], far: [far[0] - 6, -50, far[2]], face: 'blink' },
  exult: {
    head: turn(-7),
    body: turn(-4),
    trail: turn(24),
    sway: turn(12),
    nearLeg: turn(14),
    farLeg: turn(-14),
    near: [-50, -88, Math.min(near[2], 0) - 6],
    far: [50, -88, far[2] + 4],
    face: 'fierce',
  },
  flinch: { near: [-50, -68, near[2] - 16], far: [48, -76, far[2] - 12], farLeg: turn(-24) },
  fallen: {
    ground: { x: -6 },
    figure: { x: 46, y: -24, rotation: -84 },
    hover: { y: 14 },
    head: turn(6),
    farLeg: turn(-22),
    trail: turn(-35),
    near: [-30, -38, -10],
    far: [34, -42, 150],
  },
});
