namespace Quorin {

struct EffectRegistry;

void RegisterHeroRunes(EffectRegistry&);

// auland/

// chantigard/
void RegisterPippa(EffectRegistry&);

// guardians/
void RegisterKiko(EffectRegistry&);
void RegisterGrumm(EffectRegistry&);
void RegisterNerin(EffectRegistry&);
void RegisterFaye(EffectRegistry&);

// council/
void RegisterAlrik(EffectRegistry&);
void RegisterOphelia(EffectRegistry&);
void RegisterChen(EffectRegistry&);
void RegisterCinder(EffectRegistry&);
void RegisterIsolde(EffectRegistry&);
void RegisterVesper(EffectRegistry&);
void RegisterMaren(EffectRegistry&);
void RegisterKaede(EffectRegistry&);

// raveneye/
void RegisterEnoch(EffectRegistry&);
void RegisterAnsel(EffectRegistry&);
void RegisterGladious(EffectRegistry&);
void RegisterNyssa(EffectRegistry&);
void RegisterCorvin(EffectRegistry&);
void RegisterWren(EffectRegistry&);
void RegisterLorelei(EffectRegistry&);
void RegisterMarrow(EffectRegistry&);

void RegisterHeroes(EffectRegistry& registry) {
    RegisterHeroRunes(registry);

    // auland/

    // chantigard/
    RegisterPippa(registry);

    // guardians/
    RegisterKiko(registry);
    RegisterGrumm(registry);
    RegisterNerin(registry);
    RegisterFaye(registry);

    // council/
    RegisterAlrik(registry);
    RegisterOphelia(registry);
    RegisterChen(registry);
    RegisterCinder(registry);
    RegisterIsolde(registry);
    RegisterVesper(registry);
    RegisterMaren(registry);
    RegisterKaede(registry);

    // raveneye/
    RegisterEnoch(registry);
    RegisterAnsel(registry);
    RegisterGladious(registry);
    RegisterNyssa(registry);
    RegisterCorvin(registry);
    RegisterWren(registry);
    RegisterLorelei(registry);
    RegisterMarrow(registry);
}

} // namespace Quorin
