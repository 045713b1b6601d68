// The home base: an easy country dance, passed round a tavern band.
import { gm, kit } from '../pipeline/instruments.mjs';
import { figure, held } from '../pipeline/score.mjs';

const dance = 'D2G B2A | G2E E2G | d2B GAB | A3- A2D | E2G B2d | e2d c2B | ABc d2F | G3- G2z';
const danceChords = 'G C G D Em C Am,D G';
const harmony = 'B,3 D3 | E3 C3 | B,3 D3 | F2E D3 | B,3 G3 | G3 E3 | E3 F2A, | B,3- B,2z';
const band = { guitar: figure('p q r s r q'), bass: figure('R3 F3 | R3 R3') };
const jingle = figure('x2 x x3 | x2 x x x x');

export default {
  name: 'Hall', key: 'G', meter: '6/8', tempo: 108, reverb: 40,
  instruments: {
    recorder: { program: gm.recorder, octave: 1, level: -1, pan: -0.15 },
    fiddle: { program: gm.violin, level: 0, pan: 0.2 },
    clarinet: { program: gm.clarinet, level: -4, pan: 0.3 },
    dulcimer: { program: gm.dulcimer, level: -3, pan: -0.25 },
    guitar: { program: gm.guitar, floor: 52, level: -4, pan: -0.35 },
    accordion: { program: gm.accordion, floor: 57, level: -11, pan: 0.35 },
    plucks: { program: gm.pizzicato, floor: 59, level: -9, pan: 0.3 },
    bass: { program: gm.uprightBass, floor: 33, level: -7 },
    tambourine: { drum: kit.tambourine, level: -20, pan: 0.4 },
  },
  sections: [
    { chords: danceChords, velocity: 78, recorder: dance, ...band },
    { chords: danceChords, fiddle: dance, clarinet: harmony, plucks: figure('z2 c z2 c'), ...band },
    {
      chords: 'C G Am Em C G A D', velocity: 90,
      fiddle: 'e2e efg | d2B G2B | c2c cde | B3 G2B | cde g2e | d2B GAB | ^c2e a2g | f2e d2z',
      accordion: figure('z c c z c c'), tambourine: jingle, ...band,
    },
    {
      chords: 'Em Bm C G Am Em F D', velocity: 74,
      dulcimer: 'B3 e3 | d2c B3 | G3 c3 | B2A G3 | A3 c2e | g2f e3 | =f2c A2c | d3 F3',
      clarinet: 'G6 | F6 | E6 | D6 | C3 E3 | B3 G3 | A3 =F3 | ^F3 D3', guitar: figure('p q r s3'), bass: held('R'),
    },
    {
      chords: danceChords, velocity: 90,
      recorder: dance, dulcimer: dance, clarinet: harmony, accordion: held('c'), tambourine: jingle, ...band,
    },
  ],
};
