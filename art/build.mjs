// Renders the pictures and skeletons: node art/build.mjs [-j jobs] [--out folder] [filter...]
import { collectAssets, select } from './pipeline/catalog.mjs';
import { buildKind, buildOptions, Cache, fail } from './pipeline/jobs.mjs';
import { buildPicture } from './pipeline/pictures.mjs';
import { buildSkeleton } from './pipeline/skeletons.mjs';

const options = buildOptions();
const assets = await collectAssets(fail);
const wanted = select(assets, options.filters);
const cache = new Cache();

await buildKind('skeletons', assets, wanted, options, (asset, save) => buildSkeleton(asset, save, cache));
await buildKind('pictures', assets, wanted, options, (asset, save) => buildPicture(asset, save, cache));
cache.dropUnused();
console.log(`art: ${wanted.length} assets, ${cache.misses} renders, ${process.uptime().toFixed(1)} s`);
