// The bosses that stand, or tower, upright.

import {
  dots, each, ellipse, fill, glow, inked, line, palette, place, polygon, roundRect, shade, shape, star, tint, tube,
} from '../../kit/index.mjs';
import { fangs, leatherWing, seam, wingPair } from '../parts/anatomy.mjs';
import { bolt, flame, orb } from '../parts/armoury.mjs';
import { elfEar, emberEye, emberEyes, face, hairCap, head, longHair, skull, wildEye } from '../parts/faces.mjs';
import { fist } from '../parts/wardrobe.mjs';
import { colossus } from '../rig/creature.mjs';

const { bone, gold, ink, iron, night, steel, stone, white } = palette;
const turn = (rotation) => ({ rotation });

export function Elisa(named) {
  const [crimson, skin, hair, blood] = ['#c02848', '#eadff0', '#f0e8f8', '#ff4060'];
  const onHead = (art) => place(-12, -196, art, { scale: 1.08 });
  const gown = shape(
    'M-34,-116C-100,-100 -122,-50 -126,-6Q-104,6 -84,-2Q-60,10 -36,0Q-12,10 12,0Q36,10 58,-2Q80,6 100,-6C96,-50 76,-100 10,-116Z',
    crimson,
    {
      depth: 15,
      inside:
        shape('M-20,-116H0L40,10H-56Z', night, {
          inside: line('M-30,-76q18,12 42,0M-40,-50q28,16 62,0M-48,-24q36,18 78,0', '#8a6aa8', 4),
        }) +
        line('M-20,-116L-56,10M0,-116L40,10', gold, 4) +
        line('M-56,-92Q-84,-50 -84,-2M34,-92Q58,-50 58,-2', shade(crimson, 0.5), 2.6) +
        line('M-126,-12Q-104,0 -84,-8L-54,-4M38,-4L58,-8Q80,0 100,-12', gold, 6),
    },
  );
  const bodice =
    shape('M-40,-160H18Q20,-132 8,-114L-12,-102 -32,-114Q-44,-132 -40,-160Z', night, {
      inside: fill('M-42,-162H20V-144Q-12,-132 -42,-144Z', skin) + line('M-18,-134l12,7 -12,7 12,7', crimson, 2.4),
    }) + orb(-10, -146, 4.5, blood);
  const sleeve = (d, hand) => tube(d, crimson, 13) + place(...hand, shape(ellipse(0, 0, 11, 12), white, { depth: 2 }) + fist(skin, 8));
  const frame = (glass) =>
    shape(star(78, -74, 40, 34, 14), gold, { depth: 3 }) +
    shape('M66,-108L78,-132 90,-108ZM70,-40L78,-20 86,-40Z', gold, { depth: 2 }) +
    glass;
  return colossus({
    style: 'spit',
    named,
    halfWidth: 104,
    focus: [-10, -196, 104],
    missile: bolt(blood),
    muzzle: [80, -170],
    colour: blood,
    sounds: { swing: 'cast', hit: 'dark', hurt: 'screech' },
    pieces: [
      ...wingPair(() => leatherWing(night, '#8a2050'), [-12, -160], { spread: 22, scale: 1.2, rotate: 24, role: 'slowWing' }),
      { name: 'hair', on: 'head', role: 'trail', gain: 0.4, art: onHead(longHair(hair, 78)) },
      { name: 'gown', on: 'figure', art: gown },
      { name: 'arm', gain: 0.6, pivot: [16, -148], art: sleeve('M16,-148L42,-134 60,-152', [62, -154]) + orb(68, -178, 9, blood) },
      { name: 'body', gain: 0.6, pivot: [-12, -110], art: bodice },
      {
        name: 'offArm',
        pivot: [-40, -148],
        art: sleeve('M-40,-148L-62,-128 -78,-116', [-80, -114]) + shape(ellipse(-42, -148, 14, 12), crimson, { depth: 4 }),
      },
      {
        name: 'head',
        gain: 0.6,
        pivot: [-12, -158],
        art: onHead(head(skin, { jaw: 'fine', blush: 0.15 })),
        face: (mood) =>
          onHead(
            face({
              iris: '#e02040',
              slope: 5,
              lashes: true,
              slit: true,
              browWidth: 2.4,
              mouth: 'fangs',
              marks: fill('M-16,0Q-4,-8 8,2ZM20,2Q30,-8 38,0Z', '#8a3070'),
            })(mood),
          ),
      },
      {
        name: 'tiara',
        on: 'head',
        art: onHead(
          hairCap(hair, 'parted') +
            elfEar(skin) +
            shape('M-28,-42L-38,-74 -16,-58 -10,-76 -2,-60 6,-90 14,-60 24,-74 28,-56 46,-68 36,-38Q4,-52 -28,-42Z', night, { depth: 3 }) +
            orb(6, -56, 6, blood),
        ),
      },
      {
        name: 'mirror',
        on: 'figure',
        role: 'float',
        pivot: [78, -74],
        art:
          glow(78, -74, 70, '#c8a8ff', 0.6) +
          frame(shape(ellipse(78, -74, 26, 29), '#b8c8f8', { depth: 8, inside: line('M62,-74l22,-22M68,-62l26,-26', white, 4, 0.9) })),
        broken: {
          part: 'ElisaMirror',
          art: place(
            8,
            34,
            frame(
              inked(ellipse(78, -74, 26, 29), night) +
                inked('M54,-84L72,-80 66,-98ZM102,-70L84,-66 92,-50ZM58,-56L72,-62 74,-46Z', '#b8c8f8', 1.6),
            ),
            { rotate: -6 },
          ),
        },
      },
    ],
  });
}

export function Tylan(named) {
  const [cloth, soul] = ['#4a4068', '#80f078'];
  const onHead = (art) => place(-14, -252, art, { scale: 1.12 });
  const robe =
    shape('M-68,-222H40C62,-160 56,-70 72,-4L48,-16 36,2 14,-14 -6,4 -26,-14 -48,2 -62,-16 -92,-2C-74,-70 -88,-160 -68,-222Z', cloth, {
      depth: 14,
      inside:
        inked('M-44,-212H18L8,-140H-34Z', ink) +
        glow(-12, -170, 40, soul, 0.8) +
        line('M-13,-206v62M-38,-196q25,12 50,0M-36,-180q23,12 46,0M-32,-164q19,10 38,0', bone, 6) +
        shape('M-44,-130H22L32,-34 12,-44 -4,-26 -22,-44 -50,-32Z', '#8a3040') +
        inked('M-84,-140Q-12,-126 62,-140v20Q-12,-106 -84,-120Z', '#553024', 2.4) +
        line('M-62,-106l-8,80', shade(cloth, 0.5), 2.6),
    }) + place(-12, -126, skull(), { scale: 0.36 });
  const spikedPad = (x, side) =>
    shape(`M${x},-232l${side * 14},-30 ${side * 8},32ZM${x + side * 18},-228l${side * 28},-14 ${-side * 12},30Z`, bone, { depth: 3 }) +
    shape(`M${x - 30},-196C${x - 34},-248 ${x + 34},-248 ${x + 30},-196Q${x},-206 ${x - 30},-196Z`, iron, { depth: 7 });
  const axe =
    tube('M-104,-40V-300', '#6a4438', 10) +
    shape('M-110,-300L-104,-330 -98,-300Z', steel, { depth: 2 }) +
    shape('M-106,-286Q-130,-286 -142,-316C-184,-286 -184,-226 -142,-196L-138,-216 -128,-214Q-122,-236 -106,-238Z', steel, {
      depth: 8,
      inside:
        line('M-144,-316C-184,-286 -184,-226 -144,-196', white, 14) +
        fill('M-174,-250q14,4 18,20q8,8 4,22l-22,-6Z', '#a83040') +
        fill(ellipse(-130, -260, 6), ink),
    }) +
    shape(roundRect(-114, -292, 20, 58, 4), iron, { depth: 4 });
  const cage = (lit) =>
    line('M88,-318v14', iron, 5) +
    (lit ? glow(88, -268, 70, soul, 0.9) : '') +
    shape(lit ? 'M68,-292H108L114,-244H62Z' : 'M68,-292H108L110,-276 98,-282 90,-266 80,-282 66,-270Z', lit ? '#c8ffb0' : '#5a6868', {
      depth: 0,
    }) +
    (lit
      ? flame(88, -248, 0.8, soul) +
        tube('M76,-292L73,-244M100,-292L103,-244', iron, 1.5) +
        shape('M58,-246H118L110,-234H66Z', iron, { depth: 3 })
      : '') +
    shape('M62,-290L88,-310 114,-290Z', iron, { depth: 3 });
  const houndSkull =
    shape('M-22,-16L-26,-44 -4,-24Z', bone, { depth: 2 }) +
    fangs([[16, 9], [30, 8]], 9) +
    shape('M-4,14L34,18Q30,28 14,28Q-4,26 -4,14Z', bone, { depth: 2 }) +
    shape('M-24,-4C-24,-32 12,-32 18,-14L40,-8Q44,6 36,9L2,10C-14,18 -24,10 -24,-4Z', bone, { depth: 4 }) +
    fill('M-10,-16L12,-8Q2,6 -8,-2ZM34,-7l7,2 -4,6Z', ink);
  const hound =
    tube('M22,-46Q6,-50 4,-70', bone, 4) +
    tube('M28,-44L20,-22 26,-4h10M42,-40L38,-4h8M70,-40L68,-4h10M82,-42L88,-4h10', bone, 5) +
    tube('M22,-48Q50,-62 84,-58', bone, 6) +
    shape('M44,-58H84Q88,-26 66,-28Q46,-32 44,-58Z', bone, { depth: 3, inside: line('M54,-54q0,14 4,22M64,-56v26M74,-56v26', ink, 3.4) }) +
    place(92, -70, houndSkull + emberEye(0, -8, 6, 1, 'calm', soul));
  return colossus({
    style: 'maul',
    named,
    halfWidth: 100,
    focus: [-10, -252, 116],
    missile: bolt(soul),
    muzzle: [90, -266],
    colour: soul,
    sounds: { hit: 'hit_slash' },
    moves: {
      windUp: { ground: { x: -12 }, body: turn(-12), arm: turn(-130), face: 'fierce' },
      strike: { ground: { x: 70 }, body: turn(20), arm: { x: 110, y: 20, rotation: 400, scaleX: -1 }, trail: turn(20), face: 'fierce' },
      arcAt: [150, -130],
    },
    pieces: [
      {
        name: 'cloak',
        role: 'trail',
        gain: 0.5,
        pivot: [-40, -220],
        art: shape('M-50,-226C-110,-180 -104,-90 -132,-34L-108,-40 -110,-12 -84,-30 0,-30Z', shade(cloth, 0.3)),
      },
      {
        name: 'offArm',
        gain: -0.2,
        pivot: [36, -210],
        art:
          tube('M40,-214L62,-262 56,-312', bone, 9) +
          shape('M22,-226L54,-258 76,-240 70,-206 60,-216 52,-190Z', cloth) +
          tube('M46,-320H90', iron, 4) +
          place(56, -318, fist(bone, 12)),
      },
      {
        name: 'lantern',
        on: 'offArm',
        role: 'sway',
        pivot: [88, -318],
        art: cage(true),
        broken: { part: 'TylanLantern', art: cage(false) },
      },
      { name: 'body', gain: 0.5, pivot: [-10, -20], art: robe },
      {
        name: 'head',
        gain: 0.6,
        pivot: [-14, -214],
        art: onHead(
          shape('M-54,36C-60,-10 -50,-40 -70,-62C-20,-82 58,-60 54,10L50,42Q0,62 -54,36Z', '#8a3040', { depth: 9 }) +
            inked('M-36,30C-42,-14 -16,-36 10,-42C38,-28 52,0 45,30Q8,52 -36,30Z', ink) +
            place(6, 6, skull(), { scale: 0.86 }),
        ),
        face: (mood) => onHead(place(6, 6, emberEyes(soul, 6, 7)(mood), { scale: 0.86 })),
      },
      {
        name: 'arm',
        gain: 0.2,
        pivot: [-66, -206],
        art:
          axe +
          tube('M-66,-206L-78,-160', cloth, 26) +
          tube('M-80,-156L-102,-150', bone, 9) +
          place(-104, -150, fist(bone, 14)) +
          spikedPad(-68, -1),
      },
      {
        name: 'hound',
        on: 'figure',
        role: 'pulse',
        gain: 0.3,
        pivot: [60, 0],
        art: hound,
        broken: {
          part: 'TylanHound',
          art: tube('M30,-6L66,-18M40,-20L78,-4M22,-16l14,10', bone, 5) + place(98, -20, houndSkull, { rotate: 16, scale: 0.9 }),
        },
      },
    ],
  });
}

export function Cthul(named) {
  const [teal, under, venom] = ['#2f8088', '#e8b8c0', '#b8f048'];
  const suckers = (centres) => inked(dots(centres, 5.5), under, 1.8);
  const tentacle = (name, d, pivot, cups, lag, colour = teal) => ({
    name,
    on: 'figure',
    role: 'sway',
    gain: 0.6,
    lag,
    pivot,
    art: shape(d, colour, { depth: 8 }) + suckers(cups),
  });
  const barnacle = ([x, y, radius]) =>
    shape(star(x, y, radius, radius * 0.8, 6), '#d8d0c0', { depth: 3, outline: 2 }) + fill(ellipse(x, y, radius * 0.35), ink);
  const eyes = [[-8, -140, 24, 1], [62, -140, 16, -1], [-60, -164, 12, 1], [28, -190, 12, 1], [-24, -204, 9, 1], [62, -186, 7, -1]];
  const lips =
    shape(star(92, -64, 56, 42, 11), shade(teal, 0.15), { depth: 7 }) +
    inked(ellipse(98, -62, 36, 36), '#7a2040') +
    fangs([[76, -40], [88, -31]], -13);
  return colossus({
    style: 'maul',
    named,
    halfWidth: 150,
    focus: [14, -160, 190],
    missile: bolt(venom),
    muzzle: [140, -70],
    colour: venom,
    moves: {
      windUp: { body: turn(-8), arm: turn(-22), face: 'fierce' },
      strike: { ground: { x: 30 }, body: turn(8), arm: turn(72), jaw: turn(22), face: 'fierce' },
    },
    pieces: [
      tentacle(
        'backTentacle',
        'M-90,-30C-190,-30 -190,-130 -164,-176C-150,-200 -166,-220 -182,-214C-166,-244 -120,-214 -138,-166C-152,-120 -140,-84 -84,-84Z',
        [-90, -56],
        [[-166, -110], [-162, -140], [-154, -82]],
        0.3,
        shade(teal, 0.2),
      ),
      {
        name: 'arm',
        gain: 0.9,
        pivot: [84, -90],
        art:
          shape('M96,-296L78,-316 104,-314 112,-340 128,-318 152,-328 150,-302 176,-294 158,-276 170,-252 144,-252Z', bone, { depth: 3 }) +
          shape('M60,-90C110,-130 122,-190 108,-240C80,-270 92,-320 128,-320C166,-318 168,-268 142,-240C164,-180 152,-110 104,-66Z', teal, {
            depth: 9,
          }) +
          suckers([[140, -290], [128, -268], [146, -270], [138, -212], [140, -184], [134, -156], [122, -130]]),
        broken: {
          part: 'CthulTentacle',
          art:
            shape('M60,-90C92,-116 106,-146 112,-176L126,-166 136,-182 150,-166C146,-128 132,-94 104,-66Z', teal, {
              depth: 9,
              inside: fill('M100,-190h60v34q-30,8 -60,-6Z', '#c86888'),
            }) + suckers([[124, -130]]),
        },
      },
      {
        name: 'body',
        gain: 0.5,
        pivot: [-10, -30],
        art:
          shape('M-100,-250L-146,-262 -128,-226 -150,-204 -120,-186ZM-70,-296L-84,-336 -44,-314 -22,-340 -6,-304Z', '#58b8a8', {
            depth: 4,
          }) +
          shape('M-92,-30C-100,-70 -78,-96 -92,-120C-160,-200 -120,-314 -34,-312C50,-310 100,-230 88,-140C86,-110 110,-70 104,-30Z', teal, {
            depth: 18,
            inside:
              fill(
                ellipse(-70, -250, 14, 10) + ellipse(-34, -278, 10, 7) + ellipse(-96, -214, 8, 10) + ellipse(-40, -246, 6),
                tint(teal, 0.3),
              ) + line('M-44,-100q-6,30 -18,56M-4,-96q0,30 -6,60M34,-100q4,20 2,40', shade(teal, 0.55), 3),
          }) +
          each([[8, -276, 13], [30, -258, 10], [8, -250, 8], [-100, -170, 10]], barnacle) +
          each(eyes, ([x, y, width]) => inked(ellipse(x, y + 2, width * 1.2), shade(teal, 0.35), 2)),
        face: (mood) =>
          each(eyes, ([x, y, width, side]) =>
            wildEye(x, y, width, side, mood, { slit: true, height: width * 0.9, slope: width * 0.95, iris: '#f09020' }),
          ),
      },
      tentacle(
        'leftTentacle',
        'M-50,-60C-80,-40 -120,-30 -146,-44C-164,-54 -160,-72 -176,-76C-196,-40 -160,4 -100,2C-60,0 -30,-14 -16,-44Z',
        [-40, -46],
        [[-148, -22], [-122, -12], [-96, -11]],
        0,
      ),
      tentacle(
        'middleTentacle',
        'M-30,-58C-36,-20 -10,6 40,4C66,2 76,-8 70,-20C50,-12 22,-20 20,-58Z',
        [-4, -54],
        [[-6, -18], [16, -8]],
        0.5,
      ),
      { name: 'tentacleRoots', bare: true, art: fill('M-62,-48L-56,-74H22L18,-46Q-4,-54 -26,-44L-32,-52Z', teal) },
      tentacle(
        'rightTentacle',
        'M90,-40C90,0 150,10 180,-14C196,-30 188,-54 172,-52C176,-32 150,-20 130,-44Z',
        [110, -36],
        [[140, -12], [164, -18]],
        0.7,
        shade(teal, 0.15),
      ),
      { name: 'lips', art: lips },
      {
        name: 'jaw',
        pivot: [80, -58],
        art: shape('M84,-46Q120,-34 146,-46Q134,-14 104,-22Q86,-28 84,-46Z', shade(gold, 0.2), { depth: 4 }),
        broken: { part: 'CthulMaw', art: shape('M78,-46L90,-50 96,-40 108,-44 104,-30Q84,-32 78,-46Z', shade(gold, 0.35), { depth: 3 }) },
      },
      {
        name: 'beak',
        art: shape('M76,-76C92,-116 176,-110 168,-40Q154,-70 130,-72L122,-62 114,-73Z', gold, { depth: 6 }),
        broken: { part: 'CthulMaw', art: shape('M74,-70Q84,-94 112,-94L106,-84 112,-76 96,-76 90,-66Z', shade(gold, 0.25), { depth: 3 }) },
      },
    ],
  });
}

export function AmirSaud(named) {
  const [sandstone, sand, silk, gem] = ['#d8a868', '#f0d898', '#3878c0', '#48f0d8'];
  const block = (points, colour = sandstone, inside = '') => shape(polygon(points), colour, { depth: 9, inside });
  const crack = (d) => line(d, shade(sandstone, 0.7), 2.4);
  const onHead = (art) => place(-8, -246, art);
  const whirl =
    shape('M-72,-126H52C52,-84 22,-66 16,-44C12,-28 30,-16 46,-2Q-10,10 -66,-2C-40,-16 -30,-28 -36,-46C-44,-70 -72,-86 -72,-126Z', sand, {
      depth: 11,
      inside: line('M-68,-100Q-10,-80 48,-104M-52,-72Q-10,-58 30,-76M-38,-46Q-10,-36 18,-50M-42,-18Q-10,-10 24,-22', shade(sand, 0.45), 3),
    }) + line('M-90,-86q8,22 50,26M-70,-36q10,14 34,14', white, 3, 0.7);
  const forearm =
    tube('M-76,-196L-66,-132', shade(sandstone, 0.2), 28) +
    block([[-84, -140], [-58, -156], [16, -112], [0, -76]], sandstone, line('M-14,-132L-34,-92', gold, 12)) +
    block([[-108, -206], [-90, -236], [-54, -234], [-42, -200], [-60, -178], [-98, -180]], sandstone, line('M-110,-196L-42,-192', silk, 8));
  const raised =
    tube('M46,-204L82,-200', shade(sandstone, 0.2), 26) +
    block([[66, -188], [68, -246], [104, -246], [102, -190]], sandstone, line('M64,-234h42', gold, 11));
  const scarab =
    glow(-84, -272, 54, gem, 0.7) +
    tube('M-100,-282l-16,-8M-102,-268h-18M-98,-254l-14,12M-68,-282l14,-10', gold, 3) +
    tube('M-92,-300q-8,-18 2,-24M-76,-300q8,-18 -2,-24', gold, 4) +
    shape(ellipse(-84, -294, 14, 10), gold, { depth: 3 }) +
    shape(ellipse(-84, -264, 22, 27), '#28b8b0', { depth: 7, inside: line('M-106,-276H-62M-84,-276v40', gold, 3.4) });
  return colossus({
    style: 'maul',
    named,
    halfWidth: 96,
    focus: [-4, -256, 120],
    missile: shape(polygon([[-20, -8], [-6, -22], [16, -18], [22, 4], [8, 20], [-14, 16]]), stone),
    muzzle: [96, -280],
    colour: '#ffd890',
    moves: {
      windUp: { body: turn(-12), arm: turn(-70), face: 'fierce' },
      strike: { ground: { x: 76 }, body: turn(16), arm: turn(-6), face: 'fierce' },
    },
    pieces: [
      { name: 'whirl', on: 'figure', role: 'flame', gain: 0.5, pivot: [-10, -126], art: whirl },
      {
        name: 'scarab',
        role: 'pulse',
        gain: 0.4,
        pivot: [-84, -240],
        art: scarab,
        broken: {
          part: 'AmirSaudScarab',
          art: shape('M-106,-236L-104,-262 -92,-252 -84,-266 -76,-250 -64,-258 -62,-234Z', '#587878', { depth: 3 }),
        },
      },
      {
        name: 'offArm',
        gain: -0.5,
        pivot: [46, -204],
        art:
          raised +
          block(
            [[52, -270], [64, -304], [98, -312], [124, -290], [122, -256], [96, -240], [66, -244]],
            stone,
            crack('M98,-312l-6,22 12,14M64,-270l16,4') + fill('M52,-270L64,-304 98,-312 80,-284Z', white, 0.35),
          ),
        broken: {
          part: 'AmirSaudSling',
          art:
            tube('M46,-204L82,-200', shade(sandstone, 0.2), 26) +
            block([[66, -188], [66, -222], [78, -212], [88, -228], [102, -214], [102, -190]]),
        },
      },
      {
        name: 'body',
        gain: 0.6,
        pivot: [-10, -110],
        art:
          block(
            [[-80, -212], [-44, -230], [30, -230], [62, -210], [50, -152], [30, -120], [-52, -120], [-70, -152]],
            sandstone,
            crack('M-8,-196v40M-56,-168l48,12 48,-12') +
              shape('M-60,-228Q-8,-160 46,-228Z', gold, { inside: line('M-48,-222Q-8,-176 34,-222', silk, 7) }),
          ) +
          orb(-8, -190, 8, gem) +
          tube('M-60,-122Q-10,-108 40,-122', '#c8383a', 18),
      },
      {
        name: 'head',
        gain: 0.7,
        pivot: [-8, -216],
        art: onHead(
          block([[-36, -22], [42, -22], [42, 18], [24, 36], [-16, 36], [-36, 16]], tint(sandstone, 0.12)) +
            fill('M-22,-10L10,-2 40,-10 37,8 16,9 10,5 4,9 -18,8Z', ink) +
            shape('M-2,30H22L20,54 10,62 0,54Z', silk, { depth: 3, inside: line('M-2,40h24M-2,50h24', gold, 2.4) }) +
            shape('M10,14Q-8,12 -22,28Q0,30 10,22Q22,30 40,26Q28,12 10,14Z', shade(sandstone, 0.45), { depth: 2 }) +
            shape('M4,-62Q-8,-96 18,-108Q14,-88 22,-62Z', '#c8383a', { depth: 3 }) +
            shape('M-44,-10C-74,-52 -24,-80 6,-76C42,-76 72,-46 46,-12Q14,-24 10,-22Q-20,-20 -44,-10Z', white, {
              depth: 9,
              inside: line('M-52,-30Q-16,-38 10,-26M-40,-56Q-4,-56 10,-32M12,-28Q30,-52 48,-50', silk, 4),
            }) +
            shape(star(10, -40, 19, 13, 6), gold, { depth: 3 }) +
            orb(10, -40, 8, gem),
        ),
        face: (mood) => onHead(emberEye(-7, 0, 9, 1, mood, gem) + emberEye(26, 0, 8, -1, mood, gem)),
      },
      {
        name: 'arm',
        pivot: [-76, -204],
        art:
          forearm +
          place(
            36,
            -78,
            block(
              [[-26, -28], [-38, -40], [-32, -60], [32, -60], [38, -40], [26, -28], [26, 28], [38, 40], [32, 60], [-32, 60], [-38, 40], [-26, 28]],
              '#a89090',
              inked('M-44,-40H44v12H-44ZM-44,28H44v12H-44Z', gold, 2) + seam('M0,-18L-14,0 0,18 14,0Z', gem),
            ),
            { rotate: 26 },
          ),
        broken: {
          part: 'AmirSaudHammer',
          art: forearm + block([[0, -76], [16, -112], [30, -100], [20, -92], [26, -78], [12, -80]], '#a89090'),
        },
      },
    ],
  });
}
