// What the picture build and the sound build share: options, child processes, a job pool, the cache and the index.
import { spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import * as fs from 'node:fs';
import { availableParallelism, homedir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

export const mediaFolder = fileURLToPath(new URL('../../build/media', import.meta.url));

export function buildOptions() {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: { jobs: { type: 'string', short: 'j' }, out: { type: 'string', default: mediaFolder } },
  });
  return { filters: positionals, jobs: Number(values.jobs) || availableParallelism(), out: values.out };
}

/** Reports a failure and lets the build go on; the process then ends with an error. */
export function fail(where, error) {
  console.error(`${where}: ${error.constructor === Error ? error.message : error.stack}`);
  process.exitCode = 1;
}

/** Runs a program on `input` and gives what it wrote. */
export function run(program, args, input) {
  return new Promise((resolve, reject) => {
    const child = spawn(program, args.map(String));
    const [output, errors] = [[], []];
    child.stdout.on('data', (chunk) => output.push(chunk));
    child.stderr.on('data', (chunk) => errors.push(chunk));
    child.on('error', reject);
    child.on('close', (code) =>
      code === 0 ? resolve(Buffer.concat(output)) : reject(new Error(`${program}: ${Buffer.concat(errors)}`.trim())));
    // A program that stops reading has failed, and says so through its exit code.
    child.stdin.on('error', () => {}).end(input);
  });
}

/** Calls `work` for every item, at most `jobs` at a time. */
export async function inParallel(items, jobs, work) {
  const queue = items.values();
  const worker = async () => {
    for (const item of queue) await work(item);
  };
  await Promise.all(Array.from({ length: jobs }, worker));
}

/** Replaces a file in one step, so that a running game never reads half of it. Leaves an equal file alone. */
export function writeFile(path, content) {
  if (fs.existsSync(path) && fs.readFileSync(path).equals(Buffer.from(content))) return;
  fs.mkdirSync(dirname(path), { recursive: true });
  fs.writeFileSync(`${path}.${process.pid}`, content);
  fs.renameSync(`${path}.${process.pid}`, path);
}

/** Results by the hash of their recipe. Like a compiler cache it serves every checkout, and may be deleted any time. */
export class Cache {
  static #keptFor = 14 * 24 * 60 * 60 * 1000;
  misses = 0;

  constructor(folder = join(process.env.XDG_CACHE_HOME || join(homedir(), '.cache'), 'quorin-media')) {
    this.folder = folder;
    try {
      fs.mkdirSync(folder, { recursive: true });
      fs.accessSync(folder, fs.constants.W_OK);
    } catch {
      this.folder = join(mediaFolder, '.cache');
      fs.mkdirSync(this.folder, { recursive: true });
    }
  }

  async get(recipe, make) {
    const path = join(this.folder, createHash('sha1').update(recipe).digest('hex'));
    if (fs.existsSync(path)) {
      fs.utimesSync(path, new Date(), new Date());
      return fs.readFileSync(path);
    }
    this.misses++;
    const content = Buffer.from(await make());
    writeFile(path, content);
    return content;
  }

  dropUnused() {
    for (const name of fs.readdirSync(this.folder)) {
      const path = join(this.folder, name);
      const used = fs.statSync(path, { throwIfNoEntry: false })?.mtimeMs;
      if (Date.now() - used > Cache.#keptFor) fs.rmSync(path, { force: true });
    }
  }
}

/**
 * Builds the `wanted` assets of one kind into <out>/<kind>/ and lists them in <out>/<kind>.json. `build` gives an
 * asset's index entry. Assets that were not wanted keep their entries; those that no longer exist lose them.
 */
export async function buildKind(kind, assets, wanted, { out, jobs }, build) {
  const entries = {};
  await inParallel(wanted.filter((asset) => asset.kind === kind), jobs, async (asset) => {
    const save = (extension, content) => {
      const file = `${kind}/${asset.key}.${extension}`;
      writeFile(join(out, file), content);
      return file;
    };
    try {
      entries[asset.key] = await build(asset, save);
    } catch (error) {
      fail(asset.key, error);
    }
  });

  const path = join(out, `${kind}.json`);
  const previous = fs.existsSync(path) ? JSON.parse(fs.readFileSync(path, 'utf8')) : {};
  const lines = [];
  for (const { key, aliases = [], labels = [] } of assets.filter((asset) => asset.kind === kind)) {
    const entry = entries[key] ?? previous[key];
    if (!entry) continue;
    const text = JSON.stringify({ ...entry, labels });
    for (const name of [key, ...aliases]) lines.push(`${JSON.stringify(name)}: ${text}`);
  }
  writeFile(path, `{\n${lines.sort().join(',\n')}\n}\n`);
}
