import assert from 'node:assert/strict';
import { chmodSync, copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { test } from 'node:test';
import { picture, skeleton } from '../../art/pipeline/assets.mjs';
import { buildAtlas } from '../../art/pipeline/atlas.mjs';
import { buildKind, Cache } from '../../art/pipeline/jobs.mjs';
import { buildPicture } from '../../art/pipeline/pictures.mjs';
import { resolveSkeleton } from '../../art/pipeline/skeletons.mjs';

const out = mkdtempSync(join(tmpdir(), 'quorin-art-'));
process.on('exit', () => rmSync(out, { recursive: true }));

test('a build renders only what changed, and keeps the entries that it was not asked for', async () => {
  const cache = new Cache(join(out, 'cache'));
  const dot = (key, id, radius) => picture(key, {
    box: [-10, -30, 20, 40], pivot: [0, 0], aliases: [`${key}2`], draw: () => `<circle id="${id}" r="${radius}"/>`,
  });
  const build = async (assets, wanted = assets) => {
    await buildKind('pictures', assets, wanted, { out, jobs: 1 }, (asset, save) => buildPicture(asset, save, cache));
    return JSON.parse(readFileSync(join(out, 'pictures.json')));
  };

  await build([dot('A', 'i1', 5), dot('B', 'i2', 6), dot('Gone', 'i3', 7)]);
  await build([dot('A', 'i8', 5), dot('B', 'i9', 6)]);
  assert.equal(cache.misses, 3);

  const changed = [dot('A', 'i1', 8), dot('B', 'i2', 9)];
  const index = await build(changed, [changed[0]]);
  assert.equal(cache.misses, 4);
  assert.deepEqual(Object.keys(index), ['A', 'A2', 'B', 'B2']);
  assert.deepEqual(index.B2.pivot, [0.5, 0.75]);
});

test('parts are trimmed with a small margin, and never cut off unnoticed', async () => {
  const pack = (parts) => buildAtlas(parts, { density: 2, reach: 90 }, new Cache(join(out, 'cache')));
  const { regions } = await pack([
    { name: 'nothing', drawing: '<g/>' },
    { name: 'bar', drawing: '<rect x="-30" y="9" width="60" height="12"/>' },
  ]);
  assert.deepEqual(regions, { bar: { box: [-32, 7, 64, 16], rect: [4, 4, 128, 32] } });
  await assert.rejects(pack([{ name: 'lance', drawing: '<rect width="200" height="4"/>' }]), /"lance" goes further/);
});

test('a skeleton that would misbehave in the game fails the build', () => {
  const faults = [
    [{ bones: { tail: { x: [[0, 1]] } } }, /no bone "tail"/],
    [{ bones: { body: { x: [[0.5, 1], [0.2, 0]] } } }, /times must not fall/],
    [{ slots: { body: { part: [[0, 'wink']] } } }, /no part "wink"/],
    [{ events: [[1.5, 'bloodAt']] }, /outside the animation/],
  ];
  for (const [fault, message] of faults) {
    const rig = { parts: { body: '' }, bones: [{ name: 'body' }], slots: [{ name: 'body' }] };
    const asset = skeleton('Hog', () => ({ ...rig, animations: { idle: { duration: 1, ...fault } } }));
    assert.throws(() => resolveSkeleton(asset), message);
  }
});

test('an install of the symbol library that failed is not tried again for every picture', async () => {
  const bin = join(out, 'bin');
  mkdirSync(join(out, 'art', 'pipeline'), { recursive: true });
  mkdirSync(bin);
  copyFileSync(new URL('../../art/pipeline/symbols.mjs', import.meta.url), join(out, 'art', 'pipeline', 'symbols.mjs'));
  writeFileSync(join(bin, 'npm'), `#!/bin/sh\necho tried >> "${join(out, 'npm-calls')}"\nexit 1\n`);
  chmodSync(join(bin, 'npm'), 0o755);
  const path = process.env.PATH;
  process.env.PATH = `${bin}${delimiter}${path}`;
  try {
    const { symbol } = await import(join(out, 'art', 'pipeline', 'symbols.mjs'));
    for (let i = 0; i < 3; i++) assert.throws(() => symbol('sprint'), /npm could not install the symbol library/);
  } finally {
    process.env.PATH = path;
  }
  assert.equal(readFileSync(join(out, 'npm-calls'), 'utf8'), 'tried\n');
});
