// The bosses' skeletons and portraits. A boss performs its parts' skills too, each under the skill's own name.

import { readFileSync } from 'node:fs';
import { picture, skeleton } from '../pipeline/assets.mjs';
import * as greatBeasts from './bosses/greatBeasts.mjs';
import { sakiaForms } from './bosses/sakia.mjs';
import * as tyrants from './bosses/tyrants.mjs';
import { portraitOf, skeletonOf } from './rig/puppet.mjs';

const bosses = JSON.parse(readFileSync(new URL('../../assets/Config/boss.json', import.meta.url), 'utf8'));

/** How each skill is performed (see repertoire.mjs). One that is not listed is a plain invocation. */
const performances = {
  Bite: ['blow', 'hit_bite', 'pounce'],
  BlackFog: ['invocation', 'smoke'],
  BloodNova: ['invocation', 'explosion'],
  BloodPlague: ['invocation', 'poison'],
  Catastrophe: ['invocation', 'dark'],
  Cleave: ['blow', 'hit_slash'],
  DeadHowling: ['invocation', 'screech'],
  EarthquakeBoss: ['stomp', 'earth'],
  Explosion: ['stomp', 'explosion'],
  Feast: ['blow', 'hit_bite', 'pounce'],
  FireBreathLion: ['blow', 'fire', 'spit'],
  FireRain: ['invocation', 'fire'],
  HerdRush: ['blow', 'step_heavy'],
  HungryCrows: ['blow', 'screech', 'spit'],
  Hunting: ['blow', 'debuff', 'spit'],
  IceNova: ['invocation', 'ice'],
  IceSpear: ['blow', 'ice', 'spit'],
  LavaBurst: ['stomp', 'fire'],
  Pecking: ['blow', 'hit_pierce', 'ram'],
  Prey: ['blow', 'water'],
  Ripper: ['blow', 'hit_bite', 'pounce'],
  RockThrow: ['blow', 'earth', 'spit'],
  SandStrom: ['invocation', 'wind'],
  ShockwaveHammer: ['blow', 'earth'],
  SummonCryophoenix: ['invocation', 'summon'],
  SummonKillactus: ['invocation', 'summon'],
  SummonMaids: ['invocation', 'summon'],
  SummonThornedHog: ['invocation', 'summon'],
  TalonStrike: ['blow', 'hit_pierce'],
  TalonStrikeBird: ['blow', 'hit_claw'],
  TalonStrikeLion: ['blow', 'hit_claw'],
  TentacleBash: ['blow', 'hit_blunt'],
  Venom: ['blow', 'poison', 'spit'],
  WingStrike: ['stomp', 'wind'],
};

/** Further names under which the battle asks for a skill: its channel's, or a shorter one. */
const otherNames = {
  Catastrophe: 'CatastropheBuff',
  IceNova: 'IceNovaBuff',
  LavaBurst: 'LavaBurstBuff',
  SandStrom: 'SandStromBuff',
  EarthquakeBoss: 'Earthquake',
  FireBreathLion: 'FireBreath',
};

function skillAnimations(id, state) {
  const { Skills, Subs, BossStatesSkill = {} } = bosses[id];
  const skills = [...Skills, ...Object.values(Subs).flatMap((part) => part.Skills ?? []), ...(BossStatesSkill[state] ?? [])];
  return Object.fromEntries(
    skills.flatMap((skill) => [skill, otherNames[skill]].filter(Boolean).map((name) => [name, performances[skill] ?? 'invocation'])),
  );
}

function* boss(id, draw, state) {
  const design = () => draw(skillAnimations(id, state));
  yield skeleton(state ? `BossAni/${id}/${state}/${state}` : `BossAni/${id}/${id}`, () => skeletonOf(design, { foe: true }));
  const aliases = state && state === bosses[id].State ? [`Boss/${id}`] : [];
  yield picture(`Boss/${id}${state ?? ''}`, { ...portraitOf(design), aliases });
}

export default function* () {
  for (const [id, draw] of Object.entries({ ...greatBeasts, ...tyrants })) yield* boss(id, draw);
  for (const [state, draw] of Object.entries(sakiaForms)) yield* boss('Sakia', draw, state);
}
