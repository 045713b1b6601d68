// The bosses that go on four legs.

import {
  dots, each, ellipse, fill, glow, inked, line, palette, place, polygon, puff, relit, shade, shape, star, tint, tube,
} from '../../kit/index.mjs';
import { fangs, featherWing, seam } from '../parts/anatomy.mjs';
import { bolt, fireball, flame, shard } from '../parts/armoury.mjs';
import { emberEye, wildEye } from '../parts/faces.mjs';
import { colossus } from '../rig/creature.mjs';

const { bone, frost, ink, night, stone, white } = palette;
const [gums, wound] = ['#6a1f38', '#c84858'];

const toes = {
  claws: inked('M4,1q6,-20 14,0q8,-20 14,0q8,-18 14,0Z', bone, 2),
  hoof: inked('M-30,-16Q8,-24 50,-18V2H-30Z', '#6a5a70', 2.4) + inked('M18,-20l-5,22h10Z', ink, 1),
};

/** A massive leg from its hip at (x, -height) to the ground. */
function pillar(name, role, x, height, colour, { foot = 'claws', inside = '' } = {}) {
  const outline = `M-36,${-height}Q0,${-height - 34} 36,${-height}C38,${-height * 0.6} 22,-44 24,-28Q42,-22 42,0H-26C-30,-30 -20,-44 -30,${-height * 0.6}Z`;
  const meltsIntoBody = fill(`M-34,${6 - height}L-40,${-height}Q0,${-height - 42} 40,${-height}L33,${6 - height}Z`, colour);
  const art = shape(outline, colour, { depth: 9, rim: 0, inside: toes[foot] + inside }) + (name.startsWith('near') ? meltsIntoBody : '');
  return { name, role, gain: 0.45, pivot: [x, -height], art: place(x, 0, art) };
}

const tufts = (centres, colour) =>
  line(
    each(centres, ([x, y]) => `M${x},${y}q4,10 10,12q2,-8 8,-10q2,10 10,12`),
    shade(colour, 0.55),
    2.6,
  );

export function Arktos(named) {
  const [fur, plume, horn] = ['#574f7c', '#6c78c8', '#f0c050'];
  const wing = (name, x, rotate, colour, lag) => ({
    name,
    role: 'slowWing',
    lag,
    pivot: [x, -160],
    art: place(
      x,
      -160,
      relit(() => featherWing(colour, shade(colour, 0.4))),
      { rotate, scale: [-1.75, 1.75] },
    ),
  });
  const crow = (name, x, y, lag) => ({ name, on: 'figure', role: 'float', gain: 2.5, lag, pivot: [x, y], art: place(x, y, rook()) });
  const rook = () =>
    shape('M-26,6L-12,-2 -22,-24 2,-10Q12,-16 18,-6L28,-2 17,2Q4,14 -26,6Z', night, { depth: 2 }) + fill(ellipse(12, -5, 2), '#ff5060');
  const shin = (x) => tube(`M${x},-70V-22`, horn, 24) + line(`M${x - 10},-52h20M${x - 10},-40h20M${x - 10},-28h20`, shade(horn, 0.5), 2);
  const claws = (x) =>
    each(
      [[-26, -1], [2, 1], [30, 1]],
      ([dx, side]) =>
        tube(`M${x},-22L${x + dx},-12`, horn, 13) +
        shape(`M${x + dx},-21q${side * 24},0 ${side * 22},24q${-side * 10},-12 ${-side * 24},-8Z`, white, { depth: 2 }),
    );
  const stubs = (x) =>
    tube(`M${x - 16},-10L${x},-22 ${x + 16},-10`, shade(horn, 0.25), 13) + inked(dots([[x - 20, -8], [x + 20, -8]], 5), wound, 2);
  const thigh = (x, colour) =>
    shape(
      `M${x - 36},-112C${x - 34},-156 ${x + 36},-156 ${x + 36},-112L${x + 30},-62 ${x + 16},-72 ${x + 6},-54 ${x - 6},-70 ${x - 22},-56 ${x - 24},-74 ${x - 36},-68Z`,
      colour,
      { depth: 8 },
    );
  const foreleg = (name, role, x, colour) => ({
    name,
    role,
    gain: 0.55,
    pivot: [x, -116],
    art: shin(x) + claws(x) + thigh(x, colour),
    broken: { part: 'ArktosTalons', art: shin(x) + stubs(x) + thigh(x, colour) },
  });
  const antler = (d) => tube(d, '#dcc69a', 8);
  return colossus({
    style: 'maul',
    arc: 'claws',
    named,
    halfWidth: 140,
    focus: [104, -168, 130],
    missile: bolt('#8a78d8', rook()),
    muzzle: [150, -160],
    colour: '#a890f0',
    sounds: { hit: 'hit_claw', hurt: 'screech' },
    pieces: [
      crow('highCrow', 176, -262, 0),
      wing('farWing', 10, 38, shade(plume, 0.25), 0.1),
      pillar('farHindleg', 'hindleg', -74, 84, shade(fur, 0.3)),
      foreleg('farTalon', 'foreleg', 70, shade(fur, 0.25)),
      {
        name: 'body',
        gain: 0.5,
        pivot: [-60, -70],
        art:
          shape('M-150,-100L-186,-118 -172,-94 -190,-84 -168,-76 -178,-58 -146,-66Z', plume, { depth: 4 }) +
          shape(
            'M-160,-84C-166,-150 -100,-176 -40,-176C10,-206 96,-186 104,-110C104,-66 60,-48 20,-52L4,-40 -10,-52 -30,-40 -44,-52 -110,-48C-140,-48 -158,-62 -160,-84Z',
            fur,
            { depth: 16, inside: tufts([[-70, -110], [-56, -84], [-130, -132]], fur) },
          ),
      },
      pillar('nearHindleg', 'hindleg', -116, 90, fur),
      wing('nearWing', -14, 6, plume, 0),
      foreleg('nearTalon', 'arm', 8, fur),
      {
        name: 'head',
        gain: 0.8,
        pivot: [70, -140],
        art:
          antler('M112,-206Q132,-226 130,-258M128,-232L152,-244') +
          shape('M52,-204L22,-196 38,-180 14,-164 36,-152 22,-126 48,-126 48,-98 72,-112 86,-84 102,-108 122,-96 128,-130Z', plume, {
            depth: 8,
          }) +
          shape('M48,-166C48,-226 140,-228 146,-172C146,-136 122,-120 94,-120L80,-130 66,-124 62,-140Z', '#48447c', { depth: 9 }) +
          antler('M80,-204Q58,-226 62,-264M63,-232L36,-244M62,-244L82,-260'),
        face: (mood) => wildEye(100, -174, 14, 1, mood) + line('M80,-194L120,-178', ink, 7),
      },
      {
        name: 'jaw',
        on: 'head',
        pivot: [116, -150],
        art: shape('M112,-152L184,-146Q160,-124 120,-130Z', shade(horn, 0.2), { depth: 4 }),
        broken: { part: 'ArktosBeak', art: shape('M112,-152L148,-148 140,-140 146,-132 120,-130Z', shade(horn, 0.3), { depth: 4 }) },
      },
      {
        name: 'beak',
        on: 'head',
        art:
          shape('M124,-190C164,-196 200,-172 200,-128Q180,-152 110,-148Q126,-166 124,-190Z', horn, { depth: 7 }) +
          fill(ellipse(142, -174, 5, 3), ink),
        broken: {
          part: 'ArktosBeak',
          art: shape('M124,-190L158,-188 148,-176 162,-168 148,-160 154,-150 110,-148Q126,-166 124,-190Z', shade(horn, 0.2), {
            inside: line('M148,-176l-14,4 -4,10', ink, 2),
          }),
        },
      },
      crow('lowCrow', 16, -304, 0.4),
    ],
  });
}

export function Reagar(named) {
  const [basalt, lava] = ['#54486a', '#ff7a2a'];
  const veins = (d) => seam(d, lava);
  const blaze = (radius, colour, turn) =>
    each([-150, -120, -90, -60, -30, 0, 30, 60, 95, 135, 180], (rotate) =>
      place(
        62,
        -146,
        shape(
          `M-30,-30C-42,${-radius * 0.65} -8,${-radius * 0.75} -16,${-radius}C22,${-radius * 0.85} 40,${-radius * 0.55} 30,-30Z`,
          colour,
          { depth: 0, outline: 2.2 },
        ),
        { rotate: rotate + turn },
      ),
    );
  const paw = (colour, claws) =>
    shape('M36,-104Q66,-132 98,-104L120,-52C160,-56 172,-24 166,0H84C70,-30 44,-60 36,-104Z', colour, {
      depth: 10,
      inside: line('M122,-22v22M144,-24v24', ink, 2.6) + claws.marks,
    }) + claws.tips;
  return colossus({
    style: 'maul',
    arc: 'claws',
    named,
    halfWidth: 140,
    focus: [92, -148, 140],
    missile: fireball(),
    muzzle: [150, -116],
    colour: lava,
    sounds: { hit: 'hit_claw' },
    pieces: [
      { name: 'tail', role: 'trail', pivot: [-140, -100], art: tube('M-140,-100C-184,-100 -150,-160 -166,-180', basalt, 12) },
      { name: 'tailFire', on: 'tail', role: 'flame', pivot: [-166, -174], art: flame(-166, -172, 1.4) },
      pillar('farHindleg', 'hindleg', -70, 84, shade(basalt, 0.3)),
      pillar('farForeleg', 'foreleg', 26, 90, shade(basalt, 0.3)),
      {
        name: 'body',
        gain: 0.5,
        pivot: [-60, -70],
        art:
          shape('M-122,-140L-118,-168 -96,-150 -82,-178 -62,-154 -42,-184 -24,-156Z', night, { depth: 5 }) +
          shape('M-152,-90C-156,-150 -100,-156 -50,-156L60,-176 84,-64Q20,-40 -44,-62Q-146,-40 -152,-90Z', basalt, {
            depth: 15,
            inside: veins('M-70,-152l10,24 -14,18 16,22M-60,-128l26,4 12,24 20,6M-126,-142l14,18 22,-2'),
          }),
      },
      pillar('nearHindleg', 'hindleg', -112, 90, basalt, { inside: veins('M-14,-84l16,18 -8,20 10,14') }),
      {
        name: 'paw',
        role: 'arm',
        gain: 0.5,
        pivot: [64, -104],
        art: paw(basalt, {
          marks: veins('M70,-86l22,18 2,22 22,10'),
          tips:
            glow(146, -8, 44, lava) +
            shape('M104,-16q20,-2 22,20l-22,-4ZM128,-18q22,0 22,22l-22,-4ZM152,-20q26,0 26,24l-24,-4Z', '#ffd060', { depth: 2 }),
        }),
        broken: {
          part: 'ReagarPaw',
          art: paw('#8a8496', {
            marks: line('M70,-86l22,18 2,22 22,10 10,-14M94,-46l-8,18M150,-48l-8,16 12,8', ink, 3),
            tips: shape(polygon([[164, 2], [170, -12], [184, -8], [186, 2]]), '#8a8496', { depth: 3 }),
          }),
        },
      },
      {
        name: 'mane',
        on: 'head',
        role: 'flame',
        gain: 0.45,
        pivot: [62, -146],
        art: glow(62, -150, 160, lava, 0.6) + blaze(120, '#e8482a', 0) + blaze(92, '#ffa030', 14),
        broken: {
          part: 'ReagarMane',
          art:
            shape(star(62, -146, 82, 64, 11), '#6a6480', {
              depth: 10,
              inside: fill(dots([[4, -160], [30, -200], [16, -112]], 3.5), lava),
            }) + fill(puff(10, -232, 18, 12), '#a8a0b8', 0.7),
        },
      },
      {
        name: 'jaw',
        on: 'head',
        pivot: [72, -118],
        art:
          inked('M72,-130H142L136,-96H80Z', '#ffb040') +
          fangs([[92, -98], [128, -98]], -14) +
          shape('M64,-120Q80,-98 138,-102Q138,-78 108,-78Q70,-80 64,-120Z', basalt),
      },
      {
        name: 'head',
        gain: 0.8,
        pivot: [56, -124],
        art:
          shape(ellipse(124, -200, 14), basalt, { depth: 4 }) +
          shape(ellipse(46, -196, 17), basalt, { depth: 4, inside: fill(ellipse(47, -193, 8), lava) }) +
          fangs([[90, -118], [134, -119]], 20) +
          shape('M36,-154C34,-216 140,-216 140,-160Q160,-138 144,-118Q126,-110 114,-122Q98,-108 76,-116C50,-112 36,-130 36,-154Z', basalt, {
            depth: 9,
            inside: fill(ellipse(112, -128, 38, 17), '#7a6c90') + veins('M96,-204l-4,16 8,10M42,-144l16,6 2,12'),
          }) +
          inked('M100,-146h28l-14,14Z', night) +
          line('M114,-132v10', ink, 2.6) +
          fill('M58,-178L98,-162Q84,-144 68,-152ZM140,-178L116,-162Q126,-148 138,-156Z', ink),
        face: (mood) => emberEye(78, -163, 13, 1, mood, '#ffd040') + emberEye(128, -164, 8, -1, mood, '#ffd040'),
      },
    ],
  });
}

export function Hakyo(named) {
  const [hide, ice, deepIce] = ['#68a8b0', '#c8ecfc', '#78b0e8'];
  const peak = (points, lit, colour = ice) => shape(polygon(points), colour, { depth: 0, inside: fill(polygon(lit), deepIce, 0.75) });
  const crystal = (x, y, rotate, scale) =>
    place(x, y, shape('M-9,0L-11,-26 0,-44 11,-26 9,0Z', '#a8a0f8', { depth: 6, outline: 2.6 / scale }), { rotate, scale });
  const plate = 'M74,-104L120,-92 164,-104 170,-52 122,-4 72,-50Z';
  return colossus({
    style: 'ram',
    named,
    halfWidth: 146,
    focus: [124, -152, 120],
    missile: shard(frost),
    muzzle: [176, -140],
    colour: frost,
    sounds: { hit: 'ice' },
    pieces: [
      { name: 'tail', role: 'trail', pivot: [-150, -60], art: shape('M-146,-76L-192,-48 -144,-44Z', hide, { depth: 5 }) },
      pillar('farHindleg', 'hindleg', -66, 66, shade(hide, 0.3)),
      pillar('farForeleg', 'foreleg', 84, 66, shade(hide, 0.3)),
      pillar('hindleg', 'hindleg', -118, 66, hide),
      pillar('foreleg', 'foreleg', 20, 66, hide),
      {
        name: 'body',
        gain: 0.35,
        pivot: [-20, -60],
        art:
          peak(
            [[20, -130], [46, -226], [70, -252], [116, -250], [112, -196], [96, -120]],
            [[92, -252], [120, -252], [110, -110], [70, -120]],
            tint(deepIce, 0.3),
          ) +
          peak(
            [[-154, -100], [-144, -186], [-116, -236], [-84, -190], [-70, -110]],
            [[-116, -236], [-70, -190], [-60, -100], [-112, -100]],
          ) +
          peak(
            [[-112, -110], [-86, -228], [-62, -244], [-30, -326], [8, -256], [28, -240], [62, -120]],
            [[-30, -326], [30, -260], [70, -110], [-14, -110], [-4, -190], [-34, -240]],
          ) +
          shape('M-56,-258L-30,-326 4,-262 -12,-270 -22,-252 -36,-272Z', white, { depth: 3 }) +
          shape('M-166,-68C-170,-130 -110,-150 -30,-150C50,-152 108,-130 110,-70Z', '#3c5888', {
            depth: 12,
            inside: line(
              'M-116,-140L-100,-104 -120,-70M-100,-104H-44L-30,-148M-44,-104L-26,-70M-36,-112L36,-106 50,-144M36,-106L54,-70',
              ink,
              3,
            ),
          }) +
          shape(
            'M-150,-124C-110,-168 50,-170 96,-122Q76,-112 62,-126Q44,-112 24,-130Q0,-114 -20,-132Q-44,-114 -66,-130Q-90,-112 -108,-128Q-130,-110 -150,-124Z',
            white,
            { depth: 5 },
          ) +
          shape('M-148,-56L-138,-26 -128,-54ZM-74,-50L-64,-18 -54,-50ZM-42,-50L-35,-28 -26,-50Z', ice, { depth: 3 }) +
          shape('M-174,-78Q-30,-62 116,-80L114,-56Q-30,-36 -172,-54Z', '#88a8c8', { depth: 6 }),
      },
      {
        name: 'nest',
        art:
          glow(92, -276, 64, '#c8b8ff') +
          crystal(68, -250, -50, 1) +
          crystal(118, -250, 50, 1) +
          shape('M72,-266C70,-312 114,-312 112,-266Q92,-246 72,-266Z', white, { inside: fill(dots([[86, -286], [100, -276]], 4), frost) }) +
          crystal(80, -244, -22, 0.75) +
          crystal(106, -244, 22, 0.75) +
          crystal(93, -242, 0, 0.55),
        broken: {
          part: 'HakyoNest',
          art: shape('M62,-246L60,-264 72,-256 80,-268 90,-254 104,-266 110,-254 124,-260 120,-244Z', '#8880c0', { depth: 3 }),
        },
      },
      { name: 'neck', art: shape('M66,-70C64,-110 76,-150 100,-166L140,-140C130,-110 140,-80 124,-50Z', shade(hide, 0.25), { depth: 8 }) },
      {
        name: 'breastplate',
        art:
          shape(plate, ice, { depth: 9, inside: fill('M122,-96L170,-104V-50L122,0Z', deepIce, 0.6) + line(plate, white, 9) }) +
          glow(121, -48, 34, frost) +
          inked(star(121, -48, 22, 8, 6), white, 2),
        broken: {
          part: 'HakyoShell',
          art:
            shape('M74,-104L104,-96 92,-82 100,-68 82,-64 86,-38 72,-50Z', deepIce, { depth: 4 }) +
            shape('M120,2L130,-16 146,-8 150,2ZM156,2l8,-12 12,12Z', ice, { depth: 3 }),
        },
      },
      {
        name: 'jaw',
        on: 'head',
        pivot: [116, -134],
        art:
          shape('M110,-126H168C184,-104 166,-90 176,-68Q156,-72 152,-86Q146,-76 148,-66C124,-76 104,-98 110,-126Z', white, {
            depth: 6,
            inside: line('M130,-110q2,16 10,26M154,-110q4,10 2,18', deepIce, 2),
          }) + shape('M108,-140L170,-134Q166,-112 140,-113Q112,-114 108,-140Z', bone, { depth: 4 }),
      },
      {
        name: 'head',
        gain: 0.7,
        pivot: [100, -130],
        art: shape('M84,-154C84,-204 156,-206 174,-168L184,-142 176,-122 166,-134Q130,-130 112,-124C92,-124 84,-138 84,-154Z', hide, {
          depth: 8,
          inside:
            inked('M164,-184Q152,-156 164,-130L190,-116V-170Z', bone, 2.4) +
            fill(dots([[104, -182], [118, -188], [96, -168]], 4), tint(hide)),
        }),
        face: (mood) =>
          wildEye(134, -158, 11, 1, mood, { sclera: '#e0f8ff', iris: '#2870d8' }) +
          inked('M152,-166Q130,-190 108,-180Q92,-170 84,-140Q104,-166 120,-168Q136,-170 152,-166Z', white, 2.4),
      },
    ],
  });
}

export function Yan(named) {
  const [hide, turf] = ['#96603e', '#78b048'];
  const menhir = (x, y, rotate, height) =>
    place(
      x,
      y,
      shape(polygon([[-16, 0], [-18, 12 - height], [-6, -height], [14, 4 - height], [17, 0]]), stone, {
        depth: 7,
        inside: height > 40 ? seam(`M0,${16 - height}l-7,10 7,10 7,-10Zv30`, '#a0f070') : '',
      }),
      { rotate },
    );
  const tusks =
    shape('M166,-58C204,-60 214,-104 186,-134C192,-104 184,-84 162,-80Z', shade(bone, 0.15), { depth: 4 }) +
    shape('M92,-48C52,-70 62,-128 106,-142C86,-116 90,-84 116,-66Z', bone, { depth: 7 }) +
    shape('M120,-44C106,-66 112,-98 136,-108C128,-88 130,-70 142,-54Z', bone, { depth: 5 }) +
    shape('M150,-42C176,-30 200,-44 204,-66C188,-54 174,-52 160,-56Z', bone, { depth: 4 });
  return colossus({
    style: 'ram',
    named,
    halfWidth: 146,
    focus: [112, -104, 160],
    colour: '#e8c080',
    pieces: [
      {
        name: 'tail',
        role: 'sway',
        pivot: [-162, -110],
        art: tube('M-160,-110q-28,0 -24,30', hide, 7) + shape('M-184,-86q-16,16 0,32q14,-16 0,-32Z', night, { depth: 2 }),
      },
      pillar('farHindleg', 'hindleg', -70, 70, shade(hide, 0.3), { foot: 'hoof' }),
      pillar('farForeleg', 'foreleg', 62, 70, shade(hide, 0.3), { foot: 'hoof' }),
      {
        name: 'body',
        gain: 0.5,
        pivot: [-40, -70],
        art: shape(
          'M-168,-96C-170,-170 -80,-204 0,-202C70,-200 104,-160 100,-70L70,-36 50,-44 30,-30 6,-42 -20,-30 -42,-42 -66,-32 -86,-44C-140,-40 -168,-60 -168,-96Z',
          hide,
          { depth: 18, inside: tufts([[-76, -110], [-62, -80], [-140, -124]], hide) },
        ),
      },
      pillar('nearHindleg', 'hindleg', -120, 74, hide, { foot: 'hoof' }),
      pillar('nearForeleg', 'foreleg', 10, 74, hide, { foot: 'hoof' }),
      {
        name: 'hide',
        art:
          menhir(-84, -176, -18, 52) +
          menhir(-30, -192, -5, 70) +
          menhir(26, -190, 10, 54) +
          shape(
            'M-154,-140C-120,-206 40,-232 84,-166Q70,-150 56,-162Q48,-130 30,-152Q12,-134 0,-152Q-12,-112 -32,-146Q-54,-128 -66,-146Q-86,-120 -102,-144Q-128,-122 -154,-140Z',
            turf,
            { depth: 8 },
          ) +
          inked(dots([[-104, -164], [-56, -174], [-4, -178], [44, -178]], 4.5), '#fff0a0', 1.6),
        broken: {
          part: 'YanHide',
          art:
            menhir(-84, -178, -30, 24) +
            menhir(20, -192, 20, 20) +
            inked('M-80,-164Q-30,-196 36,-176L20,-160 4,-168 -16,-150 -34,-164 -56,-150Z', '#e0988a', 2.4) +
            line('M-44,-178l14,14M-22,-182l14,16', wound, 4) +
            shape('M-154,-140Q-138,-168 -110,-180L-106,-150Q-128,-124 -154,-140Z', turf, { depth: 4 }),
        },
      },
      {
        name: 'jaw',
        on: 'head',
        pivot: [84, -56],
        art: shape('M76,-64L164,-54Q158,-28 124,-28Q86,-30 76,-64Z', shade(hide, 0.15), {
          inside: fill('M80,-68L166,-58V-46L90,-48Z', gums),
        }),
      },
      {
        name: 'head',
        gain: 0.7,
        pivot: [60, -100],
        art:
          shape('M104,-164L134,-198 138,-146Z', shade(hide, 0.15), { depth: 4 }) +
          shape('M36,-104C36,-176 112,-184 140,-138L174,-108V-54Q110,-40 64,-54Q36,-70 36,-104Z', hide, {
            depth: 11,
            inside: line('M138,-122q-8,8 -6,18M150,-114q-7,8 -5,16', shade(hide, 0.6), 2.6),
          }) +
          shape('M60,-140L22,-186Q72,-190 88,-158Z', hide, { depth: 5, inside: fill('M62,-150L40,-178Q68,-176 76,-160Z', '#e08a80') }) +
          shape(ellipse(172, -82, 19, 30), '#e8948a', { depth: 5 }) +
          fill(ellipse(167, -82, 4, 9) + ellipse(180, -82, 3.5, 9), ink),
        face: (mood) => wildEye(116, -126, 11, 1, mood) + line('M98,-144L134,-128', ink, 7),
      },
      {
        name: 'tusks',
        on: 'head',
        art: tusks,
        broken: {
          part: 'YanTusks',
          art: shape('M92,-48L76,-68 90,-68 94,-82 116,-66ZM120,-44L114,-62 124,-60 132,-70 142,-54Z', shade(bone, 0.15), { depth: 3 }),
        },
      },
    ],
  });
}
