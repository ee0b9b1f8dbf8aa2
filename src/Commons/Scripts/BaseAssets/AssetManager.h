#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "engine/graphics/Sprite.h"

#include <array>
#include <cstdint>
#include <map>

class UIProgressBar;

/// Loads the assets that a scene lists, before anything else of the scene is set up, and keeps them by name: the last
/// step of the address, without its ending.
class AssetManager : public Component {
public:
    /// A template is a scene piece, and a texture a sprite. All other kinds are files of the data folder.
    enum class AssetType { Object, Template, Texture, Material, Text, Csv };
    friend constexpr auto EnumNames(AssetType) {
        return std::array{"Object", "Template", "Texture", "Material", "Text", "Csv"};
    }

    struct LoadAssetSetting {
        std::string assetAddress;
        AssetType assetType = AssetType::Object;

        void Load(Fields& fields);
    };

    static inline Ref<AssetManager> instance;

    std::vector<LoadAssetSetting> loadAssetSettings;
    /// May be left out.
    Ref<UIProgressBar> uiProgressBar;

    /// The live copies of the templates.
    std::map<std::string, Ref<SceneObject>> gameObjects;
    std::map<std::string, engine::Sprite> textures;
    std::map<std::string, std::string> materials;
    std::map<std::string, std::string> texts;
    /// Downloaded tables; those loaded locally are among `texts`.
    std::map<std::string, std::string> csvs;
    std::map<std::string, std::string> objects;
    std::int64_t totalBytes = 0;
    std::int64_t downloadedBytes = 0;

    void Load(Fields& fields) override;

    void Init() { LocalLoadAsset(); }
    /// Loads the list on the spot. A missing asset, or a name that is taken, raises and ends the list there.
    void LocalLoadAsset();
    /// Downloads the whole list at once, behind the progress bar.
    void PublicLoadAsset();

protected:
    void OnCreate() override { instance = this; }
    void OnUpdate() override;

private:
    void LoadLocal(const LoadAssetSetting& setting);
    Routine Download(LoadAssetSetting setting);
    /// Where files of that kind are kept; null for templates and textures.
    std::map<std::string, std::string>* FilesOf(AssetType type);
};
