// The skeleton and portrait of every unit that is neither hero nor boss. docs/bestiary.md says what they are.

import { picture, skeleton } from '../pipeline/assets.mjs';
import * as beasts from './monsters/beasts.mjs';
import * as companions from './monsters/companions.mjs';
import * as crawlers from './monsters/crawlers.mjs';
import * as flyers from './monsters/flyers.mjs';
import * as giants from './monsters/giants.mjs';
import * as haunts from './monsters/haunts.mjs';
import * as outlaws from './monsters/outlaws.mjs';
import * as plants from './monsters/plants.mjs';
import { portraitOf, skeletonOf } from './rig/puppet.mjs';

export default function* () {
  for (const family of [beasts, companions, crawlers, flyers, giants, haunts, outlaws, plants]) {
    for (const [id, design] of Object.entries(family)) {
      yield skeleton(`NpcAni/${id}/${id}`, () => skeletonOf(design, { foe: family !== companions || id === 'Dummy' }));
      yield picture(`Npc/${id}`, portraitOf(design));
    }
  }
}
