// Bodies and clothes for the biped rig. Torsos and cloaks are drawn in place; limbs hang from their joint.

import { dots, ellipse, fill, inked, line, palette, puff, roundRect, shade, shape, tint, tube } from '../../kit/index.mjs';

const { bone, gold, ink, leather, steel, white } = palette;

const underChin = () => fill('M-34,-86h68v13q-34,11 -68,0Z', ink, 0.28);
const belt = (colour) => inked('M-34,-49Q0,-44 34,-49v9Q0,-35 -34,-40Z', colour, 2);
const buckle = (colour) => shape(roundRect(-1, -49, 13, 13, 3), colour, { depth: 2, outline: 2 });

const cuts = {
  short: { outline: 'M-21,-82H21Q28,-62 24,-46L29,-24Q0,-15 -29,-24L-24,-46Q-28,-62 -21,-82Z', hem: 'M-30,-27Q0,-18 30,-27' },
  robe: { outline: 'M-19,-82H19Q26,-50 35,-10Q0,0 -35,-10Q-26,-50 -19,-82Z', hem: 'M-36,-14Q0,-4 36,-14' },
  gown: {
    outline: 'M-18,-82H18Q22,-62 17,-48Q38,-32 43,-7Q22,2 0,-1Q-22,2 -43,-7Q-38,-32 -17,-48Q-22,-62 -18,-82Z',
    hem: 'M-44,-11Q-22,-2 0,-5Q22,-2 44,-11',
  },
  coat: {
    outline: 'M-21,-82H21Q27,-62 24,-46L35,-14 14,-12 6,-30 -4,-11 -38,-14 -24,-46Q-28,-62 -21,-82Z',
    hem: 'M35,-16L15,-14 6,-33 -5,-13 -38,-16',
  },
  ragged: { outline: 'M-21,-82H21Q28,-62 24,-46L31,-18 20,-24 13,-13 3,-23 -8,-13 -16,-24 -31,-17 -24,-46Q-28,-62 -21,-82Z', hem: '' },
  round: { outline: 'M-20,-82H20Q36,-60 32,-38Q28,-18 0,-18Q-28,-18 -32,-38Q-36,-60 -20,-82Z', hem: 'M-30,-27Q0,-14 30,-27' },
};

/** A torso in one of the `cuts`. `inside` paints on the cloth, under the belt; `sash: null` leaves the belt off. */
export function garment(cut, colour, { trim = tint(colour), sash = '#553024', clasp = gold, inside = '' } = {}) {
  const { outline, hem } = cuts[cut];
  const folds = line('M-15,-36l-4,16M20,-34l3,12', shade(colour, 0.5), 1.8);
  return (
    shape(outline, colour, { depth: 8, inside: folds + (hem && line(hem, trim, 5)) + inside + (sash ? belt(sash) : '') + underChin() }) +
    (sash && clasp ? buckle(clasp) : '')
  );
}

// What may be painted inside a garment.
export const breastplate = (metal = steel) =>
  shape('M-28,-84H28V-58Q6,-44 -28,-56Z', metal, { depth: 5 }) + line('M5,-76v22', white, 2, 0.7);
export const panel = (colour) => inked('M-2,-84h13l8,86h-25Z', colour, 2);
export const baldric = (colour = leather) => tube('M-20,-80L22,-48', colour, 5);
export const buttons = (colour = gold) => fill(dots([[-2, -66], [12, -66], [-2, -56], [12, -56]], 2.4), colour);
export const muscles = (skin, kilt) =>
  line('M-14,-62q10,6 19,0q8,5 16,0M5,-60v10', shade(skin, 0.55), 2) +
  shape('M-36,-44h72v40h-72Z', kilt, { inside: line('M-16,-38l-2,22M-2,-36v22M14,-36l2,22', ink, 2) });

export const ribcage = (cloth, colour = bone) =>
  tube('M0,-80V-34', colour, 6) +
  shape('M-21,-78H21Q26,-52 8,-48L0,-54 -8,-48Q-26,-52 -21,-78Z', colour, {
    depth: 4,
    inside: line('M-22,-68q10,5 18,1M22,-68q-8,5 -17,1M-22,-59q10,4 16,0M22,-59q-8,4 -15,0', ink, 3),
  }) +
  shape('M-20,-42H20L24,-22 14,-27 8,-16 0,-26 -10,-18 -14,-27 -24,-22Z', cloth, { depth: 4 });

export const furCollar = (colour) => shape(puff(1, -75, 31, 10, { lobes: 10 }), colour, { depth: 4 });
export const neckerchief = (colour) => shape('M-24,-82H26Q28,-70 14,-66L6,-56 -2,-66Q-26,-68 -24,-82Z', colour, { depth: 3 });

const cloaks = {
  flowing: 'M-18,-82C-40,-72 -48,-44 -70,-22Q-58,-14 -50,-18Q-44,-6 -30,-12Q-18,-4 -4,-10L24,-16 20,-82Z',
  tattered: 'M-18,-82C-42,-74 -52,-46 -72,-28L-56,-28 -60,-12 -42,-20 -38,-4 -24,-16 -12,-4 -2,-14 28,-12 20,-82Z',
  royal: 'M-20,-84C-46,-72 -52,-36 -72,-8Q-30,4 10,-4L44,-8Q36,-50 22,-84Z',
};

export const cloak = (colour, cut = 'flowing', inside = '') =>
  shape(cloaks[cut], colour, {
    depth: 7,
    inside: fill('M-22,-70Q-34,-40 -50,-14l10,6Q-30,-40 -22,-70ZM-18,-60L-26,0H30V-60Z', shade(colour, 0.45)) + inside,
  });

export const pauldron = (colour, trim) =>
  shape('M-15,9C-19,-17 19,-17 15,9Q0,4 -15,9Z', colour, { depth: 4, inside: trim ? line('M-15,7Q0,2 15,7', trim, 5) : '' });

export const spikedPauldron = (colour, spikes = bone) =>
  shape('M-14,-2L-27,-14 -8,-10ZM-6,-9L-5,-27 6,-9Z', spikes, { depth: 2 }) + pauldron(colour);

export const fist = (colour, radius = 9) =>
  shape(ellipse(0, 0, radius, radius * 0.95), colour, {
    depth: 3,
    inside: line(`M2,-3h${radius}M2,2.5h${radius}`, shade(colour, 0.6), 1.5),
  });

/** An arm in three pieces. A `cuff` rings the wrist; `bell` makes the sleeve wide; `shoulder` is drawn over its top. */
export function arms({ sleeve, forearm = sleeve, hand, cuff, bell = false, shoulder = '' }) {
  const lower = bell ? 'M-7,-2Q0,-9 7,-2L14,14Q0,18 -14,14Z' : 'M-7,-1Q0,-9 7,-1L8,14H-8Z';
  return {
    upper: shape('M-9,-3Q0,-12 9,-3L7.5,19Q0,25 -7.5,19Z', sleeve, { depth: 4 }) + shoulder,
    lower: shape(lower, forearm, { depth: 4, inside: cuff ? inked('M-16,7h32v12h-32Z', cuff, 1.8) : '' }),
    hand: fist(hand),
  };
}

export const boneArms = (colour = bone, shoulder = '') => ({
  upper: tube('M0,0V17', colour, 5) + shoulder,
  lower: tube('M0,1V16', colour, 5),
  hand: fist(colour, 8),
});

const thigh = (colour) => shape('M-10,-4H10L8,22H-8Z', colour, { depth: 4 });

export const boots = (cloth = '#4a3d5e', boot = leather, cuff = tint(boot, 0.25)) =>
  thigh(cloth) +
  shape('M-10,16H9L10,23Q21,25 20,35H-11Z', boot, { depth: 4 }) +
  shape(roundRect(-12, 12, 23, 8, 3), cuff, { depth: 2, outline: 2 });

export const greaves = (metal = '#93a2be', cloth = '#4a3d5e') =>
  thigh(cloth) +
  shape('M-10,14H9L10,23Q20,26 23,35H-11Z', metal, { depth: 4, inside: line('M9,24q-5,4 -4,11', ink, 1.6) }) +
  shape(ellipse(1, 13, 10, 6), tint(metal, 0.25), { depth: 2, outline: 2 });

export const paws = (fur, cloth = fur) =>
  shape('M-9,10H8L9,24Q21,25 20,35H-10Z', fur, { depth: 4, inside: line('M8,30v6M14,30v6', ink, 1.6) }) +
  shape('M-11,-4H11L11,16Q0,20 -11,16Z', cloth, { depth: 4 });

export const boneLegs = (colour = bone) =>
  tube('M0,0V26', colour, 6) + shape('M-8,24H7Q20,26 19,35H-9Z', colour, { depth: 3, inside: line('M7,30v6M13,30v6', ink, 1.6) });
