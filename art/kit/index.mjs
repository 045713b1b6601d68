// The drawing kit that every picture is made with.

export * from './draw.mjs';
export * from './palette.mjs';
export * from './paths.mjs';
