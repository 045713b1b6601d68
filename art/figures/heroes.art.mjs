// Every hero's skeletons, portrait and icon. docs/roster.md says who they are.

import { picture, skeleton } from '../pipeline/assets.mjs';
import * as auland from './heroes/auland.mjs';
import * as chantigard from './heroes/chantigard.mjs';
import * as council from './heroes/council.mjs';
import * as guardians from './heroes/guardians.mjs';
import * as ravenEye from './heroes/ravenEye.mjs';
import * as wildShapes from './heroes/wildShapes.mjs';
import { iconOf, portraitOf, skeletonOf } from './rig/puppet.mjs';

const factions = [
  [auland, '#3f7ad8'],
  [chantigard, '#d08a3a'],
  [{ ...guardians, ...wildShapes }, '#56a84e'],
  [council, '#8a62d8'],
  [ravenEye, '#b8384f'],
];

/** The states of the heroes who have them, the starting one first. Any other design is a hero by its own name. */
const states = {
  Barlok: ['BarlokSpearmen', 'BarlokArcher'],
  Lania: ['Lania', 'Lionia', 'Tortonia', 'Unicornia'],
  Nicole: ['Nicolelf', 'Nicoledragon'],
};

export default function* () {
  for (const [designs, colour] of factions) {
    for (const [name, design] of Object.entries(designs)) {
      const hero = Object.keys(states).find((id) => states[id].includes(name)) ?? name;
      const forms = states[hero];
      yield skeleton(forms ? `HeroAni/${hero}/${name}/${name}` : `HeroAni/${hero}/${hero}`, () => skeletonOf(design));
      if (forms && name !== forms[0]) continue;

      yield picture(`Hero/Image/${hero}`, { ...portraitOf(design), aliases: [`UI/Guide/${hero}`] });
      yield picture(`Hero/Icon/${hero}S`, {
        ...iconOf(design, colour),
        aliases: [`Hero/Icon/${hero}`],
        labels: ['Icon_Atlas/heroicon_atlas.spriteatlas'],
      });
    }
  }
}
