// The library symbol of every status and run effect, by hue.

/** Statuses that help their bearer, forms and channels. */
export const buffs = {
  red: {
    ATKInc: 'broadsword up', CardATK: 'sword-array', Concentration: 'bullseye', Anger: 'enrage', GetAngerAtRounds: 'sands-of-time',
    DuelWithBuff: 'sword-clash',
  },
  blood: {
    BloodMageState: 'vampire-cape', BloodMageStateTip: 'vampire-cape', BloodThirstBuff: 'fangs', RebirthBuff: 'coffin',
  },
  fire: {
    ImmuneBurning: 'flame immune', DragonsState: 'dragon-head', DragonsStateTip: 'dragon-head', LavaBurstBuff: 'volcano',
    ZealotryBuff: 'candle-flame',
  },
  gold: {
    Inspiration: 'sun', Blessing: 'angel-wings', Invincibility: 'shield-echoes', ImmuneStun: 'knocked-out-stars immune',
    BattleCardPTAddENBuff: 'power-lightning', SandStromBuff: 'sandstorm', WarsongBuff: 'musical-notes',
  },
  earth: {
    ImmuneTaunt: 'shouting immune', TrackWithBuff: 'footsteps',
  },
  green: {
    Regeneration: 'heart-plus', Intergrowth: 'linked-rings', BattleCardPTAddHPBuff: 'health-potion',
  },
  venom: {
    ImmunePoisoning: 'poison-bottle immune',
  },
  teal: {
    RESInc: 'magic-shield up', Precaution: 'umbrella', SprintBuff: 'wingfoot',
  },
  ice: {
    ImmuneFreeze: 'snowflake-1 immune', IceNovaBuff: 'snowflake-2',
  },
  blue: {
    ARMInc: 'breastplate up', ImmuneSleep: 'night-sleep immune', StarfallBuff: 'falling-star',
  },
  arcane: {
    POWInc: 'fairy-wand up', ArcaneWeapon: 'rune-sword', CatastropheBuff: 'meteor-impact', OblivionDamagInc: 'black-hole-bolas',
  },
  rose: {
    DeadlyCaressBuff: 'lips',
  },
  shadow: {
    ImmortalBarriering: 'grim-reaper', ImmortalCalling: 'raise-skeleton', ShadowState: 'shadow-follower',
    ShadowStateTip: 'shadow-follower', ElegyBuff: 'harp',
  },
  steel: {
    TempBuffWithOwner: 'hourglass',
  },
};

/** Statuses that harm their bearer. */
export const debuffs = {
  red: {
    ATKDec: 'broadsword down', Taunt: 'shouting', HuntingMark: 'human-target', DuelBuff: 'gauntlet',
  },
  blood: {
    Bleeding: 'drop', MysticSword: 'triple-scratches', Untreatable: 'broken-heart', AssassinMark: 'plain-dagger',
    RagnarokBuff: 'dread-skull',
  },
  fire: {
    Burning: 'flame',
  },
  gold: {
    Stun: 'knocked-out-stars',
  },
  earth: {
    Root: 'tree-roots',
  },
  green: {
    FrogPoison: 'frog',
  },
  venom: {
    Poisoning: 'poison-bottle',
  },
  teal: {
    RESDec: 'magic-shield down',
  },
  ice: {
    Freeze: 'snowflake-1',
  },
  blue: {
    ARMDec: 'breastplate down', Sleep: 'night-sleep', SleepAfterActionDone: 'sleepy',
  },
  arcane: {
    POWDec: 'fairy-wand down', ArcaneMark: 'pentacle',
  },
  shadow: {
    Blind: 'sight-disabled',
  },
  steel: {
    Exhaust: 'tired-eye',
  },
};

/** What strengthens the enemy for a whole run. */
export const boons = {
  red: {
    StrongMonster: 'biceps', Furious: 'enrage', Outburst: 'explosion-rays', Titanium: 'giant',
  },
  blood: {
    FastAction: 'bleeding-eye', Execution: 'guillotine', BloodConvert: 'jeweled-chalice',
  },
  gold: {
    StunStrike: 'knockout', Drain: 'grab',
  },
  earth: {
    AoeDec: 'split-arrows',
  },
  green: {
    NaturalBless: 'vine-flower', Recovery: 'regeneration',
  },
  venom: {
    Parasitism: 'leeching-worm',
  },
  teal: {
    MirrorShell: 'mirror-mirror', Reflect: 'shield-reflect',
  },
  ice: {
    ExtremelyCold: 'thermometer-cold',
  },
  blue: {
    Warden: 'guarded-tower',
  },
  arcane: {
    ArcaneBarrier: 'magic-shield', Invocation: 'cursed-star', Hex: 'voodoo-doll',
  },
  shadow: {
    EmptyShell: 'nautilus-shell', Immortality: 'crowned-skull',
  },
  steel: {
    Impregnable: 'stone-tower',
  },
};
