import { buildAtlas } from './atlas.mjs';
import { eases } from './pose.mjs';
import { markup } from './svg.mjs';

const boneChannels = ['x', 'y', 'rotation', 'scaleX', 'scaleY'];
const figureChannels = ['alpha', 'color', 'flash'];
const slotChannels = [...figureChannels, 'part'];

function check(condition, message) {
  if (!condition) throw new Error(message);
}

const rounded = (value) => (typeof value === 'number' ? Math.round(value * 1e4) / 1e4 : value);
const mapValues = (object, change) =>
  Object.fromEntries(Object.entries(object).map(([name, value]) => [name, change(value, name)]));

/** Checks the keys of one bone or slot, and spells out their shorthands. */
function resolveChannels({ scale, ...channels }, allowed, defaultEase, where) {
  return mapValues(scale ? { scaleX: scale, scaleY: scale, ...channels } : channels, (keys, channel) => {
    check(allowed.includes(channel), `${where}: no channel "${channel}"`);
    check(keys.length, `${where}.${channel}: no keys`);
    return keys.map(([time, value, ease = defaultEase], i) => {
      check(rounded(time) >= (i ? rounded(keys[i - 1][0]) : 0), `${where}.${channel}: times must not fall`);
      check(ease in eases, `${where}.${channel}: no ease "${ease}"`);
      const valid = channel === 'part' || (channel === 'color' ? /^#[0-9a-f]{6}$/i.test(value) : Number.isFinite(value));
      check(valid, `${where}.${channel}: bad value ${value}`);
      return [rounded(time), rounded(value), channel === 'part' ? 'step' : ease];
    });
  });
}

function resolveAnimation({ duration, ease = 'inOut', bones = {}, slots = {}, figure = {}, events = [] }, name, known) {
  check(duration >= 0, `${name}: no duration`);
  for (const [time, event] of events) {
    check(time >= 0 && rounded(time) <= rounded(duration), `${name}: event "${event}" lies outside the animation`);
  }
  const tracks = (targets, kind, allowed) => mapValues(targets, (channels, target) => {
    known(kind, target, name);
    for (const [, part] of channels.part ?? []) known('part', part, name);
    return resolveChannels(channels, allowed, ease, `${name}.${target}`);
  });
  return {
    duration: rounded(duration),
    bones: tracks(bones, 'bone', boneChannels),
    slots: tracks(slots, 'slot', slotChannels),
    figure: resolveChannels(figure, figureChannels, ease, `${name}.figure`),
    events: events.map(([time, event]) => [rounded(time), event]).sort((a, b) => a[0] - b[0]),
  };
}

/** Draws a skeleton's parts, fills in every default and checks every name. */
export function resolveSkeleton(asset) {
  const { density = 2, reach = 256, scale = 1, parts, bones, slots, skins = {}, animations } = asset.define();
  const names = { part: new Set([null, ...Object.keys(parts)]), bone: new Set(), slot: new Set() };
  const known = (kind, name, where) => check(names[kind].has(name), `${where}: no ${kind} "${name}"`);
  const declare = (kind, name) => {
    check(!names[kind].has(name), `two ${kind}s are named "${name}"`);
    names[kind].add(name);
  };

  const resolveBone = ({ name, parent, x = 0, y = 0, rotation = 0, scale = 1, scaleX = scale, scaleY = scale }) => {
    if (parent) known('bone', parent, `before bone ${name}`);
    declare('bone', name);
    check([x, y, rotation, scaleX, scaleY].every(Number.isFinite), `bone ${name}: bad value`);
    return { name, parent: parent || undefined, x, y, rotation, scaleX, scaleY };
  };
  const resolveSlot = ({ name, bone = name, part = name, alpha = 1, color = '#ffffff', additive = false }) => {
    declare('slot', name);
    known('bone', bone, `slot ${name}`);
    known('part', part, `slot ${name}`);
    return { name, bone, part, alpha, color, additive };
  };
  for (const [name, skin] of Object.entries(skins)) {
    for (const part of Object.entries(skin).flat()) known('part', part, `skin ${name}`);
  }
  return {
    density, reach, scale, skins,
    parts: Object.entries(parts).map(([name, part]) =>
      part?.picture ? { name, picture: part.picture } : { name, box: part?.box, drawing: markup(part?.draw ?? part) }),
    bones: bones.map(resolveBone),
    slots: slots.map(resolveSlot),
    animations: mapValues(animations, (animation, name) => resolveAnimation(animation, name, known)),
  };
}

/** Writes a skeleton's data and atlas and gives its index entry. */
export async function buildSkeleton(asset, save, cache) {
  const { parts, density, reach, ...rig } = resolveSkeleton(asset);
  const { png, regions } = await buildAtlas(parts.filter((part) => part.drawing), { density, reach }, cache);
  const placed = parts.map(({ name, picture }) => ({ name, picture, ...regions[name] }));
  return { file: save('json', JSON.stringify({ parts: placed, ...rig })), atlas: save('png', png) };
}
