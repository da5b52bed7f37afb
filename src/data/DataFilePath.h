#pragma once

#include <string>
#include <string_view>

// Fixed names of the game's files and table resources.
struct DataFilePath {
    // Folder of all save files: the persistent data folder followed by "/Save/".
    static const std::string& SavePathBase();
    // The app's persistent data folder: $XDG_DATA_HOME/skyhub (~/.local/share/skyhub) unless the
    // program's --data-dir (or a test) sets another before start-up.
    static void SetPersistentDataPath(std::string folder);
    static const std::string& PersistentDataPath();

    static constexpr std::string_view ConfigPath = "Config/";
    static constexpr std::string_view LanguageConfigData = "Config/Config_Language";
    static constexpr std::string_view GuideConfigData = "Config/Config_Dialogue";
    static constexpr std::string_view UpgradeConfigData = "Config/Config_UpGrade";
    static constexpr std::string_view PlaneConfigData = "Config/Config_Plane";
    static constexpr std::string_view LineConfigData = "Config/Config_Lines";
    static constexpr std::string_view ShopBoxConfigData = "Config/Config_ShopBox";
    static constexpr std::string_view OfflineManagerConfigData = "Config/Config_OfflineManager";
    static constexpr std::string_view ShopBulidingConfigData = "Config/Config_ShopBuliding";
    static constexpr std::string_view TaskConfigData = "Config/Config_Task";
    static constexpr std::string_view FundConfigData = "Config/Config_Fund";
    static constexpr std::string_view AdjustSaveData = "AdjustData.json";
    static constexpr std::string_view RecordSaveData = "RecordData.json";
    static constexpr std::string_view LocalSaveData = "LocalData.json";
    static constexpr std::string_view Atlas_Common = "SpriteAtlas/CommonAtlas";
    static constexpr std::string_view Atlas_Upgrade = "SpriteAtlas/UpgradeAtlas";
    static constexpr std::string_view Atlas_Plane = "SpriteAtlas/PlaneAtlas";
    static constexpr std::string_view Atlas_Fund = "SpriteAtlas/FundAtlas";
};

struct ConstDefine {
    // Name of the root UI canvas object.
    static constexpr std::string_view CanvasPath = "Canvas";
    // Resource folder of all sounds.
    static constexpr std::string_view AudioPath = "Sound/";
};
