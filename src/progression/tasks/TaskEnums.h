#pragma once

#include "data/EnumNames.h"

namespace Quorin {

/// A task counts only events of its own kind of interaction.
enum class InteractType { Get, Reduce, UpGrage, Change, Active };

enum class RewardTypeEnum { Currency, Faction, Building, Hero };

enum class TaskStatusEnum { UnDone, UnDoneAndNoInfo, Done, DoneCantGetRewart, GetRewarded };

/// What a task can count, by the names that the task table uses. Hero and faction IDs are objectives too.
enum class TaskOBJName {
    xibi,       ///< Cipee.
    battlexibi, ///< Cipee brought home from a run.
    Hiralion,
    battleHiralion,
    enchant, ///< Nothing counts it.
    completeFixdMode,
    equip,
    weapon,
    armor,
    camp,    ///< A faction is raised.
    idole,   ///< A statue is raised.
    paSkill, ///< A pattern skill fires.
    enSkill, ///< A hero casts an active skill.
    medicine,
    gm,          ///< An officer is unlocked (Get) or chosen (Reduce).
    decorations, ///< A trinket is unlocked.
    prison,      ///< The inn gets a room.
    battleCard,
    saveBattleCard, ///< A card is stashed.
    terraforming,   ///< A map item is used.
    heroToPerson,   ///< A hero enters the inn.
    shdReduceDamage,
    armReducePhysic,
    resReduceMagic,
    heroCardType,
    catalyst,
    breakBossPart,
    breakBoss,
    toBossAoeDamageTime, ///< An area attack hits a boss or a part.
    bossBreakChanning,
    healthHeroFormDamge,
    priestReliveHero,
    diedHero,
    battleFlee, ///< An ordinary battle is lost.
    atkOrPowUpBuff,
    chaosDamagetime,
    breakShdEnemyWithChaos,
    breakByDotBuffEnemy,
    damage,
    atk,
    gameVictory,
    oneRoundBattleVictory,
    breakCrazyBoss, ///< A boss dies in its anger.
    breakBossByOneHero,
    lastEnd,      ///< The last battle is won.
    completeguid, ///< The tutorial is finished.
    hero,
    rune,
    setdefaultEquip,
    threeheartCard, ///< Three heroes bring potion cards.
    shadowSkill,    ///< `AuraOfRegrowth` is matched as the aura of doom.
    diffTerm,       ///< A new glossary term is read.
    buff,
    deadHerosTeam,
    gmDiplomatist,
    maxStatues,
    En,
    BossContinue, ///< A boss battle is lost.
};

std::span<const Enumerator> Enumerators(TaskOBJName);

} // namespace Quorin
