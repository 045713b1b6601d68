// Every picture of every environment. What an environment's module holds is described in docs/scenery.md.

import { backdrop, picture, skeleton } from '../pipeline/assets.mjs';
import { chamfer, each, fill, glow, place, seeded, shadowColour, vignette } from '../scenery/index.mjs';
import { ambience, ripples } from './ambience.mjs';
import { centreOf, readMaps } from './board.mjs';
import arena from './environments/arena.mjs';
import cave from './environments/cave.mjs';
import city from './environments/city.mjs';
import desert from './environments/desert.mjs';
import forest from './environments/forest.mjs';
import grass from './environments/grass.mjs';
import palace from './environments/palace.mjs';
import sea from './environments/sea.mjs';
import snow from './environments/snow.mjs';
import volcano from './environments/volcano.mjs';
import warehouse from './environments/warehouse.mjs';
import { border, chequer, closeUpGround, closeUpHorizon, horizon, surroundings } from './ground.mjs';
import { paintTerrain, trail, trailEnds } from './terrain.mjs';

export const environments = {
  Arena: arena, Cave: cave, City: city, Desert: desert, Forest: forest, Grass: grass, Palace: palace, Sea: sea, Snow: snow,
  Volcano: volcano, Warehouse: warehouse,
};

/** Places that only wider and taller screens show, or that panels mostly cover. */
const outskirts = {
  behind: [[-230, 270], [2150, 280], [-110, 400], [2040, 420], [-250, 540], [2180, 640], [-120, 800], [2050, 800], [-260, 930],
    [2190, 950]],
  before: [[-110, 1130], [2040, 1160], [70, 1190], [1870, 1200], [290, 1250], [1640, 1260]],
};

/**
 * The cell that an obstacle stands in, shaded beneath it, so that a tree whose crown reaches into the cell above still
 * shows which cell it holds. The picture's origin lies 36 below the middle of its cell (see the tile's layout).
 */
const footprint = () => fill(chamfer(-56, -92, 112, 112, 16), shadowColour, 0.2);

function roads(colour) {
  const [[westX, westY], [eastX, eastY]] = trailEnds.map(centreOf);
  return trail([[-340, 640], [-60, 620], [160, 626], [300, westY], [westX, westY]], colour) +
    trail([[eastX, eastY], [1600, eastY], [1720, 540], [1900, 570], [2260, 540]], colour);
}

function background(environment) {
  const { far, ground, sides, filler, island, dusk, sunlight = '#ffe6a0', light = () => '' } = environment;
  const random = seeded(11);
  const fillers = (places) => each(places, ([x, y]) => filler(x, y, random));
  const floor = island ? island() : surroundings(ground) + border(ground) + chequer(ground);
  return [far(), floor, environment.trail && roads(environment.trail), fillers(outskirts.behind), sides(),
    fillers(outskirts.before),
    glow(760, 380, 700, sunlight, 0.16, 400), vignette(dusk), light()];
}

/** The far scenery is the board's own, seen from nearer. */
export function closeUp({ far, ground, trail: trailColour, closeUp: { middle }, dusk, sunlight = '#ffe6a0' }) {
  const zoom = 1.8;
  return [place(960 - 960 * zoom, closeUpHorizon - horizon * zoom, far(), { scale: zoom }), closeUpGround(ground, trailColour),
    middle(),
    glow(900, 780, 800, sunlight, 0.22, 220), vignette(dusk)];
}

export default function* () {
  const maps = readMaps();
  for (const [name, environment] of Object.entries(environments)) {
    const own = maps.filter((map) => map.environment === name);
    yield backdrop(`MapBackground/${name}`, {
      box: [-320, -180, 2560, 1440], aliases: own.map((map) => `MapBackground/${map.name}`), draw: () => background(environment),
    });
    yield backdrop(`LandScape/${name}/Bg`, { draw: () => closeUp(environment) });
    yield backdrop(`LandScape/${name}/Fore`, { draw: environment.closeUp.fore });
    yield skeleton(`MapAmbience/${name}`, () => ambience(environment.air));

    for (const [i, draw] of environment.obstacles.entries()) {
      yield picture(`Envs/${name}/Obstacle${i}`, {
        box: [-90, -180, 180, 210], pivot: [0, 0], density: 2, draw: () => footprint() + draw(),
      });
    }
    for (const [id, draw] of Object.entries(environment.decorations)) {
      yield picture(`Envs/${name}/${id}`, { box: [-60, -60, 120, 120], density: 2, draw });
    }
    for (const map of own) {
      if (environment.trail || environment.island || map.low.length || map.high.length) {
        yield backdrop(`MapTerrain/${map.name}`, { box: [240, 60, 1440, 1200], pivot: [960, 540], draw: () =>
          paintTerrain(map, environment) });
      }
      if (map.low.length && environment.lowland.ripple) yield skeleton(`MapRipples/${map.name}`, () =>
        ripples(map.low, environment.lowland.ripple));
    }
  }
}
