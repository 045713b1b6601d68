// What an art module yields. The fields are described in docs/media.md.

/** A picture with transparency, stored as PNG. */
export function picture(key, { size, box = size && [0, 0, ...size], density = 1, labels = [], aliases = [], ...rest }) {
  if (!box) throw new Error(`${key}: a picture needs a size or a box`);
  return { kind: 'pictures', format: 'png', key, box, density, labels, aliases, ...rest };
}

/** A large picture, stored as WebP, which is smaller and loads three times as fast. */
export function backdrop(key, options) {
  return picture(key, { size: [1920, 1080], format: 'webp', ...options });
}

/** A cut-out figure or effect. `define` is called only when the skeleton is wanted. */
export function skeleton(key, define, { labels = [], aliases = [] } = {}) {
  return { kind: 'skeletons', key, define, labels, aliases };
}
