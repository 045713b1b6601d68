namespace Quorin {

struct EffectRegistry;

void RegisterHeroRunes(EffectRegistry&);

// auland/

// chantigard/
void RegisterPippa(EffectRegistry&);

// guardians/

// council/

// raveneye/

void RegisterHeroes(EffectRegistry& registry) {
    RegisterHeroRunes(registry);

    // auland/

    // chantigard/
    RegisterPippa(registry);

    // guardians/

    // council/

    // raveneye/
}

} // namespace Quorin
