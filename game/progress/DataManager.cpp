#include "game/progress/DataManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "game/session/StageManager.h"

using namespace engine;

namespace {
constexpr int COIN_LIMIT = 9999;
const char* const DATA_FILE = "data.plist";
const char* const STAGE_FILE = "stage.plist";
const char* const BACKUP_SUFFIX = ".bak";
// Lines in the order the stage file is read.
constexpr int LOAD_ORDER[4] = {StageManager::YAMANOTE, StageManager::CHUO, StageManager::SAIKYO,
                               StageManager::SOBU};

std::string achieveKey(int star) {
    char key[24];  // room for any int: the ASan build warns otherwise
    std::snprintf(key, sizeof key, "achieve%02d", star + 1);
    return key;
}

std::optional<ValueMap> parseSave(const std::string& path) {
    auto bytes = FileUtils::getInstance()->getDataFromFile(path);
    if (!bytes) return std::nullopt;
    auto root = plist::parse(*bytes);
    if (!root || root->getType() != Value::Type::Map) return std::nullopt;
    return root->asValueMap();
}
}  // namespace

DataManager* DataManager::getInstance() {
    static DataManager* instance = new DataManager();
    return instance;
}

DataManager::DataManager() {
    lines_[StageManager::YAMANOTE] = {"_yamanote", "_ymtCurStage", {}, 0};
    lines_[StageManager::SAIKYO] = {"_saikyo", "_saiCurStage", {}, 0};
    lines_[StageManager::CHUO] = {"_chuo", "_chCurStage", {}, 0};
    lines_[StageManager::SOBU] = {"_sobu", "_soCurStage", {}, 0};
}

void DataManager::reset() { *this = DataManager(); }

std::string DataManager::pathOf(const char* file) {
    return FileUtils::getInstance()->getWritablePath() + file;
}

// The save, else its previous good copy, else nothing (the defaults stand).
ValueMap DataManager::readSave(const char* file) {
    const std::string path = pathOf(file);
    const bool exists = FileUtils::getInstance()->isFileExist(path);
    if (auto root = parseSave(path)) return *root;
    if (auto backup = parseSave(path + BACKUP_SUFFIX)) {
        log("%s is %s; using its previous copy", path.c_str(), exists ? "unreadable" : "missing");
        return *backup;
    }
    if (exists) log("%s is unreadable and has no good copy; using the defaults", path.c_str());
    return {};
}

// Keeps the last good file as the backup, then replaces the file safely.
bool DataManager::writeSave(const ValueMap& root, const char* file) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = pathOf(file);
    if (auto previous = parseSave(path)) files->writeValueMapToFile(*previous, path + BACKUP_SUFFIX);
    return files->writeValueMapToFile(root, path);
}

void DataManager::load() {
    const ValueMap root = readSave(DATA_FILE);
    if (root.empty()) return;
    const std::pair<const char*, int*> fields[] = {{"_coin", &coin_},
                                                   {"_tutorial", &tutorial_},
                                                   {"_popupVersion", &popupVersion_},
                                                   {"_reviewFlg", &reviewFlg_}};
    for (const auto& [key, field] : fields) {
        if (auto it = root.find(key); it != root.end()) *field = it->second.asInt();
    }
    // An edited or damaged save may hold any number; the tutorial knows only steps 0 to 2.
    tutorial_ = std::clamp(tutorial_, 0, 2);
}

void DataManager::stageLoad() {
    const ValueMap root = readSave(STAGE_FILE);
    for (int area : LOAD_ORDER) {
        Line& entry = lines_[area];
        if (root.empty() || !entry.stations.empty()) continue;
        if (auto it = root.find(entry.listKey); it != root.end()) {
            for (const Value& item : it->second.asValueVector()) {
                const ValueMap& record = item.asValueMap();
                StageData data;
                auto get = [&](const std::string& key) {
                    auto found = record.find(key);
                    return found == record.end() ? Value() : found->second;
                };
                data.state = get("state").asInt();
                data.bestScore = get("best_score").asInt();
                for (int star = 0; star < 3; ++star) data.achieve[star] = get(achieveKey(star)).asBool();
                entry.stations.push_back(data);
            }
        }
        if (auto it = root.find(entry.curStageKey); it != root.end()) entry.curStage = it->second.asInt();
    }
    for (int area = 0; area < 4; ++area) {
        extendToStationCount(area);
        keepCurStageOnLine(area);
    }
}

// A saved current station outside its line (an edited or damaged save) becomes the line's
// last open station, so no screen indexes a table with it.
void DataManager::keepCurStageOnLine(int area) {
    Line& entry = lines_[area];
    const int count = static_cast<int>(entry.stations.size());
    if (entry.curStage >= 0 && entry.curStage < count) return;
    entry.curStage = 0;
    for (int stage = 0; stage < count; ++stage) {
        if (entry.stations[stage].state != LOCKED) entry.curStage = stage;
    }
}

// A line saved before the data grew gets default records for its new stations; the first
// new one opens when the station before it is cleared, as a clear would have done.
void DataManager::extendToStationCount(int area) {
    std::vector<StageData>& stations = lines_[area].stations;
    const size_t count = static_cast<size_t>(StageManager::getMaxStage(area));
    if (stations.size() >= count) return;
    const bool fresh = stations.empty();
    const bool openNext = !fresh && stations.back().state == CLEARED;
    const size_t first = stations.size();
    stations.resize(count);
    if (fresh) stations[0].state = OPENED;
    if (openNext) stations[first].state = OPENED;
}

void DataManager::save() {
    const ValueMap root = {{"_coin", coin_},
                           {"_tutorial", tutorial_},
                           {"_popupVersion", popupVersion_},
                           {"_reviewFlg", reviewFlg_}};
    if (writeSave(root, DATA_FILE)) {
        debugLog("data file path: %s", pathOf(DATA_FILE).c_str());
    } else {
        log("save failed...");
    }
}

void DataManager::stageSave() {
    ValueMap root;
    for (const Line& entry : lines_) {
        ValueVector list;
        for (const StageData& data : entry.stations) {
            ValueMap record = {{"state", data.state}, {"best_score", data.bestScore}};
            for (int star = 0; star < 3; ++star) record[achieveKey(star)] = data.achieve[star];
            list.emplace_back(std::move(record));
        }
        root[entry.listKey] = std::move(list);
        root[entry.curStageKey] = entry.curStage;
    }
    if (writeSave(root, STAGE_FILE)) {
        debugLog("data file path: %s", pathOf(STAGE_FILE).c_str());
    } else {
        log("save monster data failed...");
    }
}

void DataManager::addCoin(int n) { coin_ = std::min(coin_ + n, COIN_LIMIT); }

void DataManager::decCoin(int n) { coin_ = std::max(coin_ - n, 0); }

DataManager::Line* DataManager::line(int area) { return area >= 0 && area < 4 ? &lines_[area] : nullptr; }

const DataManager::Line* DataManager::line(int area) const {
    return area >= 0 && area < 4 ? &lines_[area] : nullptr;
}

DataManager::StageData* DataManager::station(int area, int stage) {
    Line* entry = line(area);
    if (!entry || stage < 0 || stage >= static_cast<int>(entry->stations.size())) return nullptr;
    return &entry->stations[stage];
}

const DataManager::StageData* DataManager::station(int area, int stage) const {
    return const_cast<DataManager*>(this)->station(area, stage);
}

int DataManager::getClearState(int area, int stage) const {
    const StageData* data = station(area, stage);
    return data ? data->state : LOCKED;
}

void DataManager::setClearState(int area, int stage, ClearStatus state) {
    StageData* data = station(area, stage);
    if (data && data->state != CLEARED) data->state = state;
}

int DataManager::getBestScore(int area, int stage) const {
    const StageData* data = station(area, stage);
    return data ? data->bestScore : 0;
}

void DataManager::setBestScore(int area, int stage, int score) {
    StageData* data = station(area, stage);
    if (data && score > data->bestScore) data->bestScore = score;
}

bool DataManager::getAchievement(int area, int stage, int star) const {
    const StageData* data = station(area, stage);
    return data && star >= 0 && star < 3 && data->achieve[star];
}

void DataManager::setAchievement(int area, int stage, int star) {
    StageData* data = station(area, stage);
    if (data && star >= 0 && star < 3) data->achieve[star] = true;
}

int DataManager::getStageClearNum(int area) const {
    const Line* entry = line(area);
    const int count =
        entry ? static_cast<int>(std::count_if(entry->stations.begin(), entry->stations.end(),
                                               [](const StageData& d) { return d.state == CLEARED; }))
              : 0;
    debugLog("%d : %d", area, count);
    return count;
}

bool DataManager::isAreaClear(int area) const {
    return getStageClearNum(area) >= StageManager::getMaxStage(area);
}

int DataManager::getAchievementNum(int area) const {
    const Line* entry = line(area);
    if (!entry) return 0;
    int stars = 0;
    for (const StageData& data : entry->stations)
        stars += static_cast<int>(std::count(data.achieve.begin(), data.achieve.end(), true));
    return stars;
}

void DataManager::setCurStage(int stage) {
    if (Line* entry = line(StageManager::getInstance()->getArea())) entry->curStage = stage;
}

int DataManager::getCurStage() const {
    const Line* entry = line(StageManager::getInstance()->getArea());
    return entry ? entry->curStage : 0;
}

bool DataManager::isAdMobInterstitial() {
    const int r = adMobNum_ % 3;
    adMobNum_ += 1;
    return r == 1;
}
