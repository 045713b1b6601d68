// The emblems of the four battle cards, each about 76 units tall around the origin.

import { cutOut, ellipse, fill, inked, line, palette, place, roundRect, shape } from '../kit/index.mjs';

const { gold, leather, steel, white } = palette;

const sword = () =>
  place(-17, 19, shape('M-6.5,-6V-56L0,-69L6.5,-56V-6Z', '#eef3fb', { depth: 0, inside: fill('M0,-70H9V0H0Z', steel) }) +
    shape(roundRect(-3.5, -2, 7, 16, 2), leather, { depth: 2 }) +
    shape('M-17,-9Q0,-3 17,-9V-2Q0,4 -17,-2Z', gold, { depth: 2 }) + inked(ellipse(0, 17, 5), gold, 2.4), { rotate: 40 });

const shield = () =>
  shape('M-27,-26Q-10,-26 0,-35Q10,-26 27,-26C30,4 20,24 0,36C-20,24 -30,4 -27,-26Z', '#e6eef8', { depth: 4 }) +
  shape('M-19,-19Q-8,-20 0,-26Q8,-20 19,-19C20,4 14,17 0,27C-14,17 -20,4 -19,-19Z', '#5cb8ff',
    { depth: 0, outline: 2, inside: fill('M0,-30h30v60h-30Z', '#2c6fd0') });

function flask() {
  const glass = '#e2f6ee';
  const brew = shape('M-32,6Q-14,-3 0,5T32,3V40H-32Z', '#7ee04a', { depth: 5, outline: 1.8 }) +
    fill(ellipse(6, 18, 4) + ellipse(-6, 24, 2.5), white, 0.85) + line('M-17,10Q-17,0 -9,-5', white, 3.5);
  return shape('M-9,-24H9V-13C34,-2 30,35 0,35C-30,35 -34,-2 -9,-13Z', glass, { depth: 3, inside: brew }) +
    shape(roundRect(-7, -38, 14, 14, 3), '#c98a45', { depth: 3 }) + shape(roundRect(-13, -27, 26, 8, 3), glass, { depth: 2 });
}

const bolt = () =>
  shape('M-4,-37H22L8,-10H26L-14,39 -4,6H-23Z', '#fff2a0', { depth: 0, inside: fill('M22,-37L-2,-2H12L-14,39 40,0Z', '#ffc933') });

export const cardTypes = {
  ATK: { colour: palette.attack, draw: sword },
  ES: { colour: palette.shield, draw: shield },
  PT: { colour: palette.potion, draw: flask },
  EN: { colour: palette.energy, draw: bolt },
};

export const cardEmblem = (type, x, y, scale = 1) => place(x, y, cutOut(cardTypes[type].draw, scale < 0.7 ? 10 : 7), { scale });
