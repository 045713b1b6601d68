// Weapons and shields that several figures share, upright and gripped at the origin, and what they shoot.

import {
  dots, ellipse, fill, glow, gradient, line, palette, place, roundRect, shade, shape, star, symmetric, tint, tube,
} from '../../kit/index.mjs';

const { brass, gold, ink, iron, leather, paper, steel, white, wood } = palette;

export const shaft = (top, colour = wood, bottom = 44, width = 5.5) => tube(`M0,${bottom}V${top}`, colour, width);

/** A blade with its far half in shadow. */
export const blade = (d, metal = '#e6eef8') => shape(d, metal, { depth: 0, inside: fill('M0,-160h60V0H0Z', shade(metal, 0.3)) });

export const hilt = (metal = gold, span = 19) =>
  tube('M0,-10V12', leather, 6) +
  shape(`M${-span},-21Q0,-14 ${span},-21L${span - 2},-10Q0,-6 ${2 - span},-10Z`, metal, { depth: 2 }) +
  shape(ellipse(0, 16, 5), metal, { depth: 2 });

export const sword = ({ length = 94, width = 9, metal, guard = gold } = {}) =>
  blade(`M${2 - width},-14L${-width},${18 - length} 0,${-length} ${width},${18 - length} ${width - 2},-14Z`, metal) +
  hilt(guard, width + 10);

export const scimitar = (metal = '#e6eef8') =>
  shape('M-5,-12C-2,-40 -8,-62 -24,-88C8,-78 24,-48 7,-12Z', metal, { depth: 5 }) + hilt(gold, 13);

export const dagger = (metal = '#d5dde8') =>
  shape('M-5,-12C-10,-30 -8,-46 8,-60Q6,-42 12,-35L6,-31 9,-25 6,-12Z', metal, { depth: 4 }) +
  tube('M0,-8V12', leather, 6) +
  tube('M-10,-11H11', brass, 4);

const axeHead = (metal) =>
  shape('M4,-72Q20,-72 28,-90C48,-70 48,-48 28,-30Q20,-50 4,-50Z', metal, {
    depth: 4,
    inside: line('M30,-90C47,-70 47,-48 30,-30', white, 9),
  });

export const axe = ({ metal = steel, double = false } = {}) =>
  shaft(-84, wood, 26, 7) +
  (double ? symmetric(() => axeHead(metal)) : axeHead(metal)) +
  shape(roundRect(-7, -76, 14, 30, 3), brass, { depth: 3 });

export const spear = ({ metal = steel, tassel = palette.attack, length = 116 } = {}) =>
  shaft(40 - length) +
  place(
    0,
    116 - length,
    shape('M0,-116Q16,-88 3,-74H-3Q-16,-88 0,-116Z', metal, { depth: 5 }) + shape('M-4,-72h8l12,20 -10,-4 -2,8Z', tassel, { depth: 2 }),
  );

/** A tongue of fire standing on (x, y). */
export const flame = (x, y, scale = 1, colour = palette.flame) =>
  place(
    x,
    y,
    glow(0, -18, 44, colour, 0.8) +
      shape('M0,0C-17,-4 -13,-22 -4,-30L-2,-24Q1,-38 8,-46Q7,-32 12,-24C17,-12 11,-2 0,0Z', colour, {
        depth: 0,
        outline: 2,
        inside: fill(ellipse(0, -11, 6.5, 9), '#fff6c0'),
      }),
    { scale },
  );

export const orb = (x, y, radius, colour) =>
  glow(x, y, radius * 3, colour, 0.75) +
  shape(ellipse(x, y, radius), colour, {
    depth: radius * 0.35,
    inside: fill(ellipse(x - radius * 0.3, y - radius * 0.35, radius * 0.32), white, 0.9),
  });

/** A forked staff that cradles `crown`, which is drawn around (0, -80). */
export const staff = (crown, colour = wood) => tube('M0,46V-56C-20,-62 -22,-88 -8,-98M0,-56C16,-60 22,-74 18,-86', colour, 6) + crown;

const arrowShaft = (fletching) =>
  tube('M-34,0H26', paper, 2) +
  shape('M22,-6L40,0 22,6Z', steel, { depth: 1, outline: 2 }) +
  shape('M-24,0l-8,-6h-10l5,6 -5,6h10Z', fletching, { depth: 1, outline: 2 });

/** A bow at rest and drawn. */
export function bow(colour = '#c98a45', { scale = 0.9, fletching = palette.attack } = {}) {
  const string = (d) => line(d, ink, 3.5) + line(d, paper, 1.4);
  const limbs = (tip) => tube(`M${tip - 4},-66C${tip + 4},-44 10,-40 2,0C10,40 ${tip + 4},44 ${tip - 4},66`, colour, 7);
  return {
    rest: place(2, 0, string('M-18,-58V58') + limbs(-18), { scale }),
    drawn: place(2, 0, string('M-26,-56L-46,4 -26,56') + limbs(-26) + place(-8, 2, arrowShaft(fletching)), { scale }),
  };
}

export const quiver = (fletching = palette.attack) =>
  place(
    -36,
    -62,
    tube('M-5,0L-8,-30M0,0V-30M5,0L8,-30', paper, 2) +
      shape('M-8,-24l-5,-6v-14l5,5 5,-5v14ZM8,-24l-5,-6v-14l5,5 5,-5v14ZM0,-28l-5,-6v-14l5,5 5,-5v14Z', fletching, {
        depth: 1,
        outline: 2,
      }) +
      shape(roundRect(-10, -14, 20, 40, 4), leather, { depth: 4 }),
    { rotate: -52 },
  );

export const kiteShield = (field, emblem = fill(star(2, 0, 17, 6), paper), rim = gold) =>
  shape('M-25,-28Q0,-26 2,-34Q6,-26 27,-28C30,4 20,24 2,38C-18,24 -28,4 -25,-28Z', rim, { depth: 4 }) +
  shape('M-19,-21Q0,-20 2,-25Q6,-20 21,-21C22,4 15,18 2,29C-13,18 -21,4 -19,-21Z', field, { depth: 7, outline: 1.8 }) +
  emblem;

export const roundShield = (field = wood, rim = iron, emblem = shape(ellipse(3, 0, 7), steel, { depth: 3 })) =>
  shape(ellipse(2, 0, 25, 27), rim, { depth: 3 }) +
  shape(ellipse(2, 0, 18, 20), field, { depth: 4, outline: 2 }) +
  fill(dots([[2, -23.5], [2, 23.5], [-19.5, 0], [23.5, 0]], 1.6), ink) +
  emblem;

// Missiles fly to the right.

const wake = (colour, width) => gradient(`M0,${-width}L-80,0 0,${width}Z`, [[colour, 0], [colour, 0.9]], [1, 0]);

export const arrow = (fletching = palette.attack) => place(-20, 0, wake(white, 4)) + arrowShaft(fletching);

export const bullet = (colour = palette.sun) => wake(colour, 5) + glow(0, 0, 18, colour) + fill(ellipse(0, 0, 8, 4), white);

/** A ball of magic around `core`. */
export const bolt = (colour, core = fill(ellipse(0, 0, 12), tint(colour, 0.3)) + fill(ellipse(2, 0, 7), white)) =>
  wake(colour, 13) + glow(0, 0, 38, colour, 0.9) + fill(star(-36, -13, 6, 2) + star(-54, 9, 5, 1.6), white) + core;

export const fireball = (colour = palette.flame) => wake(colour, 12) + place(14, 0, flame(0, 0, 1.2, colour), { rotate: -90 });

export const shard = (colour) => bolt(colour, shape('M-22,0L-8,-9 28,0 -8,9Z', tint(colour), { depth: 4, outline: 2 }));

export const notes = (colour) =>
  bolt(
    colour,
    shape(`${ellipse(-9, 10, 7, 5.5)}${ellipse(13, 6, 7, 5.5)}M-5,8V-16L20,-21V5H16V-12L-1,-9V8Z`, white, { depth: 1, outline: 1.6 }),
  );
