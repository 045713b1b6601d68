/** General MIDI programs. */
export const gm = {
  celesta: 8, glockenspiel: 9, musicBox: 10, marimba: 12, xylophone: 13, bells: 14, dulcimer: 15, organ: 19,
  accordion: 21, guitar: 24, uprightBass: 32, violin: 40, cello: 42, contrabass: 43, tremolo: 44, pizzicato: 45,
  harp: 46, timpani: 47, strings: 48, slowStrings: 49, choir: 52, trumpet: 56, trombone: 57, tuba: 58, horn: 60,
  brass: 61, oboe: 68, englishHorn: 69, bassoon: 70, clarinet: 71, flute: 73, recorder: 74, panFlute: 75,
  woodblock: 115, taiko: 116, gunshot: 127,
};

/** Keys of the orchestral drum kit. */
export const kit = { bassDrum: 36, snare: 38, tambourine: 54, cymbals: 57, shaker: 70, triangle: 81 };
