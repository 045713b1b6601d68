// What each page of the manual says and shows. The texts follow the rules as the game plays them and the words that
// its screens use; `*word*` is set bold in red. A scene draws the picture for one language.

import { Arktos, Yan } from '../../figures/bosses/greatBeasts.mjs';
import { Asimov, Delroy, Melissa, Yuly } from '../../figures/heroes/auland.mjs';
import { IronKayle } from '../../figures/heroes/chantigard.mjs';
import { Ophelia } from '../../figures/heroes/council.mjs';
import { FireJerboa, GreyWolf } from '../../figures/monsters/beasts.mjs';
import { Dummy } from '../../figures/monsters/companions.mjs';
import { GoblinSlinger } from '../../figures/monsters/outlaws.mjs';
import { Skeleton } from '../../figures/monsters/haunts.mjs';
import { SoldiersSword } from '../../items/blades.mjs';
import { ChainShirt } from '../../items/armour.mjs';
import { RedTonic } from '../../items/flasks.mjs';
import { WolfTooth, HawkFeather } from '../../items/trinkets.mjs';
import { currencies, enchantedGem, idol, runeStone } from '../../items/tokens.mjs';
import { destinies } from '../../illustrations/destinies.mjs';
import { boons } from '../../world/items.art.mjs';
import { buildings } from '../home/buildings.mjs';
import { palette } from '../../kit/index.mjs';
import { label, lettering, wrap } from './lettering.mjs';
import {
  arrow, battleCard, board, cardColours, chamfer, clip, each, ellipse, figure, fill, gauge, glow, gradient, hall, hand, height, icon, line, meadow, medal,
  place, plated, polygon, pop, reach, roundRect, shade, sign, standing, stepMark, strikes, tag, tint, walk, width,
} from './vignette.mjs';

const { gold, ink, paper, sun } = palette;
const both = (en, cn) => ({ en, cn });
const pick = (lang, en, cn) => (lang === 'en' ? en : cn);

/** A caption in the picture, on a dark band at its foot. */
function caption(text, lang, y = height - 22) {
  const lines = wrap(text, lang, width - 80, 26);
  const top = y - lines.length * 34 - 8;
  return fill(`M0,${top}H${width}V${height}H0Z`, ink, 0.72) +
    lettering(lines, width / 2, top + 36, { lang, size: 26, colour: paper, anchor: 'middle', leading: 1.3 }).markup;
}

const cardName = { ATK: ['Attack', '攻击'], ES: ['Shield', '护盾'], PT: ['Potion', '药剂'], EN: ['Energy', '能量'] };
const nameOf = (type, lang) => pick(lang, ...cardName[type]);

/** A card with its name beneath, as the card tray shows it. */
const namedCard = (type, x, y, lang, scale = 1) => battleCard(type, x, y, scale) + tag(nameOf(type, lang), x, y + 96 * scale, lang, { size: 24 });

const item = (draw, x, y, scale = 0.5, rotate = 0) => place(x, y, draw(), { scale, rotate });

// Cards

const cardKinds = {
  title: both('Four Kinds of Card', '四种卡牌'),
  points: both([
    'Every step that a hero walks spends a card, and the card works on *that hero*.',
    '*Attack*: the hero’s attacks deal 20% more damage until the action ends.',
    '*Shield*: restores 25% of the hero’s Max Shield.',
    '*Potion*: sets off the party’s potion, such as a heal, and any Catalysts.',
    '*Energy*: gives the party 10 energy for skills.',
  ], [
    '英雄每走一格就消耗一张牌，这张牌作用于*行走的英雄*。',
    '*攻击*：本次行动结束前，英雄的攻击伤害提高20%。',
    '*护盾*：恢复英雄25%的最大护盾。',
    '*药剂*：触发队伍所带药剂的效果（例如治疗）以及催化效果。',
    '*能量*：为全队提供10点能量，用于施放技能。',
  ]),
  scene: (lang) => meadow(120) +
    fill(roundRect(30, 150, 660, 300, 24), ink, 0.35) +
    each(['ATK', 'ES', 'PT', 'EN'], (type, i) => namedCard(type, 120 + i * 160, 280, lang, 1.15)) +
    caption(pick(lang, 'Numbers are those of statues at their first level.', '数值为神像初始等级时的数值。'), lang),
};

const statues = ['ATK', 'ES', 'EN', 'PT'];
const cardStatues = {
  title: both('Statues Strengthen Cards', '神像强化卡牌'),
  points: both([
    'Offer hiralion to the statues at home. Their blessings last for every trial.',
    '*Valour*: each Attack card adds 3% more damage per level, up to 15%.',
    '*Vigil*: each Shield card restores up to 50% of Max Shield.',
    '*Storms*: each Energy card gives up to 20 energy.',
    '*Mercy*: your side receives up to 30% more healing.',
  ], [
    '在基地向神像供奉辉晶，其祝福在每次试炼中都有效。',
    '*勇武神像*：每级使每张攻击卡多加3%伤害，最高15%。',
    '*守望神像*：每张护盾卡最多恢复50%最大护盾。',
    '*风暴神像*：每张能量卡最多提供20点能量。',
    '*慈悲神像*：己方受到的治疗最多提高30%。',
  ]),
  scene: (lang) => hall() +
    each(statues, (id, i) => {
      const x = 100 + i * 173;
      return glow(x, 230, 120, cardColours[id], 0.5) + place(x, 250, idol(id), { scale: 0.85 }) + battleCard(id, x, 430, 0.7);
    }) +
    caption(pick(lang, 'A statue’s level is raised at home, in the Statues.', '神像的等级在基地的神像处提升。'), lang),
};

const handDeal = {
  title: both('Your Hand', '手牌'),
  points: both([
    'Each turn every hero brings one card of the kind chosen for it. Each hero can bring one of two kinds.',
    'Two more cards are dealt at random, three in an escape.',
    'The hand holds *8 cards*. What does not fit is lost.',
    'A hero can walk one cell for each card in hand.',
  ], [
    '每回合，每位英雄带来一张为其选定种类的卡牌。每位英雄可在两种卡牌中选择一种。',
    '另外随机发放两张卡牌，逃脱战中为三张。',
    '手牌上限为*8张*，放不下的卡牌会丢失。',
    '手中每有一张牌，英雄就能走一格。',
  ]),
  scene: (lang) => {
    const heroes = [[Delroy, 'ES'], [Melissa, 'PT'], [Asimov, 'EN'], [Yuly, 'ATK']];
    return meadow(110) +
      each(heroes, ([design], i) => standing(design, 120 + i * 160, 240, { scale: 0.62 }) + arrow([120 + i * 160, 252], [103 + i * 86, 338], { bend: 10, width: 5 })) +
      fill(roundRect(16, 326, 688, 132, 18), ink, 0.55) +
      hand(['ES', 'PT', 'EN', 'ATK', 'ATK', 'PT'], 318, 396, 0.82) +
      tag(pick(lang, 'Random', '随机'), 575, 300, lang, { face: '#ffe9a8' }) +
      caption(pick(lang, 'One card from each hero, then the random ones.', '每位英雄一张牌，然后是随机牌。'), lang);
  },
};

const handStash = {
  title: both('Order and the Stash', '排序与暂存'),
  points: both([
    'Drag a card onto another to swap them. The order decides which cards a walk spends.',
    '*Auto-sort* brings the cards of the chosen hero’s pattern to the front.',
    'Drag a card into the *Stash* to keep it for a later turn.',
  ], [
    '把一张牌拖到另一张上即可交换位置。顺序决定了行走会消耗哪些牌。',
    '*自动排序*会把所选英雄的牌型所需的卡牌排到最前面。',
    '把卡牌拖进*暂存区*，可以留到之后的回合使用。',
  ]),
  scene: (lang) => hall() +
    fill(roundRect(20, 200, 500, 170, 18), ink, 0.5) +
    hand(['PT', 'ATK', 'PT', 'PT'], 270, 290, 0.95) +
    arrow([215, 212], [405, 212], { bend: -60, colour: sun }) + arrow([405, 214], [217, 216], { bend: -40, colour: paper, width: 6 }) +
    fill(roundRect(546, 190, 150, 190, 18), ink, 0.6) + line(roundRect(546, 190, 150, 190, 18), gold, 3) +
    battleCard('ES', 621, 284, 0.9) + tag(pick(lang, 'Stash', '暂存'), 621, 420, lang) +
    tag(pick(lang, 'Auto-sort', '自动排序'), 270, 430, lang, { face: '#ffe9a8' }) +
    caption(pick(lang, 'Swap the Attack card away, and three Potions stand in a row.', '把攻击卡换开，三张药剂卡就连在一起了。'), lang),
};

// Walking

const walkSteps = {
  title: both('One Step, One Card', '一步一张牌'),
  points: both([
    'Drag a hero cell by cell. Each step spends the next card *from the left* of the hand.',
    'The cards that a walk will spend rise in the hand and appear on its steps.',
    'The *blue outline* shows how far the hero can walk.',
    'Click the tick to confirm the walk.',
  ], [
    '按住英雄一格一格拖动。每走一步，消耗手牌中*最左边*的一张。',
    '将被消耗的牌会在手牌中升起，并显示在路径上。',
    '*蓝色边框*表示英雄能走到的范围。',
    '点击对勾确认移动。',
  ]),
  scene: (lang) => {
    const field = board(6, 3, { origin: [60, 100], size: 100 });
    const route = [[0, 1], [1, 1], [2, 1], [2, 0]];
    const area = [[0, 0], [1, 0], [2, 0], [3, 0], [0, 1], [1, 1], [2, 1], [3, 1], [4, 1], [0, 2], [1, 2], [2, 2], [3, 2]];
    return meadow(70) + field.ground + reach(field, area) + walk(field, route) +
      each(route.slice(1), (cell, i) => stepMark(['ATK', 'ES', 'EN'][i], ...field.centre(cell).map((v, k) => v + (k ? 30 : 30)))) +
      figure(field, Delroy, [0, 1]) + fill(roundRect(20, 420, 680, 120, 16), ink, 0.55) +
      hand(['ATK', 'ES', 'EN', 'PT'], 360, 484, 0.62, (i) => ({ raised: i < 3 }));
  },
};

const walkStrike = {
  title: both('Walk, Then Strike', '先移动，再攻击'),
  points: both([
    'A hero acts once a turn: it may walk, then attack or cast.',
    '*Hatched red* cells are those it can attack from where it would stand.',
    'A foe that survives a blow strikes back if it can reach: a *counter-attack*.',
    'Attack from beyond its reach, or a foe that is stunned or blind, and nothing comes back.',
  ], [
    '英雄每回合行动一次：可以先移动，再攻击或施法。',
    '*红色斜纹*格子是英雄站到目标位置后能攻击到的格子。',
    '挨打后仍存活的敌人，只要够得着就会还手，这就是*反击*。',
    '在敌人够不到的位置出手，或攻击被眩晕、致盲的敌人，就不会遭到反击。',
  ]),
  scene: (lang) => {
    const field = board(6, 4, { origin: [60, 60], size: 100 });
    return meadow(40) + field.ground + strikes(field, [[3, 1], [4, 2], [3, 3]]) + reach(field, [[2, 2]]) +
      walk(field, [[0, 2], [1, 2], [2, 2]]) + figure(field, Yuly, [2, 2]) +
      figure(field, GreyWolf, [4, 2], { flip: true }) + figure(field, GoblinSlinger, [3, 1], { flip: true }) +
      arrow([360, 300], [490, 300], { bend: -30, colour: '#ffd24a' }) + pop('−54', 510, 238) +
      caption(pick(lang, 'Yuly shoots from two cells away: the wolf cannot answer.', '尤莉从两格外射击，狼无法反击。'), lang);
  },
};

const walkItems = {
  title: both('Item Points', '物件点数'),
  points: both([
    'Cards left in hand when the turn ends become *Item Points*, 25 for each card.',
    'With 100 Item Points you can move an object on the field, or throw it at friend or foe.',
    'A throw costs no hero’s action.',
  ], [
    '回合结束时，手中剩余的每张牌转化为25点*物件点数*。',
    '攒满100点物件点数，就能挪动场上的物件，或把它扔给敌我任何一方。',
    '投掷物件不占用英雄的行动。',
  ]),
  scene: (lang) => {
    const field = board(5, 2, { origin: [110, 230], size: 100 });
    return meadow(150) + field.ground +
      hand(['PT', 'ATK', 'ES', 'EN'], 150, 110, 0.5) + label('4 × 25', 150, 178, { lang: 'en', size: 26, bold: true, colour: paper, anchor: 'middle', halo: ink }) +
      arrow([262, 110], [340, 110], { bend: -20, colour: sun }) +
      gauge(350, 92, 300, 1, palette.energy, { h: 30 }) + label('100 / 100', 500, 116, { lang: 'en', size: 24, bold: true, colour: ink, anchor: 'middle' }) +
      place(...field.foot([0, 1]), boons.VitalityFruit(), { scale: 1.1 }) +
      arrow(field.centre([0, 1]), [field.centre([3, 0])[0] - 40, field.centre([3, 0])[1]], { bend: -70, colour: '#ffd24a' }) +
      figure(field, Melissa, [3, 0], { flip: true }) +
      caption(pick(lang, 'A Vitality Fruit thrown at Melissa mends her by and by.', '把活力果扔给梅丽莎，她的伤会慢慢恢复。'), lang);
  },
};

// Patterns

const patternFire = {
  title: both('Patterns', '牌型'),
  points: both([
    'Some skills are *patterns*. They fire by themselves when one walk spends certain cards in a row.',
    'Melissa’s Aura of Regrowth wants *Potion, Potion, Potion*: walk three steps on them.',
    'Press and hold a skill to read the pattern it needs.',
  ], [
    '有些技能属于*牌型技能*：一次行走中依次消耗特定的卡牌时会自动发动。',
    '梅丽莎的“复苏光环”需要*药剂、药剂、药剂*：踩着这三张牌走三步即可。',
    '长按技能可以查看它需要的牌型。',
  ]),
  scene: (lang) => {
    const field = board(5, 2, { origin: [110, 150], size: 96 });
    const route = [[0, 1], [1, 1], [2, 1], [3, 1]];
    const [mx, my] = field.centre([3, 1]);
    return meadow(110) + field.ground + walk(field, route, '#7df0e4') +
      glow(mx, my - 20, 150, palette.potion, 0.6) + figure(field, Melissa, [3, 1]) +
      each(route.slice(1), (cell) => stepMark('PT', field.centre(cell)[0] - 8, field.centre(cell)[1] + 34)) +
      arrow([mx + 30, my - 90], [560, 110], { bend: -20, colour: '#7df0e4', width: 6 }) + glow(610, 90, 80, '#7df0e4', 0.6) + icon('AuraOfRegrowth', 610, 90, 92) +
      fill(roundRect(20, 372, 680, 150, 16), ink, 0.55) +
      hand(['PT', 'PT', 'PT', 'ATK', 'EN'], 290, 448, 0.72, (i) => ({ glowing: i < 3 })) +
      tag(pick(lang, 'Pattern', '牌型'), 610, 448, lang, { face: '#c8fff4' });
  },
};

const patternEnergy = {
  title: both('Energy and Skills', '能量与技能'),
  points: both([
    'A hero’s active skill costs *energy*, which the whole party shares, up to 100.',
    'Energy cards refill it. Asimov’s Cross Slash costs 40.',
    'A passive skill is always at work, with no cost.',
    'Choose a hero, then its skill button; marked cells show where it can be cast.',
  ], [
    '英雄的主动技能消耗*能量*，能量由全队共用，上限100。',
    '能量卡可以补充能量。阿西莫夫的“十字斩”消耗40点。',
    '被动技能一直生效，无需消耗。',
    '选中英雄后点击技能按钮，被标出的格子就是可施放的位置。',
  ]),
  scene: (lang) => {
    const field = board(5, 3, { origin: [110, 60], size: 100 });
    return meadow(40) + field.ground + reach(field, [[1, 1], [2, 1], [3, 1], [2, 0], [2, 2]]) +
      figure(field, Asimov, [0, 1]) + figure(field, FireJerboa, [3, 0], { flip: true }) + figure(field, FireJerboa, [3, 2], { flip: true }) +
      walk(field, [[0, 1], [1, 1], [2, 1], [3, 1]], '#ffd24a') +
      fill(roundRect(40, 400, 640, 110, 18), ink, 0.6) + icon('CrossSlash', 110, 455, 84) +
      gauge(180, 438, 380, 0.65, palette.energy, { h: 30 }) + label('65 / 100', 370, 462, { lang: 'en', size: 24, bold: true, anchor: 'middle' }) +
      battleCard('EN', 620, 455, 0.62);
  },
};

// Damage

const damageKinds = [
  ['physic', 'broadsword', palette.attack, 'Physical', '物理', 'Armour', '护甲'],
  ['magic', 'fairy-wand', palette.arcane, 'Magic', '魔法', 'Resistance', '魔抗'],
  ['chaos', 'skull-crack', '#58468c', 'Chaos', '混沌', 'nothing', '无'],
];
const damageTypes = {
  title: both('Three Kinds of Damage', '三种伤害'),
  points: both([
    '*Attack* drives physical damage, and *Power* drives magic damage.',
    'Armour reduces physical damage:\ndamage × 100 ÷ (100 + Armour)',
    'Resistance reduces magic damage:\ndamage × 100 ÷ (100 + Resistance)',
    '*Chaos* damage ignores both.',
  ], [
    '*攻击*决定物理伤害，*法强*决定魔法伤害。',
    '护甲减免物理伤害：\n伤害 × 100 ÷（100 + 护甲）',
    '魔抗减免魔法伤害：\n伤害 × 100 ÷（100 + 魔抗）',
    '*混沌*伤害无视两者。',
  ]),
  scene: (lang) => hall() + each(damageKinds, ([, symbol, colour, en, cn, guardEn, guardCn], i) => {
    const x = 125 + i * 235;
    return plated(chamfer(x - 105, 60, 210, 380, 16), [tint(colour, 0.1), shade(colour, 0.55)], 4) +
      sign(symbol, x, 160, 62, colour) + label(pick(lang, en, cn), x, 270, { lang, size: 34, bold: true, colour: paper, anchor: 'middle', halo: ink }) +
      label(pick(lang, 'reduced by', '减免来自'), x, 325, { lang, size: 24, colour: paper, anchor: 'middle' }) +
      label(pick(lang, guardEn, guardCn), x, 372, { lang, size: 30, bold: true, colour: paper, anchor: 'middle', halo: ink });
  }) + caption(pick(lang, '100 physical damage against 25 Armour: 80.', '100点物理伤害打在25护甲上：80点。'), lang),
};

const damageShield = {
  title: both('Shield and Critical Hits', '护盾与暴击'),
  points: both([
    'The blue *Shield* bar takes physical and magic damage before health does.',
    'Chaos damage passes the shield and goes straight to health.',
    'A *critical hit* deals 50% more damage. A sleeping foe takes one from the next attack.',
    'A blow that breaks the shield carries on into health.',
  ], [
    '蓝色的*护盾*条会先于生命承受物理和魔法伤害。',
    '混沌伤害无视护盾，直接扣除生命。',
    '*暴击*多造成50%伤害。沉睡的敌人受到的下一次攻击必定暴击。',
    '打破护盾的一击，剩余伤害会继续扣除生命。',
  ]),
  scene: (lang) => {
    const field = board(4, 2, { origin: [140, 120], size: 110 });
    const [kx, ky] = field.foot([0, 1]);
    const [sx, sy] = field.foot([3, 1]);
    return meadow(90) + field.ground + glow(kx, ky - 60, 90, palette.shield, 0.55) + figure(field, IronKayle, [0, 1], { scale: 0.7 }) +
      figure(field, Skeleton, [3, 1], { flip: true, scale: 0.7 }) +
      gauge(kx - 60, ky + 40, 120, 0.4, palette.shield) + gauge(kx - 60, ky + 62, 120, 1, palette.ally) + pop('−30', kx, ky - 150, '#9ad4ff', 44) +
      gauge(sx - 60, sy + 62, 120, 0.45, palette.foe) + pop('−64!', sx, sy - 150, '#ffd24a', 52) +
      tag(pick(lang, 'Critical', '暴击'), sx, sy - 210, lang, { face: '#ffe9a8' }) +
      caption(pick(lang, 'Iron Kayle’s shield soaks the blow; his health is untouched.', '钢铁凯尔的护盾挡下了攻击，生命毫发无损。'), lang);
  },
};

// Statuses

/** The count of a status's stacks, on the lower right of its icon. */
const stack = (n, x, y) => fill(ellipse(x, y, 19), ink) + label(String(n), x, y + 10, { lang: 'cn', size: 28, bold: true, colour: paper, anchor: 'middle' });

const statusMarks = {
  title: both('Buffs and Debuffs', '增益与减益'),
  points: both([
    'A *round* icon helps its bearer; a *diamond* harms it. The number on it counts stacks.',
    'Attack, Power, Armour and Resistance rise or fall by 15% a stack, up to 5 stacks.',
    'Gaining one removes its opposite: Attack Up removes Attack Down.',
    'Point at an icon to read what it does.',
  ], [
    '*圆形*图标对持有者有利，*菱形*图标对其有害。图标上的数字是层数。',
    '攻击、法强、护甲和魔抗每层提高或降低15%，最多5层。',
    '获得一种效果会移除与之相反的效果：攻击提升会移除攻击降低。',
    '指向图标即可查看其说明。',
  ]),
  scene: (lang) => hall() +
    plated(chamfer(40, 50, 300, 400, 16), ['#3a6a4c', '#23402e'], 4) + plated(chamfer(380, 50, 300, 400, 16), ['#6a3a4c', '#40232e'], 4) +
    label(pick(lang, 'Buffs', '增益'), 190, 105, { lang, size: 34, bold: true, colour: paper, anchor: 'middle' }) +
    label(pick(lang, 'Debuffs', '减益'), 530, 105, { lang, size: 34, bold: true, colour: paper, anchor: 'middle' }) +
    each(['ATKInc', 'ARMInc', 'Regeneration', 'Inspiration'], (id, i) => icon(id, 120 + (i % 2) * 140, 190 + Math.floor(i / 2) * 140, 100)) +
    each(['ATKDec', 'RESDec', 'Bleeding', 'Stun'], (id, i) => icon(id, 460 + (i % 2) * 140, 190 + Math.floor(i / 2) * 140, 100)) +
    stack(2, 82, 230) + stack(3, 422, 230) +
    caption(pick(lang, 'Round for good, diamond for ill.', '圆形为增益，菱形为减益。'), lang),
};

const controls = [
  ['Stun', '*Stun*: cannot move, attack, cast or counter-attack.', '*眩晕*：无法移动、攻击、施法或反击。'],
  ['Freeze', '*Freeze*: the same, but hits deal half damage.', '*冰冻*：同上，但受到的攻击伤害减半。'],
  ['Sleep', '*Sleep*: the next attack is critical and wakes it.', '*沉睡*：下一次攻击必定暴击并将其惊醒。'],
  ['Root', '*Root*: cannot move, but attacks and casts.', '*定身*：无法移动，但能攻击和施法。'],
  ['Taunt', '*Taunt*: goes only after the taunter.', '*嘲讽*：只会追击嘲讽者。'],
  ['Blind', '*Blind*: cannot counter-attack.', '*致盲*：无法反击。'],
];
const statusControl = {
  title: both('Control', '控制'),
  points: both([
    'A unit that is stunned, frozen or asleep loses its turn and cannot strike back.',
    'Control is the safest way to attack a strong foe: it cannot counter-attack. Bosses cannot be stunned, frozen or put to sleep.',
    'Inspiration makes a unit immune to new debuffs; each stack of Precaution blocks one.',
  ], [
    '被眩晕、冰冻或沉睡的单位会失去行动，也无法反击。',
    '控制是攻击强敌最安全的办法：它无法反击。首领免疫眩晕、冰冻和沉睡。',
    '振奋使单位免疫新的减益效果；每层预防可以抵挡一次减益。',
  ]),
  scene: (lang) => hall() + each(controls, ([id, en, cn], i) => {
    const y = 52 + i * 80;
    const lines = wrap(pick(lang, en, cn), lang, 520, 25);
    return icon(id, 80, y + 24, 64) + lettering(lines, 130, y + (lines.length > 1 ? 14 : 32), { lang, size: 26, colour: paper, mark: sun, leading: 1.2 }).markup;
  }),
};

const overTime = [
  ['Bleeding', 'Bleeding', '流血', ['20%', '20%'], 'physic'], ['Burning', 'Burning', '燃烧', ['20%', '20%'], 'magic'],
  ['Poisoning', 'Poison', '中毒', ['10%', '10%'], 'chaos'], ['FrogPoison', 'Frog Venom', '蛙毒', ['5% a stack', '每层5%'], 'chaos'],
  ['Regeneration', 'Regeneration', '再生', ['+10% a stack', '每层+10%'], 'heal'],
];
const kindWords = { physic: ['physical damage', '物理伤害'], magic: ['magic damage', '魔法伤害'], chaos: ['chaos damage', '混沌伤害'], heal: ['healing', '治疗'] };
const statusOverTime = {
  title: both('Damage over Time', '持续伤害'),
  points: both([
    'These act at the end of their bearer’s side’s turn, as a share of its *max HP*.',
    'Bleeding deals physical damage, Burning magic, Poison and Frog Venom chaos.',
    'Burning melts Freeze, and Freeze puts out Burning.',
    'Regeneration heals 10% a stack, up to 3 stacks. Grievous Wound stops all healing.',
  ], [
    '这些效果在持有者一方的回合结束时生效，按其*最大生命*的比例计算。',
    '流血造成物理伤害，燃烧造成魔法伤害，中毒和蛙毒造成混沌伤害。',
    '燃烧会融化冰冻，冰冻会扑灭燃烧。',
    '再生每层恢复10%生命，最多3层。重伤使单位无法恢复生命。',
  ]),
  scene: (lang) => hall() + each(overTime, ([id, en, cn, share, kind], i) => {
    const y = 60 + i * 88;
    const colour = { physic: palette.attack, magic: palette.arcane, chaos: '#9a86d8', heal: palette.ally }[kind];
    return icon(id, 90, y + 20, 70) + label(pick(lang, en, cn), 150, y + 18, { lang, size: 30, bold: true, colour: paper }) +
      label(pick(lang, ...kindWords[kind]), 150, y + 50, { lang, size: 22, colour: tint(colour, 0.55) }) +
      plated(roundRect(450, y - 4, 220, 48, 24), [tint(colour, 0.2), shade(colour, 0.4)], 3) +
      label(pick(lang, ...share), 560, y + 30, { lang, size: 26, bold: true, colour: paper, anchor: 'middle', halo: ink });
  }),
};

// Heroes

const heroRunes = {
  title: both('Runes', '符文'),
  points: both([
    'Every hero has *four runes*. Each changes its skills, and costs rune points.',
    'Runes are chosen before each battle. The party shares one store of *rune points*.',
    'The Statue of Wisdom lets the party carry more rune points.',
    'A skill’s description changes with the runes that are set.',
  ], [
    '每位英雄有*四枚符文*，每枚都会改变其技能，并消耗符文点数。',
    '符文在每场战斗前选择，全队共用一份*符文点数*。',
    '智慧神像能让队伍携带更多符文点数。',
    '技能说明会随已装备的符文而变化。',
  ]),
  scene: (lang) => {
    const stones = [[150, 150], [570, 150], [150, 380], [570, 380]];
    return hall() + medal(360, 250, 120, '#3c7ade') + standing(Ophelia, 360, 330, { scale: 1 }) +
      each(stones, ([x, y], i) => glow(x, y, 90, ['#4fa85a', '#3f93e8', '#9a52d0', '#e88f2a'][i], 0.5) + place(x, y, runeStone(i), { scale: 0.72 }) +
        arrow([x + (x < 360 ? 62 : -62), y], [x < 360 ? 250 : 470, y < 250 ? 200 : 300], { bend: x < 360 === y < 250 ? 12 : -12, width: 5 })) +
      caption(pick(lang, 'Set runes on the screen before a battle, within the party’s rune points.', '在战前界面装备符文，总消耗不能超过队伍的符文点数。'), lang);
  },
};

// Battle

const prepareRunes = {
  title: both('Before a Battle', '战斗之前'),
  points: both([
    'Before each battle, set each hero’s *runes* and look over the equipment.',
    'The runes in use may not cost more than the party’s *rune points*.',
    'Then drag your heroes to the cells where they should start.',
    'Tap an enemy to see its skills and its reach. Then fight!',
  ], [
    '每场战斗前，为每位英雄设置*符文*，并查看装备。',
    '所用符文的总消耗不能超过队伍的*符文点数*。',
    '然后把英雄拖到他们开战时所站的格子上。',
    '点击敌人可以查看其技能和攻击范围。然后，开战！',
  ]),
  scene: (lang) => {
    const field = board(6, 3, { origin: [60, 150], size: 100 });
    return meadow(110) + field.ground + reach(field, [[0, 0], [0, 1], [0, 2], [1, 0], [1, 1], [1, 2]]) +
      strikes(field, [[3, 1], [4, 0], [4, 2], [5, 1]]) +
      figure(field, Delroy, [1, 1]) + figure(field, Melissa, [0, 2]) + figure(field, GreyWolf, [4, 1], { flip: true }) +
      arrow([140, 110], field.centre([1, 1]), { bend: 20, colour: sun }) +
      fill(roundRect(430, 20, 270, 100, 16), ink, 0.6) + place(470, 70, runeStone(1), { scale: 0.32 }) +
      label('6 / 8', 600, 86, { lang: 'en', size: 42, bold: true, colour: sun, anchor: 'middle' }) +
      caption(pick(lang, 'Blue cells: where the party may start.', '蓝色格子：队伍可以出发的位置。'), lang);
  },
};

const battleGoal = {
  title: both('Winning and Losing', '胜负'),
  points: both([
    'Each battle shows its goal at the top left: defeat all enemies, protect someone, or escape.',
    'You lose when all your heroes fall. An escape is also lost when one falls, or when time runs out.',
    'Fallen heroes stay dead until they are revived.',
  ], [
    '每场战斗的目标显示在左上角：消灭所有敌人、保护某人或逃脱。',
    '所有英雄倒下即为失败。逃脱战中有一人倒下或时间耗尽也算失败。',
    '倒下的英雄在被复活前一直处于死亡状态。',
  ]),
  scene: (lang) => {
    const field = board(6, 2, { origin: [60, 230], size: 100 });
    return meadow(180) + field.ground + figure(field, Delroy, [0, 1]) + figure(field, Yuly, [1, 0]) +
      figure(field, Skeleton, [4, 0], { flip: true }) + figure(field, GreyWolf, [5, 1], { flip: true }) +
      plated(chamfer(40, 30, 400, 110, 14), ['#3b3260', '#241d3b'], 4) + line(chamfer(46, 36, 388, 98, 11), gold, 2) +
      label(pick(lang, 'Round 3 / 20', '回合 3 / 20'), 240, 78, { lang, size: 34, bold: true, colour: paper, anchor: 'middle' }) +
      label(pick(lang, 'Defeat all enemies', '消灭所有敌人'), 240, 118, { lang, size: 26, colour: paper, anchor: 'middle' }) +
      fill(roundRect(20, 456, 680, 76, 16), ink, 0.55) +
      each([['crossed-swords', palette.attack, 'Defeat', '消灭'], ['shield', palette.shield, 'Protect', '保护'], ['sprint', palette.potion, 'Escape', '逃脱']],
        ([symbol, colour, en, cn], i) => sign(symbol, 90 + i * 225, 494, 28, colour) + label(pick(lang, en, cn), 130 + i * 225, 504, { lang, size: 28, bold: true, colour: paper }));
  },
};

const keeper = {
  title: both('Bosses', '首领'),
  points: both([
    'A boss fills several cells and *never moves*. It acts every turn, at any distance.',
    'Some of its cells are *parts* with health of their own. Break a part, and what it does ends.',
    'Tap the boss and its parts to read what each does before you plan.',
    'If your party falls, the boss keeps its wounds for your next attempt.',
  ], [
    '首领占据多个格子且*从不移动*。它每回合都会行动，距离再远也能出手。',
    '它的一些格子是拥有独立生命的*部位*。打破部位，就能终止该部位的能力。',
    '行动前，点击首领和它的部位查看各自的能力。',
    '队伍倒下后，首领会带着伤势等待你的下一次挑战。',
  ]),
  scene: (lang) => {
    const field = board(6, 3, { origin: [60, 170], size: 100 });
    return meadow(130) + field.ground + strikes(field, [[3, 2]]) +
      standing(() => Yan({}), field.centre([4, 2])[0], 470, { flip: true, scale: 0.9 }) +
      figure(field, Delroy, [1, 1]) + figure(field, Yuly, [0, 2]) +
      fill(roundRect(290, 18, 410, 96, 16), ink, 0.65) +
      label(pick(lang, 'Yan, Mother of the Herd', '兽群之母 岩'), 495, 54, { lang, size: 26, bold: true, colour: paper, anchor: 'middle' }) +
      gauge(340, 70, 340, 0.62, palette.foe, { h: 24 }) + sign('skull-crack', 330, 82, 26, palette.foe) +
      tag(pick(lang, 'Tusks', '獠牙'), field.centre([3, 2])[0], field.centre([3, 2])[1] - 66, lang, { face: '#ffd8c8' }) +
      caption(pick(lang, 'Her tusks are a part: break them, and they gore no more.', '獠牙是岩的一个部位：打破它，它就不再顶撞。'), lang, height - 8);
  },
};

const keeperAnger = {
  title: both('A Boss’s Temper', '首领的怒火'),
  points: both([
    'Read a boss’s description in the codex, or by tapping it: each fights in its own way.',
    'In round 20 a boss grows *enraged*: every attack is critical and deals double damage, and it kills anyone at 30% HP or less.',
    'Bosses and their parts cannot be stunned, frozen or put to sleep. Damage over time still takes its share of their max HP.',
  ], [
    '在图鉴中或点击首领可以查看其说明：每个首领都有自己的战法。',
    '第20回合，首领会*狂怒*：每次攻击必定暴击并造成双倍伤害，还会直接击杀生命不高于30%的目标。',
    '首领及其部位免疫眩晕、冰冻和沉睡。持续伤害仍按其最大生命的比例计算。',
  ]),
  scene: (lang) => meadow(200) + glow(430, 330, 300, palette.flame, 0.5) +
    standing(() => Arktos({}), 450, 520, { flip: true, scale: 1.05 }) + standing(Delroy, 110, 510, { scale: 0.75 }) +
    pop('−240', 110, 330, '#ff7a6a', 48) + glow(640, 250, 70, palette.foe, 0.6) + icon('Anger', 640, 250, 96) +
    plated(chamfer(24, 24, 280, 64, 12), ['#3b3260', '#241d3b'], 3) + line(chamfer(29, 29, 270, 54, 9), gold, 2) +
    label(pick(lang, 'Round 20 / 20', '回合 20 / 20'), 164, 67, { lang, size: 30, bold: true, colour: paper, anchor: 'middle' }) +
    tag(pick(lang, 'The boss is enraged!', '首领狂怒了！'), 500, 140, lang, { face: '#ffd8c8', size: 28 }),
};

// Equipment

const pieces = [[SoldiersSword, 0.42, 'Weapon', '武器'], [ChainShirt, 0.42, 'Armour', '护甲'], [WolfTooth, 0.42, 'Trinket', '饰品'],
  [HawkFeather, 0.42, 'Trinket', '饰品'], [RedTonic, 0.5, 'Potion', '药剂']];
const equipSlots = {
  title: both('Equipment', '装备'),
  points: both([
    'The party carries a weapon, an armour, two trinkets and a potion. They serve *the whole party*.',
    'The potion is what Potion cards set off.',
    'The Armoury at home unlocks pieces to set out with; more are found, bought and upgraded on the way.',
    'A weapon is a blade or a staff. No two trinkets of one name can be worn at once.',
  ], [
    '队伍携带一件武器、一件护甲、两件饰品和一瓶药剂，它们为*全队*服务。',
    '药剂卡触发的就是所带药剂的效果。',
    '基地的军械库可以解锁出发时携带的装备；途中还能找到、购买和升级更多装备。',
    '武器可以是刀剑或法杖。同名饰品不能同时装备两件。',
  ]),
  scene: (lang) => meadow(330) + fill(`M0,0H${width}V330H0Z`, ink, 0.45) + each(pieces, ([draw, scale, en, cn], i) => {
    const x = 80 + i * 140;
    return plated(chamfer(x - 60, 40, 120, 120, 16), ['#4f4680', '#2b2545'], 4) + line(chamfer(x - 55, 45, 110, 110, 13), gold, 2) +
      item(draw, x, 100, scale) + label(pick(lang, en, cn), x, 200, { lang, size: 24, bold: true, colour: paper, anchor: 'middle' });
  }) + arrow([360, 230], [360, 330], { bend: 0, colour: sun }) +
    each([Delroy, Melissa, Asimov, Yuly], (design, i) => standing(design, 150 + i * 140, 466, { scale: 0.62 })) +
    caption(pick(lang, 'Every piece works for every hero.', '每件装备都对每位英雄生效。'), lang, height - 10),
};

const enchantKinds = [['Attack', '攻击'], ['Defence', '防御'], ['Blended', '混合'], ['Special', '特殊']];
const enchantment = {
  title: both('Enchanting', '附魔'),
  points: both([
    'A piece may have up to four *enchantment slots*: attack, defence, blended and special.',
    'At the Elven Artisan, pick a piece, then the anvil beside a slot: it gets a *random* enchantment of the slot’s kind.',
    'Each enchantment rolls its value within a range.',
    'Some pieces cannot be enchanted at all.',
  ], [
    '一件装备最多有四个*附魔槽*：攻击、防御、混合和特殊。',
    '在精灵工匠处选择装备，再点击槽位旁的铁砧：该槽位会获得一个同类的*随机*附魔。',
    '每个附魔的数值在一定范围内随机。',
    '有些装备完全无法附魔。',
  ]),
  scene: (lang) => hall() + plated(chamfer(250, 40, 220, 220, 20), ['#4f4680', '#2b2545'], 4) + item(SoldiersSword, 360, 150, 0.7) +
    each(enchantKinds, ([en, cn], i) => {
      const x = 90 + i * 180;
      return arrow([360, 262], [x, 330], { bend: 0, width: 4 }) + glow(x, 390, 70, gold, 0.35) + place(x, 390, enchantedGem(i), { scale: 0.55 }) +
        label(pick(lang, en, cn), x, 478, { lang, size: 26, bold: true, colour: paper, anchor: 'middle' });
    }),
};

const reforge = {
  title: both('Replace and Reforge', '重新附魔与重铸'),
  points: both([
    '*Replace* swaps an enchantment for another random one of its kind.',
    '*Reforge* keeps the enchantment and rolls its value again.',
    'The artisan works only so many times on a visit: watch the uses left.',
  ], [
    '*重新附魔*会把附魔换成同类的另一个随机附魔。',
    '*重铸*保留附魔，重新随机其数值。',
    '工匠每次到访只会工作有限的次数：留意剩余次数。',
  ]),
  scene: (lang) => {
    const entry = (x, y, text, note) => plated(chamfer(x - 120, y - 50, 240, 100, 14), ['#4f4680', '#2b2545'], 3.5) + line(chamfer(x - 115, y - 45, 230, 90, 11), gold, 2) +
      place(x - 66, y, enchantedGem(0), { scale: 0.42 }) + label(text, x + 36, y + 14, { lang: 'en', size: 40, bold: true, colour: sun, anchor: 'middle', halo: ink }) +
      (note ? label(note, x, y + 84, { lang, size: 24, colour: paper, anchor: 'middle' }) : '');
    return hall() + entry(360, 110, '+6%') +
      arrow([290, 170], [180, 300], { bend: -20 }) + arrow([430, 170], [540, 300], { bend: 20 }) +
      entry(170, 370, '?', pick(lang, 'another enchantment', '另一个附魔')) + entry(550, 370, '+9%', pick(lang, 'rolled within 4～10', '在4～10之间重新随机')) +
      tag(pick(lang, 'Replace', '重新附魔'), 235, 250, lang) + tag(pick(lang, 'Reforge', '重铸'), 485, 250, lang);
  },
};

// The trial

/** The face of a destiny card, as the route shows it, centred on (x, y). */
const destinyCard = (id, x, y, scale = 0.24) => {
  const outline = chamfer(0, 0, 400, 560, 28);
  return place(x - 200 * scale, y - 280 * scale, clip(outline, destinies[id][1]()) + line(outline, ink, 16) + line(chamfer(10, 10, 380, 540, 22), gold, 8), { scale });
};

const trialRoute = {
  title: both('A Trial', '试炼'),
  points: both([
    'Choose up to *four heroes* and a difficulty. Harder trials pay more, and bring effects that strengthen the enemy.',
    'Choose a route, then turn its *destiny cards* one floor at a time: battles, elites, bosses, taverns, priests and more.',
    'Between battles, hire, train and revive heroes and improve equipment with Abyss Coins.',
  ], [
    '选择最多*四位英雄*和难度。难度越高，收获越多，敌人也会获得更多强化效果。',
    '选择一条路线，然后逐层翻开*命运卡*：战斗、精英、首领、酒馆、祭司等等。',
    '战斗之间，用深渊币招募、训练、复活英雄并强化装备。',
  ]),
  scene: (lang) => {
    const floors = [['Normal', 'Tavern'], ['Elite', 'ElfArtisan', 'Priest'], ['Boss']];
    return meadow(90) + fill(roundRect(20, 20, 680, 508, 20), ink, 0.35) + each(floors, (row, f) => {
      const y = 440 - f * 170;
      return each(row, (id, i) => {
        const x = 360 + (i - (row.length - 1) / 2) * 150;
        return (f < 2 ? line(`M${x},${y - 70}L360,${y - 100}`, paper, 4, 0.5) : '') + destinyCard(id, x, y);
      }) + label(`${f + 1}`, 60, y + 12, { lang: 'en', size: 40, bold: true, colour: sun, anchor: 'middle', halo: ink });
    });
  },
};

const trialSpoils = {
  title: both('Spoils and Home', '收获与基地'),
  points: both([
    '*Abyss Coins* are earned and spent within one trial.',
    '*Medals*, *cipee* and *hiralion* are brought home from a cleared trial, multiplied by its difficulty.',
    'At home they promote factions, forge equipment, hire officers and bless the statues.',
    'The task book shows what to do next, and opens the home base step by step.',
  ], [
    '*深渊币*只在一次试炼中获得和使用。',
    '*勋章*、*希币*和*辉晶*在通关后带回基地，并按难度倍增。',
    '在基地，它们用于提升阵营、锻造装备、招募军官和供奉神像。',
    '任务书会指引你的下一步，并逐步开放基地。',
  ]),
  scene: (lang) => {
    const brought = [['Medal', 'Faction', 'Medals', '勋章'], ['Cipee', 'Armory', 'Cipee', '希币'], ['Hiralion', 'Statue', 'Hiralion', '辉晶']];
    return meadow(300) + fill(`M0,0H${width}V300H0Z`, ink, 0.25) + glow(360, 140, 300, sun, 0.35) +
      place(100, 110, currencies.AbyssCoin(), { scale: 0.55 }) + tag(pick(lang, 'Abyss Coins', '深渊币'), 100, 200, lang) +
      label(pick(lang, 'in the trial', '试炼之中'), 100, 250, { lang, size: 22, colour: paper, anchor: 'middle', halo: ink }) +
      line('M190,40V270', paper, 3, 0.5) +
      each(brought, ([coin, building, en, cn], i) => {
        const x = 300 + i * 150;
        return place(x, 100, currencies[coin](), { scale: 0.5 }) + tag(pick(lang, en, cn), x, 190, lang) +
          arrow([x, 220], [x, 300], { bend: 0, width: 5 }) + place(x, 440, buildings[building](), { scale: 0.36 });
      }) + caption(pick(lang, 'Clear the trial to bring the spoils home.', '通关试炼，才能把收获带回家。'), lang, height - 10);
  },
};

/** Page name → its heading, its points in each language, and its picture. */
export const pages = {
  CardKinds: cardKinds, CardStatues: cardStatues, HandDeal: handDeal, HandStash: handStash,
  WalkSteps: walkSteps, WalkStrike: walkStrike, WalkItems: walkItems,
  PatternFire: patternFire, PatternEnergy: patternEnergy,
  DamageTypes: damageTypes, DamageShield: damageShield,
  StatusMarks: statusMarks, StatusControl: statusControl, StatusOverTime: statusOverTime,
  HeroRunes: heroRunes, PrepareRunes: prepareRunes, BattleGoal: battleGoal, Keeper: keeper, KeeperAnger: keeperAnger,
  EquipSlots: equipSlots, Enchantment: enchantment, Reforge: reforge,
  TrialRoute: trialRoute, TrialSpoils: trialSpoils,
};

export { ellipse, gradient, polygon };
