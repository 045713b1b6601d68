// Heads, faces and hair, drawn around the middle of a head 84 wide that is turned three quarters to the right.

import { clip, ellipse, fill, glow, inked, line, palette, shade, shape, tint } from '../../kit/index.mjs';

const { ink, white } = palette;
const throat = '#6a1f38';

export const skins = { fair: '#fad2b0', peach: '#f6bf94', tan: '#dfa070', brown: '#b9794f', dark: '#8e5a3e', pale: '#ece0e6' };

/** A face is drawn once for each mood; the first is shown at rest. */
export const moodsOf = (draw) => Object.fromEntries(['calm', 'blink', 'fierce', 'hurt'].map((mood) => [mood, draw(mood)]));

/**
 * One eye, `width` either side of (x, y). `side` is 1 for the near eye and -1 for the far one. `slope` lowers the lid
 * towards the nose: below 0 is wide-eyed, 8 a scowl.
 */
export function eye(x, y, width, side, mood, { iris, slope = 2, height = 10, sclera = white, lashes, slit, shut, lid = ink }) {
  const [outer, inner] = [x - side * width, x + side * width];
  if (mood === 'hurt') return line(`M${outer},${y - 6}L${inner - side * 2},${y + 1} ${outer},${y + 6}`, lid, 3.6);
  if (mood === 'blink' || (shut && mood === 'calm')) {
    return line(
      `M${outer},${y + 1}Q${x},${y + (shut === 'merry' ? -8 : 8)} ${inner},${y + 1}${lashes ? `M${outer},${y + 1}l${-side * 3},-2` : ''}`,
      lid,
      3.4,
    );
  }
  const drop = mood === 'fierce' ? Math.max(slope + 2, 6) : slope;
  const top = y - height * 0.6;
  const upperLid = `M${outer},${top}Q${x},${y - height * 1.2 + drop} ${inner},${top - 1 + drop}`;
  const opening = `${upperLid}Q${inner},${y + height} ${x},${y + height}Q${outer},${y + height} ${outer},${top}Z`;
  const pupil = slit ? ellipse(x + 2, y, width * 0.2, height * 0.8) : ellipse(x + 2, y - 1.5, width * 0.48, height * 0.68);
  const ball =
    fill(ellipse(x + 2, y + 1, width * 0.74, height), iris) +
    fill(ellipse(x + 2, y + height * 0.8, width * 0.5, 3), tint(iris)) +
    fill(pupil, ink) +
    fill(ellipse(x - 0.5, y - 2 + drop * 0.2, width * 0.27), white);
  const flick = lashes ? `l${-side * 5},-3M${outer},${top + 3}l${-side * 4},0` : `l${-side * 2},1`;
  return (
    fill(opening, sclera) +
    clip(opening, ball) +
    line(opening, ink, 1.2) +
    line(upperLid, ink, 4) +
    line(`M${outer},${top}${flick}`, ink, 3)
  );
}

/** A scowling yellow eye, as most monsters have. */
export const wildEye = (x, y, width, side, mood, look = {}) =>
  eye(x, y, width, side, mood, { iris: '#d8321f', sclera: '#ffe27a', slope: 7, height: width * 1.1, ...look });

/** A light in the dark of a hood, helm or skull. */
export function emberEye(x, y, width, side, mood, colour) {
  const open = { calm: 1, fierce: 1.3, blink: 0.3, hurt: 0.5 }[mood] * width;
  const flame = `M${x - side * width},${y - open * 0.6}L${x + side * width},${y + open * 0.15}Q${x - side * width * 0.5},${y + open * 1.4} ${x - side * width},${y - open * 0.6}Z`;
  return glow(x, y, open * 1.7, colour, 0.7) + fill(flame, tint(colour, 0.7));
}

export const emberEyes =
  (colour, y = 6, width = 9) =>
  (mood) =>
    emberEye(-3, y, width, 1, mood, colour) + emberEye(29, y, width * 0.8, -1, mood, colour);

const gape = (d, teeth) => fill(d, throat) + clip(d, fill(ellipse(13, 37, 6, 4), '#e8707a') + fill(teeth, white)) + line(d, ink, 2);

const mouths = {
  none: () => '',
  smile: () => line('M6,27q7,5 13,-1', ink, 2.4),
  firm: () => line('M7,29q6,0 12,-1.5', ink, 2.4),
  frown: () => line('M6,30q7,-5 13,-1', ink, 2.4),
  smirk: () => line('M6,29q9,2 15,-5', ink, 2.4),
  small: () => line('M10,28q3,2.5 6,0', ink, 2.2),
  lips: () => inked('M7,27q4,-2 6,0q3,-2 6,-1q-2,6 -6,6t-6,-5Z', '#c8405a', 1.2),
  grin: () => gape('M2,25q11,3 22,-2q-2,11 -11,11t-11,-9Z', 'M0,20h26v8H0Z'),
  laugh: () => gape('M5,25q8,2 16,-1q-1,11 -8,11t-8,-10Z', ''),
  sing: () => gape(ellipse(13, 29, 4, 5), ''),
  fangs: () => inked('M6,27l2.5,7 2.5,-6ZM17,28l2.5,6 2,-8Z', white, 1.2) + line('M3,26q10,4 21,-1', ink, 2.4),
  shout: () => gape('M4,26q9,-3 18,-1q0,11 -9,11t-9,-10Z', 'M0,20h26v8H0Z'),
  wince: () => inked('M4,27q9,-4 18,-1l-1,6q-8,-2 -16,1Z', white, 2),
};

/** A person's face, as a function of mood. Further options are the eyes'. */
export function face({ brows = ink, browWidth = 3.2, mouth = 'smile', patch, marks = '', ...eyes }) {
  return (mood) => {
    const frown = { fierce: 9, hurt: -4 }[mood] ?? (eyes.slope ?? 2) * 1.4;
    const lips = mouth === 'none' ? mouth : ({ fierce: 'shout', hurt: 'wince' }[mood] ?? mouth);
    const nearEye = patch
      ? line('M-34,6L30,-22', ink, 3) + fill('M-14,0L8,-2Q10,18 -3,19Q-14,17 -14,0Z', ink)
      : eye(-3, 9, 9, 1, mood, eyes);
    return (
      marks +
      nearEye +
      eye(28, 9, 7.5, -1, mood, eyes) +
      line(`M-13,-8L5,${-9 + frown}M22,${-9 + frown}L36,-9`, brows, browWidth) +
      mouths[lips]()
    );
  };
}

const jaws = {
  round: 'M-40,-8C-40,-34 -20,-42 2,-42C26,-42 42,-30 42,-6C42,4 44,13 39,22C33,34 19,39 6,39C-20,39 -40,24 -40,-8Z',
  fine: 'M-40,-8C-40,-34 -20,-42 2,-42C26,-42 42,-30 42,-6C42,4 43,12 39,20C33,31 22,39 12,41C-16,38 -40,22 -40,-8Z',
  square: 'M-40,-8C-40,-34 -20,-42 2,-42C26,-42 42,-30 42,-6L43,20Q42,38 26,41L-4,41C-28,38 -40,22 -40,-8Z',
  chubby: 'M-40,-8C-40,-34 -20,-42 2,-42C26,-42 41,-30 41,-6C50,10 48,38 8,39C-28,40 -44,24 -40,-8Z',
};

const noses = {
  small: (skin) => line('M15,17l2,3 -3,1', shade(skin, 0.55), 1.8),
  strong: (skin) => line('M14,9l6,11 -7,2', shade(skin, 0.6), 2.2),
  none: () => '',
};

/** The bare head. `inside` paints on the skin. */
export function head(skin, { jaw = 'round', nose = 'small', blush = 0.4, bald = false, inside = '' } = {}) {
  const underHair = bald ? '' : fill('M-44,-44H46V-10Q0,-14 -22,0L-26,30 -44,30Z', shade(skin, 0.22));
  return (
    shape(jaws[jaw], skin, { depth: 4, inside: underHair + inside }) +
    fill(ellipse(-11, 23, 7, 4) + ellipse(35, 22, 4.5, 4), '#f0705e', blush) +
    noses[nose](skin)
  );
}

export const ear = (skin) => shape(ellipse(-35, 12, 8, 10), skin, { depth: 3, inside: line('M-33,8q-6,2 -2,9', shade(skin, 0.5), 2) });

export const elfEar = (skin) =>
  shape('M-28,2Q-50,0 -74,-16Q-62,20 -30,22Z', skin, { depth: 3, inside: fill('M-34,8L-60,-3Q-50,14 -34,16Z', shade(skin, 0.25)) });

export const bigNose = (skin) => shape(ellipse(16, 18, 8, 6.5), skin, { depth: 2 });

/** Each runs from the far temple, across the forehead, to the near ear. */
const fringes = {
  spiky: 'L38,-10 32,-20Q26,-8 16,-4L16,-18Q4,-6 -12,-5L-9,-16Q-22,-6 -24,18L-32,8 -38,22Z',
  parted: 'Q28,-6 16,-26Q2,-6 -21,-4L-24,34Q-44,30 -46,14Z',
  blunt: 'L42,-7 26,-9 24,-17 20,-9 -2,-8 -5,-16 -8,-7 -21,-5 -22,34Q-44,32 -46,14Z',
  swept: 'Q42,-12 34,-24Q16,-4 -20,-1L-25,24 -33,12 -38,24Z',
  slick: 'L40,-16Q28,-30 13,-14Q-2,-32 -22,-20L-25,12 -32,2 -40,18Z',
};

/** The hair on the crown of the head. */
export function hairCap(colour, fringe = 'spiky') {
  const shine = line('M-32,-26Q-22,-40 -6,-41M2,-41l8,1', tint(colour, 0.55), 4, 0.9) + line('M-36,-10q-2,10 0,18', shade(colour, 0.5), 2);
  return shape(`M-46,14C-54,-36 -24,-52 2,-52C32,-52 52,-32 46,6${fringes[fringe]}`, colour, { depth: 4, inside: shine });
}

/** Hair that falls behind the shoulders, down to `length` below the middle of the head. */
export function longHair(colour, length = 62) {
  const outline =
    `M-42,-24C-60,10 -48,${length - 24} -66,${length - 4}Q-50,${length + 4} -42,${length - 6}Q-34,${length + 6} -18,${length}` +
    `L34,${length - 6}Q48,${length} 58,${length - 12}C46,${length - 30} 56,0 42,-24Z`;
  return shape(outline, shade(colour, 0.12), {
    inside: line(`M-44,10q-2,20 -6,${length - 24}M46,14q-2,14 0,${length - 36}`, shade(colour, 0.5), 2),
  });
}

export const moustache = (colour) => shape('M15,21Q-4,16 -16,34Q4,38 15,28Q26,38 43,30Q33,16 15,21Z', colour, { depth: 3 });

/** A beard whose lower edge, from the far cheek to the near one, is `hem`. */
export const beard = (colour, hem = 'C52,36 38,58 12,62C-24,60 -46,34 -40,2Z') =>
  shape(`M-40,2L-26,6Q-20,24 0,23L28,23Q40,20 43,10${hem}`, colour, {
    depth: 6,
    inside: line('M-26,26q0,10 6,18M-2,42q0,8 4,14M26,40l-3,10', shade(colour, 0.55), 2),
  }) + inked('M6,31h17q-2,8 -8,8t-9,-8Z', throat, 2);

/** The back of a hood, with a point that droops behind. */
export const hood = (colour) =>
  shape('M-48,14C-54,-10 -52,-24 -56,-34L-76,-42C-52,-64 -20,-60 4,-56C40,-52 56,-24 52,6C52,30 30,44 0,44C-26,44 -44,36 -48,14Z', colour, {
    depth: 9,
    inside: line('M-54,-36Q-42,-34 -36,-40M-46,4q-2,-14 4,-26', shade(colour, 0.5), 2.2),
  });

/** The front of a hood, framing the face. */
export const cowl = (colour, trim = tint(colour, 0.3)) =>
  shape('M-30,36C-52,30 -54,-10 -46,-28C-30,-58 40,-62 51,-14L48,14C46,-18 32,-32 10,-33C-20,-34 -34,-6 -30,36Z', colour, {
    depth: 4,
    inside: line('M48,14C46,-18 32,-32 10,-33C-20,-34 -34,-6 -30,36', trim, 9),
  });

export function skull(bone = palette.bone) {
  const teeth = line('M-1,25v7M8,25v7M17,25v7M25,25v7M-30,-6l6,6 -3,7', ink, 2);
  return (
    shape('M-16,22H30L28,42Q8,48 -12,40Z', bone, { depth: 3, inside: line('M-4,30v8M5,30v9M14,30v9M22,30v8', ink, 2) }) +
    shape('M-40,-6C-40,-34 -20,-42 2,-42C28,-42 43,-28 43,-4C44,12 40,20 33,22L32,31 -10,31 -14,22C-30,22 -40,12 -40,-6Z', bone, {
      inside: teeth,
    }) +
    fill('M-17,-6L9,0Q9,17 -4,16Q-19,14 -17,-6ZM20,0L39,-6Q41,14 30,15Q20,14 20,0ZM14,12l-5,10h10Z', ink)
  );
}

const maws = {
  none: () => '',
  teeth: () =>
    inked('M-14,21Q8,28 36,19Q28,35 10,35Q-8,35 -14,21Z', throat, 2.2) +
    fill('M-9,23l4,8 4,-6 5,1 3,6 4,-6h8l4,6 3,-7 4,-1 1,3 3,-7Q8,27 -9,23Z', white),
  tusks: () =>
    inked('M-16,31Q-10,21 12,22Q34,21 40,29Q12,27 -16,31Z', throat) +
    inked('M-14,31Q-22,18 -13,7Q-10,20 -2,28ZM29,28Q38,20 40,8Q47,20 40,30Z', white, 2),
  sulk: () => line('M4,30q8,-6 16,0', ink, 2.6),
  roar: () => gape('M-10,22Q12,18 36,20Q34,42 12,42Q-8,42 -10,22Z', 'M-6,18l5,13 5,-13ZM22,18l5,13 5,-13Z'),
};

/** A monster's scowl, as a function of mood. Further options are the eyes'. */
export const snarl =
  ({ mouth = 'teeth', y = 3, width = 10, brows = 0, ...eyes } = {}) =>
  (mood) =>
    wildEye(-4, y, width, 1, mood, eyes) +
    wildEye(29, y, width * 0.8, -1, mood, eyes) +
    (brows ? line(`M-17,${y - 14}L8,${y - 4}M20,${y - 4}L39,${y - 14}`, ink, brows) : '') +
    maws[mood === 'fierce' && mouth === 'sulk' ? 'roar' : mouth]();
