// Between battles: a slow waltz for the camp fire and the road ahead.
import { gm, kit } from '../pipeline/instruments.mjs';
import { figure, held } from '../pipeline/score.mjs';

const question = 'E2 A3 B | d2 B2 G2 | c3 B A2 | B4 E2 | F2 A3 c | e3 d c2 | d2 A2 F2 | E4 ^G2';
const answer = 'A2 c3 e | g3 e d2 | e3 d c2 | d2 ^f2 a2 | a3 g f2 | d2 B2 G2 | A6- | A4 z2';
const answerChords = 'Am G C D F G Am Am';
const walk = { harp: figure('R F O s r q'), bass: figure('R4 z2 | R4 F2') };

export default {
  name: 'Main', key: 'Am', meter: '3/4', tempo: 96, reverb: 55,
  instruments: {
    reed: { program: gm.englishHorn, level: 0, pan: 0.15 },
    pipes: { program: gm.panFlute, level: 0, pan: -0.2 },
    violins: { program: gm.slowStrings, level: -1, pan: -0.25 },
    cello: { program: gm.cello, octave: -1, level: -5, pan: 0.3 },
    musicBox: { program: gm.musicBox, octave: 1, level: -8, pan: 0.35 },
    harp: { program: gm.harp, floor: 48, level: -4, pan: -0.35 },
    guitar: { program: gm.guitar, floor: 55, level: -9, pan: 0.4 },
    pad: { program: gm.slowStrings, floor: 52, level: -10 },
    bass: { program: gm.pizzicato, floor: 36, level: -8 },
    shaker: { drum: kit.shaker, level: -24, pan: -0.4 },
  },
  sections: [
    { chords: 'Am D Am Esus,E', velocity: 72, musicBox: 'z2 E2 A2 | ^F6 | z2 E2 c2 | B6', pad: held('c'), ...walk },
    { chords: 'Am G Am Em F C Dm E', velocity: 78, reed: question, ...walk },
    { chords: answerChords, velocity: 82, pipes: answer, guitar: figure('z2 c2 c2'), pad: held('c'), ...walk },
    {
      chords: 'F G Em Am Dm G C E', velocity: 88,
      violins: 'c2 f3 e | d2 g3 f | e2 B2 G2 | A3 B c2 | d2 f2 a2 | g3 f d2 | e3 d c2 | B6',
      cello: 'A6 | B6 | G4 B2 | c4 A2 | F4 A2 | B4 G2 | G4 E2 | ^G2 B2 e2',
      guitar: figure('z2 c2 c2'), shaker: figure('x2 x x x2'), ...walk,
    },
    {
      chords: answerChords, velocity: 80,
      reed: answer, musicBox: 'z6 | z6 | z6 | z6 | z6 | z6 | z2 c2 e2 | a6',
      cello: 'c6 | B6 | G6 | ^F4 A2 | c4 A2 | B4 d2 | c4 B2 | A6', pad: held('c'), shaker: figure('x2 x x x2'), ...walk,
    },
  ],
};
