// Boss battles: low brass, choir and organ over drums that limp in threes and twos.
import { gm, kit } from '../pipeline/instruments.mjs';
import { figure, held, once } from '../pipeline/score.mjs';

const menace = 'C3 G, C2 E2 | G3 ^F G4 | A3 F _D2 F2 | E3 D C4 | C3 E A2 c2 | c3 A F2 A2 | _d3 c A2 F2 | G4 =B,4';
const menaceChords = 'Cm Cm Db Cm Ab Fm Db G';
const lament = "f4 a4 | g4 e4 | e2 c2 e2 a2 | g6 b2 | c'4 a2 f2 | g4 e2 c2 | d2 ^f2 =a2 c'2 | =b4 g4";
const stampede = {
  runs: figure('O R R O R R O F'), bass: figure('R3 R3 R2'), taiko: figure('R3 R3 R2 | R3 R2 R R R'),
  timpani: figure('R6 R2 | z6 R/R/R'),
};
const snare = figure('x x/x/ x x x/x/ x x x');

export default {
  name: 'BattleBoss', key: 'Cm', meter: '4/4', tempo: 150, reverb: 55,
  instruments: {
    trombones: { program: gm.trombone, octave: -1, level: 0, pan: 0.2 },
    brass: { program: gm.brass, level: -1, pan: -0.15 },
    violins: { program: gm.strings, level: -2, pan: -0.3 },
    sopranos: { program: gm.choir, octave: -1, level: -1 },
    choir: { program: gm.choir, floor: 55, level: -6, pan: 0.1 },
    organ: { program: gm.organ, floor: 55, level: -5, pan: -0.2 },
    bell: { program: gm.bells, floor: 60, level: -8, pan: 0.35 },
    runs: { program: gm.strings, floor: 43, level: -4, pan: 0.3 },
    bass: { program: gm.tuba, floor: 31, level: -7 },
    taiko: { program: gm.taiko, floor: 43, level: -7, pan: -0.15 },
    timpani: { program: gm.timpani, floor: 38, level: -8, pan: 0.15 },
    snare: { drum: kit.snare, level: -14 },
    cymbals: { drum: kit.cymbals, level: -13, pan: -0.25 },
  },
  sections: [
    { chords: 'Cm Cm Db Cm', velocity: 90, bell: figure('R8 | z8'), choir: held('c'), ...stampede },
    { chords: menaceChords, velocity: 92, trombones: menace, ...stampede },
    { chords: menaceChords, velocity: 96, brass: menace, choir: held('c'), snare, cymbals: once('x'), ...stampede },
    {
      chords: 'Fm Cm Ab Eb Fm Cm D G', velocity: 98,
      violins: lament, sopranos: lament, organ: held('c'), cymbals: figure('x8 | z8 | z8 | z8'), ...stampede,
    },
    {
      chords: 'Cm Ab Cm Ab Bbm Gb Ddim G', velocity: 86,
      organ: figure('s r q r t s r q'), bell: figure('R8 | z8'), choir: held('c'), bass: held('R'),
      timpani: figure(`${'R3 R z4|'.repeat(7)}R R R R R/R/R/R/ R/R/R/R/`),
    },
    {
      chords: menaceChords, velocity: 104,
      trombones: menace, brass: menace, organ: held('c'), choir: held('c'), snare, cymbals: figure('x8 | z8'), ...stampede,
    },
  ],
};
