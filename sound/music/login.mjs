// The start screen: the game's theme, sung by a flute at sundown and answered by the horns.
import { gm, kit } from '../pipeline/instruments.mjs';
import { figure, held, once } from '../pipeline/score.mjs';

const theme = 'A,2 D2 F3 E | D2 F2 B4 | B2 AG d3 B | A6 z2 | A2 d2 f3 e | c2 A2 F3 A | B2 d2 c2 e2 | d6 z2';
const themeChords = 'D Bm G A D F#m G,A D';
const descant = "f6 a2 | b4 f4 | g4 b4 | a2 g2 f2 e2 | f4 a4 | a4 c'4 | b4 a2 g2 | f6 z2";
const ripple = figure('R F O s t s r q');

export default {
  name: 'Login', key: 'D', meter: '4/4', tempo: 84, reverb: 65,
  instruments: {
    flute: { program: gm.flute, octave: 1, level: -1, pan: -0.15 },
    oboe: { program: gm.oboe, level: -1, pan: 0.15 },
    horns: { program: gm.horn, octave: -1, level: 1, pan: -0.2 },
    violas: { program: gm.strings, level: -2 },
    violins: { program: gm.strings, level: -4, pan: -0.35 },
    cello: { program: gm.cello, octave: -1, level: -6, pan: 0.35 },
    celesta: { program: gm.celesta, octave: 1, level: -5, pan: 0.3 },
    harp: { program: gm.harp, floor: 50, level: -5, pan: 0.4 },
    pad: { program: gm.slowStrings, floor: 55, level: -8, pan: -0.1 },
    choir: { program: gm.choir, floor: 60, level: -9 },
    bass: { program: gm.contrabass, floor: 33, level: -10, pan: 0.1 },
    timpani: { program: gm.timpani, floor: 38, level: -8 },
    cymbals: { drum: kit.cymbals, level: -16, pan: 0.2 },
  },
  sections: [
    { chords: themeChords, velocity: 74, flute: theme, harp: ripple, pad: held('c'), bass: held('R') },
    {
      chords: 'Bm G D A Em Bm C A', velocity: 80,
      oboe: 'f3 e d2 B2 | d3 e d2 B2 | A3 B A2 F2 | E6 FG | G2 B2 e3 d | f3 e d2 B2 | =c2 e2 g3 e | e4 c2 A2',
      cello: 'B4 d4 | B4 G4 | F4 A4 | c2 B2 A4 | B4 G4 | d4 F4 | G4 =c4 | A4 e4',
      harp: figure('R2 q r s2 r q'), pad: held('c'), bass: held('R'),
      timpani: figure(`${'z8|'.repeat(7)}z4 R R R/R/R/R/`),
    },
    {
      chords: themeChords, velocity: 94,
      horns: theme, violas: theme, violins: descant, harp: ripple, choir: held('c'), pad: held('c'), bass: held('R'),
      timpani: figure('R6 z R | R8'), cymbals: once('x'),
    },
    {
      chords: 'G D Em Asus,A', velocity: 68,
      celesta: 'D2 G2 B3 A | F2 A2 d4 | B2 G2 E3 G | D4 C4', harp: figure('R F O s t4'), pad: held('c'), bass: held('R'),
    },
  ],
};
