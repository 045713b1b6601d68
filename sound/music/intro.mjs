// The intro film, twenty seconds: a dark opening, then the theme breaks through.
import { gm, kit } from '../pipeline/instruments.mjs';
import { figure, held, once } from '../pipeline/score.mjs';

const theme = 'A,2 D2 F3 E | D2 F2 B4 | B2 d2 c2 e2 | d8';

export default {
  name: 'Intro', key: 'D', meter: '4/4', tempo: 84, reverb: 70, loop: false,
  instruments: {
    celesta: { program: gm.celesta, octave: 1, level: -5, pan: 0.3 },
    horns: { program: gm.horn, level: 0, pan: -0.2 },
    violins: { program: gm.strings, octave: 1, level: -2, pan: -0.3 },
    shiver: { program: gm.tremolo, floor: 54, level: -8, pan: 0.2 },
    harp: { program: gm.harp, floor: 50, level: -6, pan: 0.4 },
    choir: { program: gm.choir, floor: 57, level: -5 },
    bass: { program: gm.contrabass, floor: 33, level: -8 },
    timpani: { program: gm.timpani, floor: 38, level: -6 },
    cymbals: { drum: kit.cymbals, level: -14 },
  },
  sections: [
    {
      chords: 'Bm G Em,A', velocity: 72,
      celesta: 'F,2 B,2 D3 C | B,2 D2 G4 | G2 B2 A2 c2', shiver: held('c'), bass: held('R'),
      timpani: figure('R8 | R6 R2 | R4 R R R/R/R/R/'),
    },
    {
      chords: 'D Bm G,A D', velocity: 96,
      horns: theme, violins: theme, choir: held('c'), bass: held('R'), cymbals: figure('x8 | z8 | z8 | x8'),
      harp: figure('R F O s t s r q'), timpani: figure('R8 | R8 | R4 R2 R R | R8'),
    },
  ],
};
