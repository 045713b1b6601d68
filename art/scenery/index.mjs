// Scenery for any backdrop, together with the drawing kit. docs/scenery.md says what there is.

export * from '../kit/index.mjs';
export * from './buildings.mjs';
export * from './distance.mjs';
export * from './fires.mjs';
export * from './goods.mjs';
export * from './plants.mjs';
export * from './stones.mjs';
export * from './strokes.mjs';
export * from './surfaces.mjs';
