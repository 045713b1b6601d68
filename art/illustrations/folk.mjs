// People who never fight: a short way to dress one, their hats, and how a figure is stood in a picture.

import { beard, cowl, ear, elfEar, face, hairCap, head, hood, longHair, moustache, skins } from '../figures/parts/faces.mjs';
import { arms, boots, cloak, garment } from '../figures/parts/wardrobe.mjs';
import { biped } from '../figures/rig/biped.mjs';
import { stillOf } from '../figures/rig/puppet.mjs';
import { cabochon } from '../items/parts.mjs';
import {
  contactShadow, dots, ellipse, fill, glow, inked, line, mirrored, palette, place, puff, shade, shape, tint, tube,
} from '../kit/index.mjs';

const { brass, gold, ink, paper, steel, sun, white } = palette;

export const hats = {
  kettle: (metal = steel) => shape('M-42,-22C-44,-74 46,-74 44,-24Z', metal, { inside: line('M2,-62V-24', white, 4, 0.7) }) +
    shape('M-62,-8Q-50,-30 0,-32Q52,-32 64,-12Q0,-22 -62,-8Z', metal, { depth: 3 }),
  miner: (colour) => shape('M-46,-14C-50,-74 50,-74 46,-24L58,-14Q4,-26 -46,-14Z', colour) + glow(22, -42, 44, sun, 0.9) +
    shape(ellipse(22, -42, 13), brass, { depth: 2 }) + inked(ellipse(23, -42, 8), '#fff8d0', 2),
  brimmed: (colour, band = gold, plume) =>
    (plume ? shape('M-14,-44C-24,-92 -70,-92 -84,-52Q-72,-60 -66,-52Q-56,-60 -50,-46Z', plume) : '') +
    shape('M-34,-28L-28,-64Q2,-76 32,-64L38,-30Z', colour, { inside: line('M-36,-36Q2,-44 40,-38', band, 9) }) +
    shape('M-68,-14Q-50,-38 0,-34Q50,-42 68,-22Q40,-14 0,-20Q-40,-10 -68,-14Z', colour, { depth: 3 }),
  tall: (colour, band = gold) => shape('M-34,-26L-40,-88Q0,-100 42,-88L38,-28Z', colour, { inside: line('M-40,-38Q2,-44 42,-40', band, 10) }) +
    shape('M-52,-20Q0,-40 56,-24Q52,-12 0,-20Q-40,-12 -52,-20Z', shade(colour, 0.2), { depth: 2 }),
  pointed: (colour, band = gold) => shape('M-36,-28Q-26,-66 -16,-80L-46,-78Q-20,-112 8,-96Q26,-70 38,-30Z', colour, { inside: line('M-38,-36Q2,-46 40,-38', band, 9) }) +
    shape('M-70,-10Q-44,-36 0,-34Q46,-40 70,-18Q0,-24 -70,-10Z', colour, { depth: 3 }),
  mitre: (colour) => shape('M-38,-18Q-56,-66 2,-106Q58,-66 42,-20Q2,-30 -38,-18Z', colour, { inside: line('M4,-104V-26M-42,-24Q2,-36 46,-26', gold, 11) }) + cabochon(4, -60, 8, palette.attack),
  beret: (colour) => shape('M-40,-20C-84,-44 -30,-72 14,-64C52,-60 60,-36 42,-22Q0,-32 -40,-20Z', colour) + cabochon(26, -38, 6, gold),
  mortar: (colour) => shape('M-38,-20V-50H40V-22Q0,-32 -38,-20Z', colour) + shape('M-66,-52L0,-76 68,-54 4,-36Z', colour, { depth: 3 }) + tube('M2,-56L-50,-46V-14', gold, 3),
  headband: (colour) => shape('M-44,-8L-68,4 -60,-14 -72,-24 -46,-20Z', colour, { depth: 2 }) + shape('M-46,-24Q0,-36 46,-28V-15Q0,-23 -46,-10Z', colour, { depth: 2 }),
  kerchief: (colour) => shape(ellipse(-52, 4, 12, 16), colour) +
    shape('M-48,4C-60,-66 54,-72 47,-16Q0,-32 -48,4Z', colour, { inside: fill(dots([[-28, -28], [-4, -42], [22, -38], [-36, -10]], 3.5), gold) }),
  bun: (colour) => shape(puff(-18, -58, 21, 17, { lobes: 7 }), colour, { depth: 4 }) + tube('M-46,-74L8,-52', gold, 2.5),
  antlers: () => tube('M-26,-40Q-46,-64 -42,-96M-40,-66l-22,-12M-40,-76l16,-14M28,-42Q48,-64 44,-96M42,-66l22,-12M42,-76l-16,-14', palette.bone, 6),
};

export const spectacles = (rim = gold) => fill(ellipse(-3, 8, 13) + ellipse(29, 8, 11), white, 0.25) + line(`${ellipse(-3, 8, 13)}${ellipse(29, 8, 11)}M10,6h8M-16,6l-18,-3`, rim, 3);

export const beak = () => shape('M2,12Q48,2 76,48Q40,34 4,38Q-6,24 2,12Z', paper, { depth: 4, inside: line('M8,26Q44,20 72,44', ink, 1.8) }) +
  inked(ellipse(-6, 4, 12) + ellipse(28, 2, 9), '#9be04a', 5);

/** A piece of equipment, made small enough to hold. */
export const held = (draw, y = -18, scale = 0.36, rotate = 0) => place(0, y, draw(), { scale, rotate });

/**
 * The design of a figure. `hair` is [colour, fringe, length]; `clothes` is [cut, colour, options] and `look` goes to the face.
 * `near` and `far` are what the hands hold, and `front` what is carried before the body.
 */
export function person({ skin: tone = 'fair', jaw, hair, whiskers, hooded, elf, hat = '', look, clothes, sleeve, cape, width = 1, near, far, front }) {
  const skin = skins[tone];
  const [cut, colour, options] = clothes;
  const [hairColour, fringe, length] = hair ?? [];
  const brows = shade(hairColour ?? whiskers?.[1] ?? ink, 0.5);
  const growth = whiskers ? (whiskers[0] === 'beard' ? beard(whiskers[1]) : '') + moustache(tint(whiskers[1], 0.1)) : '';
  return biped({
    style: 'cast',
    build: { width },
    rest: near ? { near: [-48, -54, -14] } : {},
    head: head(skin, { jaw, bald: !hair && !hooded }),
    face: face({ iris: '#6a4a30', brows, ...(whiskers && { mouth: 'none' }), ...look }),
    hair: (hooded ? hood(hooded) : '') + (length ? longHair(hairColour, length) : ''),
    hat: growth + (hair ? hairCap(hairColour, fringe) : '') + (hooded ? cowl(hooded) : (elf ? elfEar : ear)(skin)) + hat,
    torso: garment(cut, colour, options),
    cloak: cape && cloak(cape),
    arms: arms({ sleeve: sleeve ?? colour, hand: skin, bell: cut === 'robe' }),
    legs: boots(),
    weapon: near,
    offhand: far,
    extras: front ? [{ front: true, art: front }] : [],
  });
}

/** Stands a figure on (x, y). At scale 1 a person is 170 tall. */
export function stand(design, x, y, scale = 1, { flip = false } = {}) {
  const still = () => stillOf(design);
  return contactShadow(x, y, 44 * scale) + place(x, y, flip ? mirrored(still) : still(), { scale });
}
