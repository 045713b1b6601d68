// What shows on a figure when it is healed, when a status arrives and while one lasts; and the smoke that it appears in.

import { emblem } from '../interface/ornaments.mjs';
import { skeleton } from '../pipeline/assets.mjs';
import {
  each, ellipse, fill, glow, inked, leaf, line, palette, place, radial, star, times, tint, tube,
} from '../scenery/index.mjs';
import { effect, loop, many, wave } from './motion.mjs';
import {
  bloom, bubble, burst, chest, cross, drop, feet, halo, hoop, hues, note, rising, shard, shockwave, sigil, smoke, snowflake, spirit,
  tongue, twinkle,
} from './sprites.mjs';

const { ink, white, gold } = palette;
const period = 2;
const crown = -165;

/** A sprite that is always there. */
const steady = (part, channels) => ({ part, alpha: 1, ...channels });

const stream = (part, count, options) => rising(part, count, { spread: period, life: 1.2, ...options });

/** Sprites that circle the figure at height `y`, and are smaller and fainter behind it. */
const orbit = (part, count, y, radius) => many(count, (share) =>
  ({ part, x: wave(0, radius, share), y: wave(y, radius * 0.26, share + 0.25), scale: wave(0.9, 0.22, share + 0.25),
    alpha: wave(0.75, 0.25, share + 0.25) }));

/** A sign that bobs beside the head. Statuses that are often seen together keep to different places. */
const sign = (name, color, x = 0, y = crown - 26) =>
  steady(glow(0, 0, 44, color, 0.6) + emblem(name, 0, 0, 52, { color, outline: 7 }), { x, y: wave(y, 5) });

const dome = (colour) => steady(radial(ellipse(0, 0, 104, 124), [[colour, 0], [colour, 0.08, 0.7], [colour, 0.6]]) +
  line(ellipse(0, 0, 104, 124), tint(colour), 3.5) +
  line('M-76,-50Q-62,-92 -26,-104', white, 6, 0.8), { y: chest - 10, scale: wave(1, 0.025), alpha: wave(0.85, 0.15) });

const channel = (colour, part) => [
  many(2, (share) => ({ part: hoop(colour), at: share * period, life: period, y: [feet, crown], scaleX: [1.05, 0.6],
    scaleY: [0.32, 0.18], alpha: [0, 0.9, 0.6, 0.3, 0] })),
  steady(sigil(colour), { y: feet, scaleX: 1.1, scaleY: 0.34, alpha: wave(0.7, 0.2) }), stream(part, 6, { width: 80, lift: 180 })];

const zed = ((d) => line(d, ink, 12) + line(d, '#d8e0ff', 6))('M-12,-13H12L-12,13H12');
const vein = times(4, (i) => place(0, 0, line('M7,-22Q7,-7 22,-7', ink, 13) + line('M7,-22Q7,-7 22,-7', '#ff4a40', 7),
  { rotate: i * 90 }));
const iceCase = fill('M-78,56L-88,-60 -56,-150 10,-178 70,-136 88,-40 76,56 0,68Z', hues.ice, 0.42) +
  fill('M-88,-60L-56,-150 10,-178 -30,-110 -50,50 -78,56Z', white, 0.3) +
  line('M-78,56L-88,-60 -56,-150 10,-178 70,-136 88,-40 76,56', '#e8faff', 4.5) +
  each([[-66, -16, 0.5], [64, 18, 0.56], [-30, -6, 0.3], [30, 8, 0.26]], ([x, rotate, scale]) =>
    place(x, 58, shard(hues.ice), { rotate, scale }));
const roots = each(['M-62,6Q-66,-34 -20,-30T34,-62', 'M62,6Q68,-26 20,-20T-40,-58', 'M-10,10Q-26,-8 6,-44'], (d) =>
  tube(d, '#7a6a38', 11)) + leaf(44, -66, 1.7, -30, '#78b850') + leaf(-50, -62, 1.7, 210, '#78b850');
const poisoned = (colour) => stream(bubble(colour), 6, { y: -50, width: 62, lift: 110 });

const lasting = {
  Stun: () => orbit(inked(star(0, 0, 20, 9, 5), '#ffd84a', 3.5), 3, crown, 56),
  Freeze: () => [steady(iceCase), stream(twinkle(hues.ice), 3, { y: -70, lift: 10, life: 0.6 })],
  Sleep: () => many(3, (share) =>
    ({ part: zed, at: share * period, life: period, x: [36, 64, 70, 96], y: [-130, -226], scale: [0.5, 1.3] })),
  Taunt: () => [steady(vein, { x: 56, y: -140, scale: wave(1, 0.16, 0, 3) })],
  Root: () => [steady(roots, { y: feet, scaleY: wave(1, 0.04) })],
  Blind: () => many(3, (share, i) =>
    steady(smoke('#4a3c68'), { x: wave(i * 34 - 32, 8, share), y: wave(-92, 4, share), scaleX: 0.72, scaleY: 0.48, alpha: 0.85 })),
  Exhaust: () => stream(drop('#a8d8f8'), 2, { y: -130, lift: -50, width: 84 }),
  Bleeding: () => stream(drop(hues.blood), 4, { y: -40, lift: -80, life: 0.8, width: 48, size: 0.9 }),
  Burning: () => stream(tongue(), 8, { y: 14, lift: 70, life: 0.8, size: 0.75 }),
  Poisoning: () => poisoned(hues.venom),
  FrogPoison: () => poisoned('#48d8b0'),
  Regeneration: () => stream(cross(hues.life), 3, { y: -10, width: 70, size: 0.8 }),
  Blessing: () => [steady(hoop(gold), { y: wave(crown - 14, 4), scaleX: 0.46, scaleY: 0.15 })],
  Precaution: () => [dome('#8fc8ff')],
  Invincibility: () => [dome(hues.holy), orbit(twinkle(hues.holy), 3, chest, 100)],
  ImmortalBarriering: () => [dome('#ff7060')],
  Intergrowth: () => orbit(leaf(0, 0, 1.7, -30, '#88d058'), 3, 10, 76),
  ArcaneMark: () => [steady(sigil(hues.arcane), { x: -58, y: crown, scale: 0.32, rotation: [0, 60] })],
  AssassinMark: () => [sign('plain-dagger', '#ff6a78')],
  HuntingMark: () => [sign('crosshair', '#ff9a4a')],
  DuelBuff: () => [sign('crossed-swords', gold, -62, crown)],
  RagnarokBuff: () => [sign('death-skull', '#c898ff', 62, crown - 10),
    stream(smoke('#4a2c70'), 4, { size: 0.5, lift: 70, alpha: [0, 0.7, 0] })],
  Anger: () => stream(tongue(['#e8383c', '#ffb070', '#781830']), 7, { width: 96, size: 0.8, lift: 150 }),
  StarfallBuff: () => channel(hues.moon, twinkle(hues.holy)),
  ElegyBuff: () => channel(hues.ghost, place(0, 0, spirit(hues.ghost), { scale: 0.6 })),
  WarsongBuff: () => channel(hues.holy, note(hues.holy)),
  CatastropheBuff: () => channel(hues.dark, twinkle(hues.arcane)),
  IceNovaBuff: () => channel(hues.ice, snowflake(white)),
  LavaBurstBuff: () => channel(hues.fire, place(0, 0, tongue(), { scale: 0.6 })),
  SandStromBuff: () => channel(hues.sand, place(0, 0, smoke(hues.sand), { scale: 0.5 })),
};

const heal = () => effect(0.55, [shockwave(hues.life, 0, 1.05), bloom(hues.life, 0, 0.55),
  rising(cross(hues.life), 6, { spread: 0.16, life: 0.4, size: 1.3, y: -10 }),
    rising(twinkle(hues.life), 7, { spread: 0.16, life: 0.4, width: 80, lift: 180 })], { density: 1.2 });

/** The stage puts the status's own picture in place of the part `picture`. */
function arrival() {
  const y = [0, -52, -58, -62, -66, -100];
  const rig = effect(0.65, [{ part: halo(white), y, scale: 0.9, alpha: [0, 0.6, 0.3, 0.2, 0], additive: true },
    burst(twinkle(hues.holy), 6, { at: 0.08, y: -52, reach: 84, size: 0.7 })], { density: 1.2 });
  rig.parts.picture = { box: [-54, -54, 108, 108], draw: fill(ellipse(0, 0, 44), white) };
  rig.bones.push({ name: 'picture' });
  rig.slots.push({ name: 'picture' });
  rig.animations.default.bones.picture = { y: y.map((value, i) => [i * 0.13, value]), scale: [[0, 0.2], [0.2, 1, 'back']] };
  rig.animations.default.slots.picture = { alpha: [[0, 0], [0.06, 1], [0.52, 1], [0.65, 0]] };
  return rig;
}

const smokeScreen = () => effect(0.8, [
  [[0, -72], [-34, -44], [34, -46], [-38, 6], [38, 4], [0, 20], [0, -26]].map(([x, y], i) => ({
    part: smoke(i % 2 ? '#d8d0e4' : '#f0ecf4'), x: [x * 0.3, x, x * 1.3], y: [y * 0.3, y, y - 22],
      scale: [0.2, 1.15, 1.25, 1.2, 0.6], rotation: [0, x], alpha: [0, 1, 1, 1, 1, 1, 0.6, 0],
  })), burst(twinkle(hues.holy), 7, { at: 0.2, y: -26, reach: 100, size: 0.6 })], { events: [[0.28, 'appear']] });

export default function* () {
  const skillAni = (id, define) => skeleton(`SkillAni/${id}/${id}`, define);
  yield skillAni('Heal', heal);
  yield skillAni('BuffTemp', arrival);
  yield skillAni('Smoke', smokeScreen);
  for (const [id, sprites] of Object.entries(lasting)) yield skillAni(id, () => loop(period, sprites(), { density: 1.2 }));
}
