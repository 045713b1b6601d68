// The buildings of Veduzad, each with the middle of its doorstep at the origin.

import { sakiaForms } from '../../figures/bosses/sakia.mjs';
import { likeness } from '../../figures/rig/puppet.mjs';
import { emblem } from '../../interface/ornaments.mjs';
import { factions } from '../../interface/widgets.art.mjs';
import {
  arch, banner, barrel, brazier, bush, chamfer, column, crates, crystals, each, ellipse, fence, fill, flame, flower, glow, house, inked, lantern, line,
  litWindow, masonry, palette, place, planking, prop, puff, rect, roundShield, shade, shingles, solid, stainedWindow, standard, statue, tent, times, tint,
  tube, weaponRack,
} from '../../scenery/index.mjs';

const { gold, paper, wood, iron } = palette;
const sandstone = '#dccba8';
const slate = '#a89ca8';

const wall = (x, y, width, height, colour) => solid(rect(x, y, width, height), colour, {
  inside: masonry([x, y, width, height], colour, [36, 19]) + fill(rect(x + width * 0.8, y, width, height) + rect(x, y, width, 16), '#3a1f5c', 0.22),
});

/** `d` must lie within the box. */
const roof = (d, box, colour) => solid(d, colour, { inside: shingles(box, colour) + fill(rect(box[0] + box[2] * 0.62, box[1], box[2], box[3]), '#3a1f5c', 0.16) });

const door = (x, y, width, height) => solid(arch(x, y, width + 16, height + 8), tint(slate), { depth: 2 }) +
  solid(arch(x, y, width, height), wood, { depth: 5, inside: line(`M${x},${y}v${-height}M${x - width},${y - height * 0.3}h${2 * width}m0,${-height * 0.35}h${-2 * width}`, '#4a2c30', 2.5) });

const steps = (width, count, colour = sandstone) => times(count, (i) => solid(chamfer(-width / 2 + i * 14, -14 - i * 13, width - i * 28, 16, 3), colour, { depth: 3 }));

const pennant = (x, y, colour) => tube(`M${x},${y}v-40`, wood, 3) + solid(`M${x + 2},${y - 40}q20,-4 38,10q-20,0 -38,10Z`, colour, { depth: 2 });

const turret = (x, width, height, colour) => {
  const [half, peak] = [width / 2 + 12, height + width * 1.15];
  return wall(x - width / 2, -height, width, height, sandstone) + pennant(x, 6 - peak, gold) +
    roof(`M${x - half},${6 - height}Q${x - 10},${-height - 30} ${x},${-peak}Q${x + 10},${-height - 30} ${x + half},${6 - height}Q${x},${18 - height} ${x - half},${6 - height}Z`,
      [x - half, -peak, 2 * half, peak - height + 20], colour) + litWindow(x, 66 - height, 20, 34);
};

const smoke = (x, y) => times(4, (i) => fill(puff(x + i * i * 4, y - i * 17, 12 + i * 5, 9 + i * 3, { lobes: 7 }), '#fff0e0', 0.5 - i * 0.1));

const sign = (x, y, symbol, colour) => solid(ellipse(x, y, 25), gold, { depth: 2 }) + inked(ellipse(x, y, 20), colour, 1.5) + emblem(symbol, x, y, 30, { outline: 2 });

const factionHall = prop(200, () => {
  const blue = '#4a68b8';
  return wall(-150, -150, 300, 150, sandstone) + roof('M-160,-144L-120,-216H120L160,-144Z', [-160, -216, 320, 74], blue) +
    turret(-168, 66, 190, blue) + turret(168, 66, 190, blue) +
    solid('M-62,0V-212L0,-276 62,-212V0Z', sandstone, { inside: masonry([-62, -280, 124, 280], tint(sandstone, 0.2), [36, 19]) }) + tube('M-72,-204L0,-280 72,-204', blue, 11) +
    stainedWindow(0, -150, 44, 78) + door(0, -22, 60, 86) + steps(150, 2) +
    each(Object.values(factions).slice(1), ([colour], i) => banner([-116, -82, 82, 116][i], -136, 0.58, { colour, length: 140 })) +
    pennant(0, -282, factions.Auland[0]);
});

const officersLodge = prop(150, () => {
  const green = '#3f8478';
  return wall(40, -250, 96, 250, slate) + solid('M30,-244v-44h22v16h14v-16h44v16h14v-16h22v44l-10,10H40Z', tint(slate, 0.2), { depth: 4 }) + pennant(88, -288, '#e2503f') +
    sign(88, -196, 'rank-3', '#3566c4') + litWindow(96, -96, 22, 38) +
    wall(-140, -120, 196, 120, sandstone) + roof('M-156,-112L-116,-196H34L72,-112Z', [-156, -196, 228, 86], green) +
    each([-84, -4], (x) => solid(`M${x - 22},-128v-30l22,-20 22,20v30Z`, paper, { depth: 3 }) + litWindow(x, -132, 18, 26)) +
    door(-42, -10, 46, 76) + litWindow(-106, -40, 28, 42) + litWindow(22, -40, 28, 42) + place(-42, 0, steps(96, 1));
});

const inn = () => smoke(92, -314) + house(-104, -8, 0.86, { roof: '#c8803c', height: 104 }) + house(34, 0, 1.3, { roof: '#c4504a' }) +
  tube('M144,-140h50', iron, 4) + line('M166,-140v20M186,-140v20', '#4a2c30', 2.5) + sign(176, -100, 'beer-stein', '#8f5a38') +
  barrel(168, 6, 0.66) + lantern(-44, -52, 0.7) + bush(-178, 12, 0.6, { berries: '#f7c0d8' });

const smithy = prop(170, () => {
  const steelRoof = '#6a7498';
  return solid('M-128,-150L-120,-262H-78L-70,-150Z', slate, { inside: masonry([-130, -264, 62, 116], '#a8786a', [22, 14]) }) + solid(chamfer(-128, -274, 58, 18, 3), slate, { depth: 3 }) +
    wall(-150, -130, 190, 130, slate) + solid(rect(40, -116, 118, 116), wood, { inside: planking([40, -116, 118, 116], '#6a4434', 20) }) +
    roof('M30,-160H130L180,-100H30Z', [30, -160, 150, 62], '#a8683c') + tube('M160,-100V0', wood, 8) +
    roof('M-168,-120L-126,-214H18L62,-120Z', [-168, -214, 230, 96], steelRoof) +
    solid(arch(-56, 0, 116, 104), tint(slate), { depth: 3 }) + inked(arch(-56, 0, 94, 92), '#5a2430', 2.5) + glow(-56, -26, 70, '#ff9a3a', 0.95) + flame(-56, -6, 0.95) +
    sign(-54, -166, 'anvil', '#b0344a') + roundShield(78, -66, 19, '#3f93e8') + roundShield(124, -66, 19, '#e2503f');
});

const anvil = prop(34, () => solid('M-20,0L-17,-22H17L20,0Z', wood) + solid('M-44,-52H30V-40Q10,-38 10,-30L18,-22H-18L-10,-30Q-12,-42 -44,-52Z', iron, { depth: 4 }));

const armoury = () => smoke(-100, -286) + smithy(0, 0) + anvil(40, 14, 0.9) + weaponRack(196, 12, 0.8) + barrel(-176, 8, 0.66);

const shrine = prop(190, () => {
  const marble = '#e6dcd0';
  return solid(rect(-150, -190, 300, 160), '#6a5c94', { inside: glow(0, -100, 170, '#9ff0ff', 0.7, 110) }) + steps(380, 3, marble) +
    solid('M-112,-212Q-108,-306 0,-314Q108,-306 112,-212Z', '#4cb0b4', { depth: 20, inside: line('M0,-314V-212M0,-314Q-62,-290 -60,-212M0,-314Q62,-290 60,-212', gold, 3) }) +
    crystals(0, -306, 0.5, { base: gold }) +
    statue(-96, -40, 0.66) + statue(96, -40, 0.66) + statue(0, -38, 0.86, { colour: '#f0cc78' }) +
    each([-146, -52, 52, 146], (x) => column(x, -38, 0.62, { height: 240, colour: marble, trim: gold })) +
    solid(chamfer(-176, -218, 352, 34, 6), marble, { depth: 5 }) +
    each(['#e2503f', '#3f93e8', '#9a62d8', '#62bd4e', '#f7b52c'], (colour, i) => inked(`M${i * 60 - 120},-212l10,11 -10,11 -10,-11Z`, colour, 2));
});

const target = prop(30, () => tube('M-24,0L0,-70 24,0', wood, 5) + solid(ellipse(0, -62, 33), '#e8c878', { depth: 4 }) +
  each([[24, '#e2503f'], [15, paper], [7, '#e2503f']], ([radius, colour]) => fill(ellipse(0, -62, radius), colour)) + tube('M2,-62l-34,-14', wood, 2));

const dummy = prop(24, () => tube('M0,0V-60M-34,-72H34', wood, 6) + solid('M-17,-84H17L20,-36Q0,-28 -20,-36Z', '#d8b878', { inside: line('M-20,-52H20', wood, 4) }) +
  solid(ellipse(0, -98, 16), '#e8cc94', { depth: 4 }) + solid('M-18,-100Q0,-134 18,-100Z', iron, { depth: 3 }) + roundShield(-34, -66, 15, '#3f93e8'));

const trainingCamp = () => fill(ellipse(0, -24, 236, 62), '#d8b478') + fence(-216, -62, 0.9, { posts: 5 }) + tent(116, -64, 0.92, { colour: '#3f78c8' }) +
  tent(-20, -34, 1.45) + standard(206, -30, 0.95, { colour: '#3566c4' }) + target(-186, -6, 1) + dummy(140, 10, 1) + crates(-122, 8, 0.5);

/** Turns any drawing into stone of that colour. */
const petrified = (markup, [red, green, blue], lift) => '<filter id="stone" color-interpolation-filters="sRGB"><feColorMatrix values="' +
  `${each([red, green, blue], (gain) => `${0.5 * gain} ${0.7 * gain} ${0.5 * gain} 0 ${lift} `)}0 0 0 1 0"/></filter><g filter="url(#stone)">${markup}</g>`;

function dragon() {
  const design = () => sakiaForms['Sakia-Dragon']({});
  const { focus } = design();
  return place(focus.x, focus.y, likeness(design, focus.width));
}

const chain = (fromX, fromY, toX, toY) => times(13, (i) => {
  const t = i / 12;
  const link = ellipse(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t + 60 * t * (1 - t), 7.5, 6);
  return line(link, palette.ink, 7) + line(link, '#d8b0ff', 3);
});

const plinth = prop(170, ({ rune }) => steps(330, 2, slate) + wall(-122, -70, 244, 44, slate) + solid(chamfer(-138, -86, 276, 20, 5), tint(slate, 0.25), { depth: 4 }) +
  glow(0, -46, 90, rune, 0.6, 34) + line('M-84,-40l8,-16 8,16M-46,-56v16h12M-8,-48l8,-9 8,9 -8,9ZM34,-56h12l-12,16h12M68,-56l8,16 8,-16', rune, 3.5));

const violetFire = ['#b060f0', '#f4d8ff', '#5a2a98'];
const cresset = (x) => column(x, 0, 0.6, { height: 96, colour: slate }) + flame(x, -62, 0.8, violetFire);

const sealedDragon = () => glow(0, -230, 250, '#b060f0', 0.5) + plinth(0, 0, 1, { rune: '#e0b0ff' }) + place(0, -84, petrified(dragon(), [0.92, 0.88, 1.1], 0.02), { scale: 0.92 }) +
  glow(56, -324, 24, '#ff70e0', 0.95) + chain(-10, -262, -186, -52) + chain(46, -258, 186, -52) + cresset(-190) + cresset(190);

const freedDragon = () => glow(0, -230, 250, '#fff0b8', 0.5) + plinth(0, 0, 1, { rune: gold }) + place(0, -84, petrified(dragon(), [1.55, 1.4, 1.1], 0.03), { scale: 0.92 }) +
  each([-118, 124], (x) => bush(x, -4, 0.8, { berries: '#f7c0d8' })) + times(7, (i) => flower(i * 36 - 108, -82, 1.5, [paper, '#f7c0d8'][i % 2])) + brazier(-190, 0, 0.8) + brazier(190, 0, 0.8);

export const buildings = {
  Faction: () => factionHall(0, 0) + bush(-108, 8, 0.55, { colour: shade('#5f9c4c', 0.1) }) + bush(108, 8, 0.55),
  Officer: () => officersLodge(0, 0) + standard(-160, 6, 0.8) + bush(122, 10, 0.6),
  Inn: inn,
  Armory: armoury,
  Statue: () => shrine(0, 0),
  Train: trainingCamp,
  SakiaBefore: sealedDragon,
  SakiaAfter: freedDragon,
};
