// Turns a tune's sections into one ABC score per instrument. The notation is described in docs/media.md.

const noteNames = ['=C', '^C', '=D', '^D', '=E', '=F', '^F', '=G', '^G', '=A', '^A', '=B'];
const qualities = { '': [0, 4, 7], m: [0, 3, 7], dim: [0, 3, 6], sus: [0, 5, 7] };

/** A MIDI pitch in ABC. */
export function note(pitch) {
  const octave = Math.floor(pitch / 12) - 5;
  const name = noteNames[pitch % 12];
  return octave > 0 ? name.toLowerCase() + "'".repeat(octave - 1) : name + ','.repeat(-octave);
}

function parseChord(name) {
  const [, letter, accidental, quality] = name.match(/^([A-G])([#b]?)(m|dim|sus|)$/);
  const root = noteNames.indexOf(`=${letter}`) + { '#': 1, b: -1, '': 0 }[accidental];
  return qualities[quality].map((step) => (root + step + 12) % 12);
}

/** The chord's tones from `floor` upwards. Sharing a floor keeps successive chords close together. */
const tonesFrom = (floor, chord) =>
  Array.from({ length: 36 }, (_, step) => floor + step).filter((pitch) => chord.includes(pitch % 12));

function figureNote(letter, chord, { floor, drum }) {
  if (letter === 'z') return 'z';
  if (letter === 'x') return note(drum);
  const tones = tonesFrom(floor, chord);
  if (letter === 'c') return `[${tones.slice(0, 3).map(note).join('')}]`;
  const root = tones.findIndex((pitch) => pitch % 12 === chord[0]);
  return note(tones[{ R: root, T: root + 1, F: root + 2, O: root + 3 }[letter] ?? 'pqrstu'.indexOf(letter)]);
}

/** An accompaniment pattern that follows the chords. Its bars, parted by "|", repeat to fill the section. */
export const figure = (pattern) => (chords, instrument, eighths) => chords.map((bar, index) => {
  const patterns = pattern.split('|');
  let time = 0;
  return patterns[index % patterns.length].replace(/([a-zA-Z])(\d+|\/)?/g, (_, letter, length = '') => {
    const chord = bar[Math.floor((time / eighths) * bar.length)];
    time += length === '/' ? 0.5 : Number(length || 1);
    return figureNote(letter, chord, instrument) + length;
  });
});

/** Each chord held for as long as it lasts: whole (`c`) or one tone of it. */
export const held = (letter) => (chords, instrument, eighths) =>
  chords.map((bar) => bar.map((chord) => figureNote(letter, chord, instrument) + eighths / bar.length).join(' '));

/** Played once, at the start of the section. */
export const once = (letter) => (chords, instrument, eighths) =>
  chords.map((bar, index) => figureNote(index ? 'z' : letter, bar[0], instrument) + eighths);

export function abcHeader({ meter = 'none', tempo, key = 'C' }, { program, drum, octave = 0 }) {
  const orchestralKit = 48;
  const voice = drum ? `%%MIDI channel 10\n%%MIDI program ${program ?? orchestralKit}` : `%%MIDI program ${program}`;
  return `X:1\nT:Quorin\nM:${meter}\nL:1/8\nQ:1/4=${tempo}\nK:${key}\n${voice}\n%%MIDI transpose ${octave * 12}\n`;
}

/** The ABC score of each instrument, and the tune's length in seconds. */
export function writeScores(tune) {
  const [count, unit] = tune.meter.split('/').map(Number);
  const eighths = (count * 8) / unit;
  const sections = tune.sections.map(({ chords, velocity = 85, ...lines }) => {
    const stranger = Object.keys(lines).find((name) => !tune.instruments[name]);
    if (stranger) throw new Error(`no instrument "${stranger}"`);
    return { velocity, lines, chords: chords.split(' ').map((bar) => bar.split(',').map(parseChord)) };
  });

  const voices = Object.entries(tune.instruments).map(([name, instrument]) => {
    const passages = sections.map(({ chords, velocity, lines: { [name]: line = once('z') } }) => {
      const bars = typeof line === 'string' ? line.split('|') : line(chords, instrument, eighths);
      if (bars.length !== chords.length) throw new Error(`${name}: ${bars.length} bars against ${chords.length} of chords`);
      return `%%MIDI beat ${velocity + 8} ${velocity} ${velocity - 10} ${unit === 8 ? 3 : 2}\n${bars.join('|')}|\n`;
    });
    return { ...instrument, abc: abcHeader(tune, instrument) + passages.join('') };
  });
  const barCount = sections.reduce((sum, { chords }) => sum + chords.length, 0);
  return { voices, length: (barCount * eighths * 30) / tune.tempo };
}
