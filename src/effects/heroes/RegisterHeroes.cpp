/*
 * Runs the registration of the general runes and then of each hero, all on the same registry. The
 * functions are declared here by hand, so no header ties this list to the heroes' own sources. A
 * new hero needs two entries, a declaration and a call: the declaration alone registers nothing,
 * and the call alone does not compile.
 */
namespace Quorin {

// A forward declaration is enough, because the registry is only passed on by reference. Touching a
// member of it here would need the full type.
struct EffectRegistry;

// Name, namespace and parameter must match the definition exactly. A mismatch still compiles here
// and shows up only when linking.
void RegisterHeroRunes(EffectRegistry&);

// auland/
void RegisterDelroy(EffectRegistry&);
void RegisterMelissa(EffectRegistry&);
void RegisterAsimov(EffectRegistry&);
void RegisterYuly(EffectRegistry&);
void RegisterBarlok(EffectRegistry&);
void RegisterAncel(EffectRegistry&);
void RegisterCharles(EffectRegistry&);
void RegisterMorchil(EffectRegistry&);

// chantigard/
void RegisterIronKayle(EffectRegistry&);
void RegisterWard(EffectRegistry&);
void RegisterPippa(EffectRegistry&);
void RegisterBrannoc(EffectRegistry&);
void RegisterTessa(EffectRegistry&);
void RegisterFizwick(EffectRegistry&);
void RegisterAlta(EffectRegistry&);
void RegisterTamsin(EffectRegistry&);

// guardians/
void RegisterLania(EffectRegistry&);
void RegisterNicole(EffectRegistry&);
void RegisterOakhart(EffectRegistry&);
void RegisterSylvie(EffectRegistry&);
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

// The calls follow the order of the declarations, group by group, so the two lists can be compared
// side by side. Nothing guards against a second run, which would repeat each registration.
void RegisterHeroes(EffectRegistry& registry) {
    RegisterHeroRunes(registry);

    // auland/
    RegisterDelroy(registry);
    RegisterMelissa(registry);
    RegisterAsimov(registry);
    RegisterYuly(registry);
    RegisterBarlok(registry);
    RegisterAncel(registry);
    RegisterCharles(registry);
    RegisterMorchil(registry);

    // chantigard/
    RegisterIronKayle(registry);
    RegisterWard(registry);
    RegisterPippa(registry);
    RegisterBrannoc(registry);
    RegisterTessa(registry);
    RegisterFizwick(registry);
    RegisterAlta(registry);
    RegisterTamsin(registry);

    // guardians/
    RegisterLania(registry);
    RegisterNicole(registry);
    RegisterOakhart(registry);
    RegisterSylvie(registry);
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
