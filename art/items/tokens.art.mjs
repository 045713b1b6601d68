// Currencies, runes, enchantments, idols, and the badges that tell what kind of card or piece something is.

import { cardEmblem, cardTypes } from '../hud/emblems.mjs';
import { disc, emblem, tones } from '../interface/ornaments.mjs';
import { cutOut, place, shade } from '../kit/index.mjs';
import { picture } from '../pipeline/assets.mjs';
import { currencies, enchantedGem, idol, idolColour, idolGift, runeStone } from './tokens.mjs';

const equipmentKinds = {
  Weapon: ['broadsword', tones.Red], Armor: ['breastplate', tones.Blue], Potion: ['round-potion', tones.Green], Trinket: ['gem-pendant', tones.Purple],
};

const token = (key, draw, aliases = []) =>
  picture(key, { size: [96, 96], density: 2, aliases, draw: () => place(48, 48, cutOut(draw, 13), { scale: 0.46 }) });

const badge = (key, colour, draw, aliases = []) =>
  picture(key, { size: [96, 96], density: 1.5, aliases, draw: () => disc(48, 48, 45, colour) + draw() });

export default function* () {
  for (const [name, draw] of Object.entries(currencies)) yield token(`UI/GeneralFrame/${name}`, draw, [`UI/WinLose/${name}`]);
  for (const slot of [0, 1, 2, 3]) {
    yield token(`UI/TeamInfo/Rune/Rune${slot + 1}`, () => runeStone(slot));
    yield token(`UI/Fate/Enchant/EnchantedIcon${slot + 1}`, () => enchantedGem(slot));
  }
  for (const [type, { colour }] of Object.entries(cardTypes)) {
    yield badge(`UI/Cards/Card${type}`, colour, () => cardEmblem(type, 48, 48, 0.85), [`UI/TeamInfo/HeroIcon${type}`]);
    yield badge(`UI/Cards/SubCommand${type}`, shade(colour, 0.5), () => cardEmblem(type, 48, 48, 0.78));
  }
  for (const [kind, [sign, colour]] of Object.entries(equipmentKinds)) yield badge(`UI/Cards/Card${kind}`, colour, () => emblem(sign, 48, 48, 58));
  for (const id of [...Object.keys(cardTypes), 'Coin']) {
    yield badge(`UI/Hall/Idol${id}`, idolColour(id), () => idolGift(id, 48, 48, 0.85));
    yield picture(`UI/RaiseUI/Idol/Idol${id}2`, { box: [-110, -114, 220, 220], density: 2, draw: () => cutOut(() => idol(id), 7) });
  }
}
