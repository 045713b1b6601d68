// The library symbol of every skill, by hue.

/** The heroes’ skills and passives. */
export const heroSkills = {
  red: {
    Battlecry: 'shouting', CrossSlash: 'crossed-slashes', WarriorsWill: 'sword-brandish', FireSupport: 'crosshair',
    Suppression: 'bullet-impacts', Charge: 'charging-bull', SwordMaster: 'katana', BladeFlurry: 'falling-leaf', Duel: 'sword-clash',
    LoneChampion: 'spartan-helmet', Sweep: 'sword-spin', PiercingShot: 'supersonic-bullet',
  },
  blood: {
    Rebirth: 'coffin', BloodThirst: 'fangs', Slaughter: 'scythe', Assassination: 'backstab', LastBreath: 'cloak-dagger',
    Ragnarok: 'dread-skull',
  },
  fire: {
    Inferno: 'burning-skull', FireAddiction: 'fire-ring', FireBreath: 'fire-breath', DragonsDescent: 'spiked-dragon-head',
    DragonsSoul: 'dragon-orb', Tigersclaw: 'grapple',
  },
  gold: {
    GloryofAuland: 'winged-sword', Tactician: 'chess-knight', CommandersWill: 'switch-weapon', Artisan: 'gear-hammer',
    EMP616: 'field-gun', Mantra: 'meditation', Exorcism: 'yin-yang', SongofCourage: 'lyre', WarsongSingle: 'musical-notes',
    WarsongAOE: 'g-clef',
  },
  earth: {
    LongJourney: 'boot-prints', SpikedSkin: 'spiked-shell', Reservation: 'knapsack', WildStance: 'paw-print', EndlessPursuit: 'hound',
    Track: 'footsteps',
  },
  green: {
    FirstAid: 'first-aid-kit', AuraOfRegrowth: 'healing', Nourishment: 'sprout', Symbiosis: 'tree-roots',
    BlessingoftheForest: 'holy-oak', FateConnection: 'linked-rings', Camouflage: 'chameleon-glyph', HailOfArrows: 'arrow-cluster',
  },
  venom: {
    Poison: 'poison-bottle', MysteriousPotionSinge: 'bubbling-flask', MysteriousPotionAOE: 'fizzing-flask', RiskControl: 'gas-mask',
  },
  teal: {
    SereneWater: 'lotus', PureTide: 'big-wave', Sprint: 'sprint', SunderingBlade: 'anchor', KnowledgeOfMecha: 'mecha-head',
  },
  ice: {
    FrozenHeart: 'frozen-orb', WinterIsComing: 'snowing', TearOfStars: 'star-swirl', Crescent: 'moon',
  },
  blue: {
    ShieldBash: 'shield-bash', MagicBarrier: 'magic-shield', ShieldRobot: 'robot-golem', Fort: 'castle', Starfall: 'falling-star',
    BlessingofStars: 'sparkles',
  },
  arcane: {
    WeaponEnhancement: 'rune-sword', ArcaneSurge: 'magic-swirl', Siphon: 'magic-palm', MagicKnowledge: 'spell-book',
    Oblivion: 'black-hole-bolas', Prediction: 'crystal-ball', Spellbind: 'crossed-chains',
  },
  rose: {
    Splendor: 'card-random', DanceOfButterflyAOE: 'butterfly', DanceOfButterflySingle: 'butterfly-flower', DeadlyCaress: 'lips',
  },
  shadow: {
    Eclipse: 'eclipse', ImmortalBarrier: 'grim-reaper', Elegy: 'harp',
  },
};

/** The skills and passives of monsters, summons, bosses and their parts. */
export const monsterSkills = {
  red: {
    WinCheer: 'drum', BattleRobot: 'targeting', Mad: 'angry-eyes', Mars: 'swords-power', Claw: 'crab-claw', Overwhelming: 'saber-slash',
    LastStand: 'corner-explosion', Liberation: 'master-of-arms', Bully: 'punch', BackNoRangeT: 'return-arrow', Bite: 'sharp-lips',
    Pecking: 'eagle-head', TalonStrike: 'boar-tusks', TalonStrikeBird: 'bird-claw', TalonStrikeLion: 'claw-slashes',
    Cleave: 'axe-swing', Hunting: 'human-target', CounterAttack: 'sword-clash',
  },
  blood: {
    Devour: 'gluttony', Lacerate: 'triple-scratches', PassiveInjury: 'open-wound', BornToDie: 'sacrificial-dagger',
    MaidenAttack: 'shattered-heart', Kill: 'curvy-knife', BloodHunt: 'bleeding-eye', HuntingBuff: 'sniffing-dog', Ripper: 'grasping-claws',
    BloodNova: 'bloody-stash', BloodPlague: 'plague-doctor-profile', Feast: 'meat',
  },
  fire: {
    FireBath: 'fire-wave', Nirvana: 'fire-shield', Firing: 'flame', Quake: 'explosion-rays',
    Explosion: 'mine-explosion', FireRain: 'burning-meteor', LavaBurst: 'volcano', FuryStorm: 'unlit-bomb',
  },
  gold: {
    Overload: 'electric', Reform: 'steam-blast', Storm: 'lightning-arc', EleShock: 'lightning-frequency', DurableSHD: 'tesla-coil',
    EagleEye: 'eye-target', AncientCurse: 'eye-of-horus', SandStrom: 'sandstorm', PrimalAgility: 'feline',
  },
  earth: {
    Barrier: 'stone-wall', FuryEarth: 'tree-roots', EarthquakeDeath: 'earth-crack', EarthquakeBoss: 'quake-stomp',
    ReflectionRock: 'spiky-explosion', Thump: 'wood-club', Kaltz: 'dig-hole', Protection: 'animal-hide', RockThrow: 'thrown-charcoal',
    HerdRush: 'charging-bull', SummonThornedHog: 'boar', ShockwaveHammer: 'hammer-drop',
  },
  green: {
    Reborn: 'regeneration', RecoverBody: 'slime', Hang: 'curling-vines', ReflectPhysic: 'thorny-vine', SummonKillactus: 'cactus',
  },
  venom: {
    DieChaos: 'mushroom-gills', Fang: 'scorpion-tail', Corrosion: 'acid', Venom: 'snake-bite',
  },
  teal: {
    NewBorn: 'water-splash', Pray: 'wave-crest', ReflectionTurtle: 'turtle-shell', TentacleBash: 'tentacle-strike',
    Prey: 'suckered-tentacle', SneakAttack: 'running-ninja', WingStrike: 'wing-cloak', Agility: 'wingfoot', Fly: 'feathered-wing',
  },
  ice: {
    ResistanceBody: 'ice-shield', Frost: 'frostfire', BreakIce: 'cracked-glass', MagicShell: 'frozen-block', Shell: 'icicles-aura',
    IceSpear: 'ice-spear', IceNova: 'snowflake-2', SummonCryophoenix: 'egg-eye',
  },
  blue: {
    EndSHD: 'shield-reflect', ChargesShield: 'energy-shield', Guardian: 'templar-shield', DefensiveDevice: 'bolt-shield',
    MaidsProtection: 'heart-shield',
  },
  arcane: {
    Overflow: 'embrassed-energy', SpellCurse: 'cursed-star', Summon: 'cultist', Ruin: 'cut-diamond', Catastrophe: 'meteor-impact',
    WorldDevastators: 'triquetra', SummonMaids: 'ringing-bell', SummonMaidOnStart: 'floating-ghost',
  },
  shadow: {
    ImmortalCall: 'raise-skeleton', Curse: 'skeletal-hand', SuddenDie: 'death-skull', SummonSpecters: 'haunting',
    HungryCrows: 'crow-dive', BlackFog: 'fog', DeadHowling: 'screaming',
  },
  steel: {
    Induration: 'layered-armor', Fog: 'dust-cloud', PassiveARMDown: 'armor-punch', MetallicSkin: 'metal-scales', SelfDefence: 'fencer',
    AngerNoDebuff: 'armor-upgrade', Unstoppable: 'rhinoceros-horn',
  },
};

/** The passives that only help a skill along, and so share its icon. */
export const companions = {
  BlackFog: 'BlackFogBuff', Cleave: 'CleaveBuff', CommandersWill: 'CommandersWillBuff', CrossSlash: 'CrossSlashWithBuff',
  DeadHowling: 'DeadHowlingBuff', DragonsDescent: 'DragonsDescentBuff', EarthquakeBoss: 'EarthquakeBossBuff', Explosion: 'ExplosionBuff',
  Feast: 'FeastBuff', FireBreath: 'FireBreathLionBuff', IceSpear: 'IceSpearBuff', PiercingShot: 'PiercingShotBuff', Ripper: 'RipperBuff',
  TalonStrike: 'TalonStrikeBuff', TentacleBash: 'TentacleBashBuff', Tigersclaw: 'TigersclawBuff', Venom: 'VenomBuff',
  WingStrike: 'WingStrikeBuff',
};
