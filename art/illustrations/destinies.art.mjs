// The face of every destiny card, and its medallion on the route.

import { golden, plated } from '../interface/ornaments.mjs';
import { picture } from '../pipeline/assets.mjs';
import { clip, ellipse, line, palette, place, radial, rect } from '../scenery/index.mjs';
import { destinies } from './destinies.mjs';

const shadedEdges = () => radial(rect(-130, -130, 660, 820), [[palette.ink, 0], [palette.ink, 0, 0.5], [palette.ink, 0.75, 1]]);

function medallion([x, y, radius], scene) {
  const opening = ellipse(0, 0, 70);
  return plated(ellipse(0, 0, 77), golden, 5) + clip(opening, place(0, 0, place(-x, -y, scene()), { scale: 70 / radius })) + line(opening, palette.ink, 3);
}

export default function* () {
  for (const [id, [focus, scene]] of Object.entries(destinies)) {
    yield picture(`UI/Fate/FateCards/${id}`, { size: [400, 560], density: 1.25, draw: () => scene() + shadedEdges() });
    yield picture(`UI/TrialRoute/BattleFateIcon/${id}`, { box: [-80, -80, 160, 160], density: 1.5, draw: () => medallion(focus, scene) });
  }
}
