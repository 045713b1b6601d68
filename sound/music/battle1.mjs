// Battle: a march, with the horns over running strings and a lull to think in.
import { gm, kit } from '../pipeline/instruments.mjs';
import { figure, held, once } from '../pipeline/score.mjs';

const call = 'D3 A A4 | GFEF D2 A,2 | D3 B B4 | AGFG E2 C2 | D3 A A2 d2 | c3 A F2 A2 | B3 A G2 B2 | A6 z2';
const callChords = 'Dm Dm Bb C Dm F Gm A';
const flourish = "z4 defg | a4 f4 | z4 defg | c'4 g4 | z4 fga2 | a4 c'4 | d'4 b4 | a2 e2 ^c2 e2";
const march = {
  runs: figure('R R F R O R F T'), bass: figure('R2 z R R2 R2'), timpani: figure('R4 z2 R2 | R4 z2 R R'),
  snare: figure('x2 x/x/x x2 x x | x2 x/x/x x x x/x/x/x/'),
};

export default {
  name: 'Battle1', labels: ['BattleMusic'], key: 'Dm', meter: '4/4', tempo: 132, reverb: 45,
  instruments: {
    horns: { program: gm.horn, level: 1, pan: -0.2 },
    trumpet: { program: gm.trumpet, level: -1, pan: 0.2 },
    violins: { program: gm.strings, level: -1, pan: -0.3 },
    flute: { program: gm.flute, level: -6, pan: 0.1 },
    clarinet: { program: gm.clarinet, level: -2, pan: 0.15 },
    runs: { program: gm.strings, floor: 48, level: -5, pan: 0.35 },
    plucks: { program: gm.pizzicato, floor: 53, level: -7, pan: -0.3 },
    trombones: { program: gm.trombone, floor: 50, level: -7, pan: 0.25 },
    bass: { program: gm.contrabass, floor: 33, level: -7 },
    timpani: { program: gm.timpani, floor: 38, level: -8, pan: -0.1 },
    snare: { drum: kit.snare, level: -14, pan: 0.15 },
    cymbals: { drum: kit.cymbals, level: -14, pan: -0.2 },
  },
  sections: [
    { chords: 'Dm Dm Bb C', trombones: figure('c3 c z4'), ...march },
    { chords: callChords, horns: call, ...march },
    { chords: callChords, velocity: 90, trumpet: call, flute: flourish, trombones: figure('c3 c z2 c2'), ...march },
    {
      chords: 'Bb C Am Dm Gm Dm Eb A', velocity: 92,
      violins: 'f4 d2 f2 | g4 e2 c2 | e3 d c2 A2 | d2 e2 f4 | g3 a b2 g2 | a3 g f2 d2 | _e2 g2 b2 g2 | a4 e2 ^c2',
      horns: 'D8 | E8 | C4 E4 | F4 A4 | B8 | A4 F4 | G4 B4 | A8', cymbals: once('x'), ...march, bass: held('R'),
    },
    {
      chords: 'Gm Dm Gm A Bb F Gm A', velocity: 80,
      clarinet: 'GAB2 d2 B2 | AGF2 D4 | GAB2 d2 g2 | ed^c2 A4 | Bcd2 f2 d2 | cBA2 F2 A2 | G2 B2 d2 g2 | a2 e2 ^c2 A2',
      plucks: figure('p r q r s r q r'), bass: figure('R2 z2 R2 z2'),
      snare: figure(`${'z6 x/x/x|'.repeat(7)}x x x x x/x/x/x/ x/x/x/x/`),
    },
    {
      chords: callChords, velocity: 98,
      horns: call, trumpet: call, violins: flourish, trombones: held('c'), cymbals: figure('x8 | z8 | z8 | z8'), ...march,
    },
  ],
};
