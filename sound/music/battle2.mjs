// Battle: a galloping jig for fiddle, pipes and war drums.
import { gm, kit } from '../pipeline/instruments.mjs';
import { figure, held, once } from '../pipeline/score.mjs';

const jig = 'E2B BAB | e2B BAG | D2G GAB | A2F DEF | E2B BAB | e2g gfe | f2d Adf | e3- e2z';
const jigChords = 'Em Em G D Em C D Em';
const charge = 'g3 e2g | d3 B2d | f2e d2A | B3 GAB | c2e g2a | b2g d2B | cBA e2c | B3 ^d3';
const chargeChords = 'C G D Em C G Am B';
const gallop = {
  guitar: figure('c2 c c2 c'), bass: figure('R2 R R2 F'), taiko: figure('R3 R2 R | R3 R R R'),
  tambourine: figure('z3 x3 | z3 x2 x'),
};

export default {
  name: 'Battle2', labels: ['BattleMusic'], key: 'Em', meter: '6/8', tempo: 168, reverb: 40,
  instruments: {
    fiddle: { program: gm.violin, level: 0, pan: -0.2 },
    pipes: { program: gm.flute, octave: 1, level: -3, pan: 0.2 },
    violins: { program: gm.strings, level: -1, pan: -0.3 },
    horns: { program: gm.horn, octave: -1, level: -1, pan: 0.25 },
    dulcimer: { program: gm.dulcimer, floor: 59, level: -7, pan: 0.35 },
    guitar: { program: gm.guitar, floor: 52, level: -6, pan: -0.4 },
    pad: { program: gm.tremolo, floor: 55, level: -9, pan: 0.2 },
    bass: { program: gm.strings, floor: 36, level: -6 },
    taiko: { program: gm.taiko, floor: 45, level: -8 },
    tambourine: { drum: kit.tambourine, level: -18, pan: 0.4 },
    cymbals: { drum: kit.cymbals, level: -15, pan: -0.2 },
  },
  sections: [
    { chords: 'Em Em C D Em Em C B', dulcimer: figure('p q r s r q'), ...gallop },
    { chords: jigChords, fiddle: jig, ...gallop },
    { chords: jigChords, pipes: jig, horns: 'B6 | G6 | B6 | A6 | G6 | c6 | d3 A3 | B6', ...gallop },
    { chords: chargeChords, velocity: 90, violins: charge, pad: held('c'), cymbals: once('x'), ...gallop },
    { chords: chargeChords, velocity: 94, fiddle: charge, horns: charge, dulcimer: figure('p q r s r q'), ...gallop },
    {
      chords: 'Am Am Em Em F F B B', velocity: 84,
      horns: 'A6 | c3 e3 | B6 | G3 E3 | A6 | c3 =f3 | ^f6 | ^d3 B3',
      pad: held('c'), bass: held('R'), taiko: figure('R6 | z3 R2 R'),
    },
    { chords: jigChords, velocity: 94, fiddle: jig, pipes: jig, pad: held('c'), cymbals: once('x'), ...gallop },
    { chords: chargeChords, velocity: 98, violins: charge, horns: charge, pad: held('c'), cymbals: once('x'), ...gallop },
  ],
};
