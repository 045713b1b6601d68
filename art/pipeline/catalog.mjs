import { readdirSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const artFolder = fileURLToPath(new URL('..', import.meta.url));

function* artModules(folder) {
  const entries = readdirSync(folder, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1));
  for (const entry of entries) {
    if (entry.isDirectory() && entry.name !== 'node_modules') yield* artModules(join(folder, entry.name));
    else if (entry.name.endsWith('.art.mjs')) yield join(folder, entry.name);
  }
}

/** Every asset of every art module. A broken module is reported to `fail` and does not stop the others. */
export async function collectAssets(fail, folder = artFolder) {
  const assets = [];
  const sources = new Map();
  for (const file of artModules(folder)) {
    const source = relative(folder, file).replaceAll(sep, '/');
    try {
      for (const asset of (await import(pathToFileURL(file))).default()) {
        const ids = [asset.key, ...asset.aliases].map((key) => `${asset.kind}/${key}`);
        const taken = ids.find((id) => sources.has(id));
        if (taken) {
          fail(source, new Error(`${taken} is also in ${sources.get(taken)}`));
          continue;
        }
        for (const id of ids) sources.set(id, source);
        assets.push({ ...asset, source });
      }
    } catch (error) {
      fail(source, error);
    }
  }
  return assets;
}

/** The assets whose key or module path matches any of the regular expressions; all of them if there is none. */
export function select(assets, filters) {
  const patterns = filters.map((filter) => new RegExp(filter));
  return assets.filter(({ key, source }) => !patterns.length || patterns.some((p) => p.test(key) || p.test(source)));
}
