#pragma once

#include "client/shell/app/GameDriver.h"

namespace Quorin {

/// The game's own driver: it takes the player from the settings, the consent and the film to the start screen.
class CombatTestDriver final : public GameDriver {
public:
    /// Plays the film, and then changes to the start screen.
    static void PlayIntro();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;

    void LoadSettings();
    void UseLanguage();
    void ReloadClientConfig();

    /// At the end of the last frame: a key pressed in this one went to whatever held the keyboard.
    bool keyboardTaken = false;
};

} // namespace Quorin
