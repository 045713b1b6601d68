/*
 * Plays clips through SDL's disk driver, which writes the mix to a file, and looks for the
 * expected sample there. Each clip holds one constant level, so the mix is a plain sum of levels
 * times volumes. A second test asks for a driver that does not exist and checks that the calls
 * still work without a device.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <thread>

#include "framework/Files.h"
#include "framework/TemporaryFolder.h"
#include "support/common/CapturedLog.h"

namespace Quorin {
namespace {

struct AudioTest : testing::Test {
    // The environment belongs to the whole process, so the driver chosen by one test would
    // otherwise reach the next.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    /// A second of one constant sample value, as a WAV file.
    std::shared_ptr<const AudioClip> Level(std::int16_t value) const {
        constexpr std::uint32_t rate = 44100;
        // Two neighbouring 16-bit header fields written as one little-endian number: format 1 in
        // the low half, 2 channels in the high half.
        constexpr std::uint32_t stereoPcm = 0x20001;
        constexpr std::uint32_t sixteenBit = 0x100004;
        const auto file = folder / (std::to_string(value) + ".wav");
        std::ofstream out(file, std::ios::binary);
        const auto put = [&](auto... numbers) { (out.write(reinterpret_cast<char*>(&numbers), sizeof numbers), ...); };
        out << "RIFF", put(36 + rate * 4);
        out << "WAVEfmt ", put(16u, stereoPcm, rate, rate * 4, sixteenBit);
        out << "data", put(rate * 4);
        for (std::uint32_t i = 0; i < rate; ++i) put(value, value);
        return std::make_shared<AudioClip>(AudioClip{"level", file, 1});
    }

    bool OutputReaches(std::int16_t value) const {
        // The mixer writes on its own time, so the file is read again every 10 ms, up to 500
        // times.
        for (int attempt = 0; attempt < 500; ++attempt) {
            const auto bytes = Files::ReadBytes(folder / "output").value();
            for (std::size_t at = 0; at + sizeof value <= bytes.size(); at += sizeof value) {
                if (std::memcmp(&bytes[at], &value, sizeof value) == 0) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    TemporaryFolder folder;
    CapturedLog log;
};

TEST_F(AudioTest, MixesMusicAndOverlappingEffectsAtTheirOwnVolumes) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "output").c_str(), 1);
    const auto clips = {Level(8000), Level(400), Level(40)};
    Audio audio(Audio::Output::Device);
    ASSERT_TRUE(audio.HasDevice());
    audio.SetMusicVolume(0.25f);
    audio.SetEffectVolume(0.5f);
    audio.PlayMusic(std::data(clips)[0]);
    for (const int effect : {1, 1, 2}) audio.PlayEffect(std::data(clips)[effect]);
    // 8000 * 0.25 + 400 * 0.5 + 40 * 0.5 = 2220. The clip of 400 is started twice but counts once;
    // doubled, it would give 2420.
    EXPECT_TRUE(OutputReaches(2000 + 200 + 20));

    audio.PlayEffect(std::make_shared<AudioClip>(AudioClip{"gone", folder / "gone.ogg"}));
    EXPECT_EQ(log.Warnings.size(), 1u);
}

TEST_F(AudioTest, PlaysOnWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    Audio audio(Audio::Output::Device);
    EXPECT_FALSE(audio.HasDevice());
    const auto tune = Level(1);
    audio.PlayMusic(tune);
    audio.PlayMusic(nullptr);
    audio.PlayEffect(tune);
    audio.SetMusicVolume(std::numeric_limits<float>::quiet_NaN());
    // The null in between did not replace the tune, and a volume that is not a number became 0.
    EXPECT_EQ(audio.Music(), tune);
    EXPECT_EQ(audio.MusicVolume(), 0);
    EXPECT_TRUE(log.Errors.empty());
}

} // namespace
} // namespace Quorin
