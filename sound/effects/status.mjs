import { gm } from '../pipeline/instruments.mjs';
import { effect, phrase, whoosh } from '../pipeline/layers.mjs';

export const prefixes = ['Sound/'];

export default {
  // Plays for good and bad statuses alike, so it is a bare fifth.
  buffshort: effect([phrase(gm.celesta, 'da4', 0.5), whoosh(900, 3500, 0.2, { level: -9 })], { level: -6, reverb: 45 }),
};
