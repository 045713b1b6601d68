import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const artFolder = fileURLToPath(new URL('..', import.meta.url));
const library = `${artFolder}node_modules/@iconify-json/game-icons/icons.json`;
let symbols;
let installFailure;

/** Every symbol of the library by name. Installs the package the first time it is needed, and tries only once. */
export function allSymbols() {
  if (installFailure) throw installFailure;
  if (!symbols && !existsSync(library)) {
    try {
      execFileSync('npm', ['install', '--no-audit', '--no-fund', '--ignore-scripts', '--silent'], { cwd: artFolder });
    } catch (error) {
      installFailure = new Error(`npm could not install the symbol library in ${artFolder}: ${error.message}`);
      throw installFailure;
    }
  }
  return (symbols ??= JSON.parse(readFileSync(library, 'utf8')).icons);
}

/** A library symbol, `size` wide and centred on (x, y). */
export function symbol(name, { x = 0, y = 0, size = 512, color = '#f6e7c4' } = {}) {
  const body = allSymbols()[name]?.body;
  if (!body) throw new Error(`no symbol named "${name}"`);
  const transform = `translate(${x - size / 2} ${y - size / 2}) scale(${size / 512})`;
  return `<g transform="${transform}">${body.replaceAll('currentColor', color)}</g>`;
}
