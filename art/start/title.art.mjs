// The start screen: its backdrop, the game's title and the pictures of the two modes.

import { backdrop, picture } from '../pipeline/assets.mjs';
import {
  band, campfire, cloud, each, glow, haze, hills, moon, oak, place, ridge, signpost, spire, stars, sun, tent, treeline, vignette,
} from '../scenery/index.mjs';
import { abyssLight, brinkFar, brinkNear, company, sakia, standardAt, standardOf, still, title } from './scenes.mjs';

const member = ({ design }, x, y, scale) => place(x, y, still(design, 'idle', 0, { shadow: true }), { scale });

const startScreen = () => brinkFar() + place(1560, 1090, sakia('Dragon', 2.45)) + haze(820, 1080, '#9a48d8', 0.5) + brinkNear() +
  each(company, (hero, i) => place(...standardAt(i), standardOf(hero))) +
  each(company, (hero) => member(hero, hero.x, hero.y, hero.scale)) + vignette('#1c1450', 0.5);

const normalMode = () => band(0, 220, ['#6f94d8', '#ffe6b8']) + sun(110, 70, 18) + cloud(380, 60, 90, '#ffffff') +
  ridge(200, 110, '#a4a0cc', { step: 240, cap: '#f6f2ff' }) + treeline(215, 34, '#4f8474') +
  hills(235, 22, '#8fb45c', { step: 260 }) + oak(20, 245, 0.9) + tent(430, 245, 0.9) + signpost(340, 250, 0.8) + campfire(120, 268, 0.7) +
  member(company[4], 245, 262, 1.35) + haze(250, 340, '#22162b', 0.8);

const hardCoreMode = () => band(0, 240, ['#241a4c', '#b04468']) + stars(0, 140) + moon(90, 64, 26) +
  glow(360, 220, 240, abyssLight, 0.7) + ridge(225, 90, '#4a3468', { step: 200, lit: '#ff9a8a' }) + place(370, 300, sakia('Shadow', 0.88)) +
  hills(262, 18, '#3a2c50', { step: 260 }) + spire(30, 280, 0.9) + spire(500, 290, 0.8) + member(company[4], 150, 268, 0.95) +
  haze(250, 340, '#22162b', 0.8);

export default function* () {
  yield backdrop('Login/Backdrop', { draw: startScreen });
  yield picture('Login/Title', { box: [-490, -200, 980, 460], density: 1.5, draw: title });
  yield picture('Login/NormalMode', { size: [520, 340], density: 1.5, draw: normalMode });
  yield picture('Login/HardCoreMode', { size: [520, 340], density: 1.5, draw: hardCoreMode });
}
