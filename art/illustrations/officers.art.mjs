// The officers' cards: each stands in a lit alcove.

import { picture } from '../pipeline/assets.mjs';
import { arch, clip, fill, glow, gradient, line, masonry, mix, palette, rect, shade, star, tint } from '../scenery/index.mjs';
import { person, stand } from './folk.mjs';
import { officers } from './officers.mjs';

function alcove(colour) {
  const opening = arch(120, 320, 200, 304);
  return masonry([0, 0, 240, 300], shade(mix(colour, palette.stone, 0.3), 0.5), [48, 26]) + gradient(opening, [tint(colour, 0.25), shade(colour, 0.45)]) +
    clip(opening, fill(star(120, 140, 260, 40, 14), tint(colour), 0.22) + glow(120, 135, 120, tint(colour, 0.8), 0.75)) +
    line(opening, palette.ink, 9) + line(opening, tint(colour, 0.4), 4);
}

export default function* () {
  for (const [id, [colour, dress]] of Object.entries(officers)) {
    yield picture(`UI/AwardCards/${id}`, {
      size: [240, 300],
      density: 2,
      draw: () => alcove(colour) + stand(() => person(dress()), 116, 296, 1.27) + gradient(rect(0, 250, 240, 50), [[palette.ink, 0], [palette.ink, 0.4]]),
    });
  }
}
