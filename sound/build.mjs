// Renders the tunes and effects: node sound/build.mjs [-j jobs] [--out folder] [filter...]
import { readdirSync, readFileSync } from 'node:fs';
import { select } from '../art/pipeline/catalog.mjs';
import { buildKind, buildOptions, Cache } from '../art/pipeline/jobs.mjs';
import { renderEffect, renderTune } from './pipeline/render.mjs';
import { encode, encodedSeconds } from './pipeline/samples.mjs';
import { writeScores } from './pipeline/score.mjs';

const local = (path) => new URL(path, import.meta.url);
const modulesIn = (folder) => readdirSync(local(folder)).sort().map((name) => `${folder}/${name}`);

const assets = [];
for (const source of modulesIn('music')) {
  const { default: tune } = await import(local(source));
  const recipe = { ...writeScores(tune), loop: tune.loop ?? true, reverb: tune.reverb };
  assets.push({ kind: 'sounds', key: `Music/${tune.name}`, labels: tune.labels, source, recipe, render: renderTune });
}
for (const source of modulesIn('effects')) {
  const { default: effects, prefixes } = await import(local(source));
  for (const [name, recipe] of Object.entries(effects)) {
    const [key, ...aliases] = prefixes.map((prefix) => prefix + name);
    assets.push({ kind: 'sounds', key, aliases, source, recipe, render: renderEffect });
  }
}

const options = buildOptions();
const wanted = select(assets, options.filters);
const cache = new Cache();
const renderer = ['render', 'samples'].map((name) => readFileSync(local(`pipeline/${name}.mjs`))).join('');

await buildKind('sounds', assets, wanted, options, async ({ recipe, render }, save) => {
  const ogg = await cache.get(renderer + JSON.stringify(recipe), async () => encode(await render(recipe)));
  return { file: save('ogg', ogg), length: encodedSeconds(ogg) };
});
console.log(`sound: ${wanted.length} assets, ${cache.misses} renders, ${process.uptime().toFixed(1)} s`);
