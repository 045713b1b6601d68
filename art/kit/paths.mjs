// Path data for common outlines. Each function returns a `d` string; strings may be joined to make one path.

export const round = (value) => Math.round(value * 100) / 100;

const point = ([x, y]) => `${round(x)},${round(y)}`;

/** The point at `radius` from (x, y), `degrees` clockwise from straight up. */
export function polar(x, y, radius, degrees) {
  const angle = (degrees * Math.PI) / 180;
  return [x + radius * Math.sin(angle), y - radius * Math.cos(angle)];
}

export const polygon = (points) => `M${points.map(point).join(' ')}Z`;

export const ellipse = (x, y, rx, ry = rx) =>
  `M${point([x - rx, y])}a${point([rx, ry])} 0 1 0 ${round(2 * rx)},0a${point([rx, ry])} 0 1 0 ${round(-2 * rx)},0Z`;

/** One path of equal circles at the given [x, y] centres: rivets, spots, beads. */
export const dots = (centres, radius) => centres.map(([x, y]) => ellipse(x, y, radius)).join('');

export const roundRect = (x, y, width, height, r) =>
  `M${x + r},${y}h${width - 2 * r}q${r},0 ${r},${r}v${height - 2 * r}q0,${r} ${-r},${r}` +
  `h${2 * r - width}q${-r},0 ${-r},${-r}v${2 * r - height}q0,${-r} ${r},${-r}Z`;

export const chamfer = (x, y, width, height, cut) =>
  `M${x + cut},${y}h${width - 2 * cut}l${cut},${cut}v${height - 2 * cut}l${-cut},${cut}` +
  `h${2 * cut - width}l${-cut},${-cut}v${2 * cut - height}Z`;

export const star = (x, y, outer, inner, points = 4, degrees = 0) =>
  polygon(Array.from({ length: points * 2 }, (_, i) => polar(x, y, i % 2 ? inner : outer, degrees + (i * 180) / points)));

/** A closed curve that rounds off every corner of the polygon. */
export function smooth(points) {
  const middle = (a, b) => point([(a[0] + b[0]) / 2, (a[1] + b[1]) / 2]);
  const curves = points.map((corner, i) => `Q${point(corner)} ${middle(corner, points[(i + 1) % points.length])}`);
  return `M${middle(points.at(-1), points[0])}${curves.join('')}Z`;
}

/** A repeatable source of variation, so that a picture is the same in every build. */
export function seeded(seed = 7) {
  let state = (Math.abs(Math.round(seed)) * 7919 + 104729) % 2147483647;
  const next = () => (state = (state * 16807) % 2147483647) / 2147483647;
  return {
    between: (low, high) => low + next() * (high - low),
    pick: (choices) => choices[Math.floor(next() * choices.length)],
  };
}

/** An uneven rounded patch: a stone, a stain, a pool. */
export function blob(x, y, rx, ry = rx, { corners = 9, jitter = 0.22, random = seeded(x * 31 + y) } = {}) {
  return smooth(Array.from({ length: corners }, (_, i) => {
    const [dx, dy] = polar(0, 0, random.between(1 - jitter, 1 + jitter), (i * 360) / corners);
    return [x + rx * dx, y + ry * dy];
  }));
}

/** A scalloped mass: foliage, cloud, fleece, curls. */
export function puff(x, y, rx, ry = rx, { lobes = 11, random = seeded(x * 31 + y) } = {}) {
  const corners = Array.from({ length: lobes }, (_, i) => {
    const radius = random.between(0.88, 1.08);
    const [dx, dy] = polar(0, 0, radius, ((i + random.between(-0.25, 0.25)) * 360) / lobes);
    return [x + rx * dx, y + ry * dy];
  });
  const arcs = corners.map((corner, i) => {
    const previous = corners.at(i - 1);
    const radius = Math.hypot(corner[0] - previous[0], corner[1] - previous[1]) * 0.6;
    return `A${point([radius, radius])} 0 0 1 ${point(corner)}`;
  });
  return `M${point(corners.at(-1))}${arcs.join('')}Z`;
}
