// The last boss, in each of her three forms. All of them wear the same broken crown of horns.

import { each, ellipse, fill, glow, inked, line, palette, place, polar, puff, relit, shade, shape, star, tube } from '../../kit/index.mjs';
import { belly, fangs, seam } from '../parts/anatomy.mjs';
import { bolt, fireball, orb } from '../parts/armoury.mjs';
import { elfEar, emberEye, face, hairCap, head, longHair, wildEye } from '../parts/faces.mjs';
import { fist } from '../parts/wardrobe.mjs';
import { colossus } from '../rig/creature.mjs';

const { bone, gold, ink, night, white } = palette;

/** Around the top of a head whose middle is the origin. */
const crownOfHorns = (colour) =>
  shape('M22,-34C46,-40 54,-56 52,-68L60,-62 68,-70C76,-44 62,-22 38,-16Z', colour, { depth: 4 }) +
  shape('M-10,-40L-14,-74 2,-44 14,-68 20,-38Z', colour, { depth: 3 }) +
  shape('M-18,-36C-50,-42 -58,-70 -44,-104C-86,-76 -80,-22 -34,-14Z', colour, {
    depth: 5,
    inside: line('M-42,-42l-14,16M-52,-58l-20,6', shade(colour, 0.5), 2),
  });

function greatWings(limb, membrane, hem) {
  const wing = () =>
    shape(`M0,0L50,-130Q120,-140 160,-60${hem}Z`, membrane, {
      depth: 9,
      inside: line('M50,-130L128,-4M50,-130L78,26', shade(limb, 0.2), 6),
    }) +
    tube('M0,0L50,-130Q120,-140 160,-60', limb, 11) +
    shape('M42,-134l4,-28 16,24Z', bone, { depth: 2 });
  return [
    { name: 'farWing', role: 'slowWing', gain: -1, pivot: [20, -176], art: place(20, -176, wing(), { scale: 0.95 }) },
    { name: 'nearWing', role: 'slowWing', pivot: [-30, -176], art: place(-30, -176, relit(wing), { scale: [-1, 1] }) },
  ];
}

const dragonHead = 'M-40,-4C-42,-46 22,-52 38,-22L78,-12Q92,6 80,18L6,20C-24,30 -40,18 -40,-4Z';
const dragonJaw = 'M-10,14L74,20Q70,40 44,40Q0,42 -10,14Z';
const onHead = (art) => place(44, -250, art, { scale: 1.1 });

const talons = (x, y, colour, length) =>
  each([20, 55, 90], (rotate) =>
    place(x, y, shape(`M-6,-8Q-8,${-length * 0.7} 12,${-length}Q4,${-length * 0.5} 7,-8Z`, colour, { depth: 2 }), { rotate: rotate + 30 }),
  );

function dragon(named) {
  const [scales, violet, fire] = ['#463a6a', '#a050d8', '#d070ff'];
  const haunch = (name, x, colour) => ({
    name,
    role: 'hindleg',
    gain: 0.3,
    pivot: [x, -70],
    art: shape(
      `M${x - 44},-70C${x - 44},-130 ${x + 44},-124 ${x + 40},-66Q${x + 34},-40 ${x + 16},-30Q${x + 50},-26 ${x + 50},0H${x - 28}Q${x - 18},-30 ${x - 44},-70Z`,
      colour,
      { depth: 10, inside: inked(`M${x + 4},1q6,-22 15,0q8,-22 15,0q8,-20 16,0Z`, bone, 2) },
    ),
  });
  const foreleg = (name, role, x, colour) => ({
    name,
    role,
    gain: 0.5,
    pivot: [x, -160],
    art: talons(x + 52, -126, bone, 34) + tube(`M${x},-160L${x + 16},-120 ${x + 48},-126`, colour, 22),
  });
  return colossus({
    style: 'spit',
    named,
    halfWidth: 130,
    focus: [62, -256, 150],
    missile: fireball(fire),
    muzzle: [146, -226],
    colour: fire,
    sounds: { swing: 'roar', hit: 'fire' },
    pieces: [
      ...greatWings(scales, violet, 'Q132,-54 128,-4Q96,-22 78,26Q44,4 10,50'),
      {
        name: 'tail',
        role: 'trail',
        pivot: [-60, -50],
        art:
          shape('M-186,-84L-176,-134 -146,-96ZM-140,-52L-128,-78 -116,-46ZM-108,-50L-98,-82 -82,-60Z', violet, { depth: 3 }) +
          shape('M-56,-86C-100,-40 -150,-30 -166,-96C-192,-20 -120,10 -44,-22Z', scales, { depth: 9 }),
      },
      haunch('farLeg', 46, shade(scales, 0.3)),
      foreleg('farArm', 'offArm', 56, shade(scales, 0.25)),
      {
        name: 'body',
        gain: 0.6,
        pivot: [0, -50],
        art:
          shape('M-66,-130L-88,-150 -56,-158 -66,-190 -34,-186 -36,-220 -10,-208 -8,-244 16,-226Z', violet, { depth: 4 }) +
          shape('M-74,-70C-84,-150 -20,-180 10,-240L62,-226C56,-180 92,-140 80,-76C70,-16 -66,-10 -74,-70Z', scales, {
            depth: 14,
            inside:
              belly(
                'M42,-230C30,-170 6,-120 14,-20H100V-230Z',
                '#c8a0e0',
                'M30,-196h40M22,-172h56M16,-148h70M12,-122h76M10,-96h76M10,-70h76M12,-46h60',
              ) + seam('M-44,-140l12,10 -6,16', fire),
          }) +
          glow(46, -140, 50, fire, 0.8) +
          inked(star(46, -140, 17, 9), '#f8d8ff', 2),
      },
      haunch('nearLeg', -40, scales),
      foreleg('nearArm', 'arm', -14, scales),
      {
        name: 'jaw',
        on: 'head',
        pivot: [40, -232],
        art: onHead(fangs([[40, 20], [62, 22]], -11) + shape(dragonJaw, '#c8a0e0', { depth: 4 })),
      },
      {
        name: 'head',
        gain: 0.8,
        pivot: [34, -224],
        art: onHead(
          place(-2, 0, crownOfHorns(gold), { rotate: -14, scale: 0.85 }) +
            shape('M-34,-8L-66,-4 -48,8 -60,26 -28,20Z', violet, { depth: 3 }) +
            fangs([[26, 18], [50, 18], [72, 17]], 13) +
            shape('M58,-14L68,-32 76,-10Z', gold, { depth: 2 }) +
            shape(dragonHead, scales, { depth: 8 }) +
            fill(ellipse(74, -1, 4, 2.5), fire),
        ),
        face: (mood) => onHead(wildEye(10, -10, 13, 1, mood, { slit: true, iris: '#f08020' }) + line('M-10,-28L30,-14', ink, 6)),
      },
    ],
  });
}

function shadow(named) {
  const [smoke, gleam] = ['#403868', '#c8d8ff'];
  const wisps = (d) => line(d, '#8880c8', 3);
  const claw = (name, role, x, colour) => ({
    name,
    role,
    gain: 0.55,
    pivot: [x, -176],
    art:
      talons(x + 66, -122, gleam, 66) +
      shape(
        `M${x - 18},-190Q${x + 20},-200 ${x + 28},-146L${x + 66},-140Q${x + 86},-120 ${x + 64},-104L${x + 6},-112 ${x - 14},-98 ${x - 8},-124 ${x - 26},-124Z`,
        colour,
        { depth: 7 },
      ),
  });
  return colossus({
    style: 'maul',
    arc: 'claws',
    named,
    halfWidth: 120,
    focus: [62, -256, 150],
    colour: '#98a8ff',
    sounds: { swing: 'whoosh', hit: 'hit_claw' },
    pieces: [
      { name: 'gloom', role: 'pulse', pivot: [0, -170], art: glow(0, -170, 190, '#7060d0', 0.55) },
      ...greatWings(smoke, '#6860a8', 'L138,-72 140,-20 118,-44 118,12 94,-30 80,38 60,-10 40,40 28,6 10,50'),
      {
        name: 'smoke',
        on: 'figure',
        role: 'flame',
        gain: 0.5,
        pivot: [0, 0],
        art:
          shape(puff(-84, -26, 56, 24), '#6860a8') +
          shape(puff(64, -24, 58, 22), '#6860a8') +
          shape(puff(-146, -62, 15, 11, { lobes: 6 }), '#6860a8', { depth: 3 }),
      },
      claw('farClaw', 'offArm', 54, shade(smoke, 0.2)),
      {
        name: 'body',
        gain: 0.6,
        pivot: [0, -30],
        art: shape(
          'M-70,-6C-20,-30 -30,-70 -56,-100L-84,-108 -62,-128 -86,-156 -52,-162 -64,-198 -30,-192 -32,-230 -4,-216 10,-244 62,-226C58,-186 84,-150 62,-104C44,-66 20,-40 60,-6Q-6,10 -70,-6Z',
          smoke,
          {
            depth: 12,
            inside:
              wisps('M-20,-20Q10,-60 -14,-100M16,-30Q8,-60 36,-96') +
              line('M14,-176q22,12 46,2M12,-156q24,12 52,0M14,-136q22,10 46,0', gleam, 4, 0.8),
          },
        ),
      },
      claw('nearClaw', 'arm', -30, smoke),
      {
        name: 'jaw',
        on: 'head',
        pivot: [40, -232],
        art: onHead(
          fill('M0,8H74V26H0Z', gleam, 0.9) +
            shape('M-10,14L12,28 22,18 32,30 44,20 54,31 64,21 76,26Q66,46 40,46L20,58 16,44Q-6,38 -10,14Z', smoke, { depth: 4 }),
        ),
      },
      {
        name: 'head',
        gain: 0.8,
        pivot: [34, -224],
        art: onHead(
          place(-2, 0, crownOfHorns('#9898d8'), { rotate: -14, scale: 0.85 }) +
            shape('M-34,-14L-78,-14 -52,4 -74,22 -46,20 -52,40 -20,20Z', smoke, { depth: 3 }) +
            shape(dragonHead, smoke, { depth: 8 }),
        ),
        face: (mood) =>
          onHead(emberEye(10, -10, 17, 1, mood, white) + emberEye(-16, -18, 7, 1, mood, white) + emberEye(40, -4, 6, 1, mood, white)),
      },
    ],
  });
}

function bloodMage(named) {
  const [red, skin, blood] = ['#c82840', '#d8c0e0', '#ff4060'];
  const onFace = (art) => place(0, -238, art, { scale: 1.05 });
  const sleeve = (side) =>
    shape(
      `M${side * 22},-198Q${side * 56},-196 ${side * 92},-186Q${side * 100},-130 ${side * 76},-96Q${side * 62},-150 ${side * 24},-164Z`,
      red,
      { depth: 7, inside: line(`M${side * 92},-190Q${side * 100},-130 ${side * 76},-96`, gold, 12) },
    ) + place(side * 100, -190, fist(skin, 10));
  const orbs = [-125, -88, -50, 50, 88, 125].map((angle, i) => {
    const centre = polar(0, -190, 146, angle);
    return { name: `orb${i}`, on: 'figure', role: 'float', gain: 2, lag: i / 6, pivot: centre, art: orb(...centre, 16, blood) };
  });
  return colossus({
    style: 'spit',
    named,
    halfWidth: 110,
    focus: [2, -242, 110],
    missile: bolt(blood),
    muzzle: [116, -214],
    colour: blood,
    sounds: { swing: 'cast', hit: 'dark', hurt: 'screech' },
    pieces: [
      {
        name: 'sigil',
        on: 'figure',
        role: 'pulse',
        gain: 0.3,
        pivot: [0, -190],
        art:
          glow(0, -190, 170, blood, 0.4) +
          line(ellipse(0, -190, 146) + ellipse(0, -190, 130), '#ff8090', 3, 0.9) +
          line(star(0, -190, 130, 84, 9), '#ff8090', 2.4, 0.8),
      },
      ...orbs,
      {
        name: 'cape',
        role: 'trail',
        gain: 0.4,
        pivot: [0, -200],
        art: shape(
          'M-30,-204C-80,-150 -84,-70 -128,-20Q-96,-30 -84,-8Q-60,-26 -40,-6H44Q62,-26 86,-8Q96,-30 124,-22C84,-70 80,-150 30,-204Z',
          '#463a6a',
          { depth: 10 },
        ),
      },
      { name: 'hair', on: 'head', role: 'trail', gain: 0.4, art: onFace(longHair('#5a3080', 96)) },
      { name: 'arm', gain: 0.45, pivot: [24, -190], art: sleeve(1) + orb(108, -216, 10, blood) },
      {
        name: 'body',
        gain: 0.5,
        pivot: [0, -40],
        art:
          shape(
            'M-28,-202H28Q32,-170 20,-146C44,-100 50,-50 72,-6L44,-14 30,2 6,-12 -16,2 -34,-14 -70,-4C-50,-50 -44,-100 -20,-146Q-32,-170 -28,-202Z',
            red,
            {
              depth: 11,
              inside:
                fill('M-16,-204H20L2,-168Z', skin) +
                shape('M-6,-146H10L26,4H-20Z', night, { inside: seam('M2,-120v20l-8,10 8,10 8,-10 -8,-10M2,-80v50M-6,-50h16', blood) }) +
                line('M-6,-146L-20,4M10,-146L26,4M-16,-204L2,-168 20,-204', gold, 3.4),
            },
          ) +
          tube('M-22,-148Q0,-140 22,-148', gold, 7) +
          orb(2, -143, 7, '#d070ff'),
      },
      {
        name: 'offArm',
        gain: 0.45,
        pivot: [-24, -190],
        art: sleeve(-1) + shape('M-14,-200L-62,-222 -50,-200 -62,-190 -24,-180Z', gold, { depth: 3 }) + orb(-108, -216, 10, blood),
      },
      {
        name: 'head',
        gain: 0.6,
        pivot: [0, -202],
        art: onFace(head(skin, { jaw: 'fine', blush: 0, inside: line('M-4,18v14M28,18v10', red, 3) })),
        face: (mood) =>
          onFace(face({ iris: '#f08020', sclera: '#ffe27a', slope: 6, lashes: true, slit: true, browWidth: 2.6, mouth: 'smirk' })(mood)),
      },
      {
        name: 'horns',
        on: 'head',
        art: onFace(
          hairCap('#5a3080', 'slick') +
            elfEar(skin) +
            place(2, -4, crownOfHorns(gold), { scale: 0.92 }) +
            inked(ellipse(13, -8, 3, 5), blood, 1.4),
        ),
      },
    ],
  });
}

export const sakiaForms = { 'Sakia-Dragon': dragon, 'Sakia-Shadow': shadow, 'Sakia-BloodMage': bloodMage };
