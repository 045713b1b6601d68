/*
 * Connects callers to the asset and config stores, and keeps a fixed table of named materials that
 * graphics take their look from.
 */
#include "client/shell/media/ResMgr.h"

#include <fmt/format.h>

#include "data/GameData.h"
#include "engine/scene/Graphic.h"
#include "framework/Log.h"

namespace Quorin {

// Grey is always overwritten, but the colour only by a material with a tint. Applying "UIDefault"
// after "GridDark" therefore leaves the dark colour in place.
void Material::ApplyTo(Graphic& graphic) const {
    graphic.Grey = Grey;
    if (Tint) graphic.Color = *Tint;
}

namespace ResMgr {
namespace {

// `GetGray`, `GetUIDefault` and `GetTextDefault` dereference their lookup, so their three names
// must stay in this table.
constexpr Material Materials[] = {
    {"MaterialGrayWithClip", true},
    {"UIDefault"},
    {"UIFontMat"},
    // The battle grid's lines, as "mapLineColor" names them.
    {"GridDark", false, Color::Hex(0x22162b, 0.3f)},
    {"GridLight", false, Color::Hex(0xfff4d0, 0.25f)},
};

} // namespace

// Only exceptions derived from `std::exception` stop here; others pass on to the caller.
void Deliver(const std::string& key, const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Info(fmt::format("error on load {}, msg:{}", key, error.what()));
    }
}

void ReleaseAssets(const Mortal* owner) {
    if (owner) Assets::Instance().Release(*owner);
}

std::optional<std::string> LoadConfig(const std::string& name) {
    return GameData::Instance().Assets.LoadConfig(name);
}

std::optional<std::string> LoadClientConfig(const std::string& name, const std::string& languageFolder) {
    const AssetStore& store = GameData::Instance().Assets;
    return store.Load(store.ClientConfigPath(name, languageFolder));
}

// The pointer refers to the constant table and stays valid for the whole run.
const Material* GetMaterial(std::string_view name) {
    for (const Material& material : Materials)
        if (material.Name == name) return &material;
    Log::Info(fmt::format("can not find material name:{}", name));
    return nullptr;
}

const Material& GetGray() {
    return *GetMaterial("MaterialGrayWithClip");
}

const Material& GetUIDefault() {
    return *GetMaterial("UIDefault");
}

const Material& GetTextDefault() {
    return *GetMaterial("UIFontMat");
}

} // namespace ResMgr
} // namespace Quorin
