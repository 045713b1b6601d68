#pragma once

#include <filesystem>
#include <memory>

namespace Quorin {

/// The sound device, behind `Audio`. A file that cannot be decoded is a warning and stays silent.
class Mixer {
public:
    /// Throws `std::runtime_error` when there is no device.
    Mixer();
    ~Mixer();

    void PlayMusic(const std::filesystem::path& file, bool loop);
    void StopMusic();
    void PlayEffect(const std::filesystem::path& file);
    void SetMusicVolume(float volume);
    void SetEffectVolume(float volume);

private:
    struct Device;
    std::unique_ptr<Device> device;
};

} // namespace Quorin
