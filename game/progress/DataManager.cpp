/*
 * Holds the player's progress in memory and moves it to and from two save files, one for the user
 * data and one for the stations of the four lines. Loading mends bad values one by one, fits each
 * line to the game's station count and sets surplus records aside; saving writes these back behind
 * the stations. Getters and setters touch memory alone, so a change reaches the disk only with
 * save or stageSave. Write failures are kept by source and lead to one notice until every source
 * is well again.
 */
#include "game/progress/DataManager.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "game/progress/SaveFile.h"
#include "game/session/StageManager.h"

using namespace engine;

namespace {
constexpr int COIN_LIMIT = 9999;
constexpr int TUTORIAL_FINISHED = 2;
constexpr int INT_LIMIT = std::numeric_limits<int>::max();
const char* const DATA_FILE = "data.plist";
const char* const STAGE_FILE = "stage.plist";
// Lines in the order the stage file is read.
constexpr int LOAD_ORDER[4] = {StageManager::YAMANOTE, StageManager::CHUO, StageManager::SAIKYO,
                               StageManager::SOBU};

// The user data's keys with the range each value must lie in.
struct UserField {
    const char* key;
    int DataManager::*field;
    int low, high;
};

// The keys count from 1: star 0 is "achieve01" and star 2 is "achieve03".
std::string achieveKey(int star) {
    char key[24];  // room for any int: the ASan build warns otherwise
    std::snprintf(key, sizeof key, "achieve%02d", star + 1);
    return key;
}

// The number under `key`, or nothing when it is absent or no number.
std::optional<int> numberAt(const ValueMap& map, const std::string& key) {
    const auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    const Value::Type type = it->second.getType();
    // A value of any other type counts as absent, so the caller's default applies instead of a
    // forced conversion.
    if (type != Value::Type::Integer && type != Value::Type::Float) return std::nullopt;
    return it->second.asInt();
}

// Brings a saved value into its range, saying so: only that value falls back.
int clampSaved(int value, int low, int high, const std::string& what) {
    // 12000 coins become 9999 and -5 become 0, each with a log line; a value in range passes
    // silently.
    const int kept = std::clamp(value, low, high);
    if (kept != value) log("save: %s %d is out of range; using %d", what.c_str(), value, kept);
    return kept;
}

bool starAt(const ValueMap& record, int star) {
    const auto it = record.find(achieveKey(star));
    return it != record.end() && it->second.asBool();
}

const ValueMap& recordAt(const ValueVector& list, size_t i) {
    // An entry that is no map reads as an empty record. The static map outlives the call, so the
    // reference stays good.
    static const ValueMap none;
    return list[i].getType() == Value::Type::Map ? list[i].asValueMap() : none;
}

// The stations of one saved line. A state out of range opens the station when the one
// before it is cleared (the first one always), else locks it: what play would have done.
std::vector<DataManager::StageData> readStations(const ValueVector& list, const std::string& line) {
    std::vector<DataManager::StageData> stations;
    // Each saved entry gives one station, even a broken one, so the stations behind it keep their
    // index.
    for (size_t i = 0; i < list.size(); ++i) {
        const ValueMap& record = recordAt(list, i);
        const std::string where = line + "[" + std::to_string(i) + "]";
        DataManager::StageData data;
        const std::optional<int> state = numberAt(record, "state");
        // The test for index 0 must come first, as there is no station before it to look at. The
        // state before is the mended one: after a cleared station two bad states in a row give
        // opened, then locked.
        const bool opens = i == 0 || stations.back().state == CLEARED;
        if (state && *state >= LOCKED && *state <= CLEARED) {
            data.state = *state;
        } else {
            data.state = opens ? OPENED : LOCKED;
            log("save: %s has no valid state; using %d", where.c_str(), data.state);
        }
        data.bestScore =
            clampSaved(numberAt(record, "best_score").value_or(0), 0, INT_LIMIT, where + " best_score");
        for (int star = 0; star < 3; ++star) data.achieve[star] = starAt(record, star);
        stations.push_back(data);
    }
    return stations;
}

const ValueVector* lineAt(const ValueMap& root, const char* key) {
    const auto it = root.find(key);
    return it != root.end() && it->second.getType() == Value::Type::Vector ? &it->second.asValueVector()
                                                                           : nullptr;
}

// The user data is valid when one of its values is a number; progress is what never goes
// back (the coins do, when they are spent).
std::optional<SaveFile::Progress> judgeUserData(const ValueMap& root) {
    // Read without clamping. The coins only help to show that the file holds user data: one with
    // "_coin" alone is valid with progress 0, 0, 0.
    const std::optional<int> tutorial = numberAt(root, "_tutorial");
    const std::optional<int> popup = numberAt(root, "_popupVersion");
    const std::optional<int> review = numberAt(root, "_reviewFlg");
    if (!tutorial && !popup && !review && !numberAt(root, "_coin")) return std::nullopt;
    return SaveFile::Progress{tutorial.value_or(0), popup.value_or(0), review.value_or(0)};
}

// The stage data is valid when one line holds a station record; progress is the cleared
// stations, then the stars, then the best scores.
std::optional<SaveFile::Progress> judgeStageData(const ValueMap& root) {
    bool anyStation = false;
    SaveFile::Progress progress{};
    for (const char* key : {"_yamanote", "_saikyo", "_chuo", "_sobu"}) {
        const ValueVector* list = lineAt(root, key);
        if (!list) continue;
        for (size_t i = 0; i < list->size(); ++i) {
            // An entry that is no map is passed over, so a line full of them does not make the
            // file valid.
            if ((*list)[i].getType() != Value::Type::Map) continue;
            const ValueMap& record = recordAt(*list, i);
            anyStation = true;
            // An absent state compares as not cleared. One cleared station with two stars and a
            // best score of 1200 adds 1, 2 and 1200.
            progress[0] += numberAt(record, "state") == CLEARED;
            for (int star = 0; star < 3; ++star) progress[1] += starAt(record, star);
            // A negative score counts as 0, so it cannot lower the sum.
            progress[2] += std::max(numberAt(record, "best_score").value_or(0), 0);
        }
    }
    if (!anyStation) return std::nullopt;
    return progress;
}

// Built at the first call and then shared by load and save, so both work on the same file with the
// same judge.
const SaveFile& userFile() {
    static const SaveFile file(DATA_FILE, judgeUserData);
    return file;
}

const SaveFile& stageFile() {
    static const SaveFile file(STAGE_FILE, judgeStageData);
    return file;
}
}  // namespace

// Created at the first call and never deleted, so the pointer holds until the process ends.
DataManager* DataManager::getInstance() {
    static DataManager* instance = new DataManager();
    return instance;
}

DataManager::DataManager() {
    // The index is the StageManager constant of the line. stageLoad and stageSave both take their
    // keys from here, and the list keys must match those judgeStageData looks for.
    lines_[StageManager::YAMANOTE] = {"_yamanote", "_ymtCurStage", {}, 0, {}};
    lines_[StageManager::SAIKYO] = {"_saikyo", "_saiCurStage", {}, 0, {}};
    lines_[StageManager::CHUO] = {"_chuo", "_chCurStage", {}, 0, {}};
    lines_[StageManager::SOBU] = {"_sobu", "_soCurStage", {}, 0, {}};
}

// Loads into a separate object, so what the files hold can be compared with the instance in memory
// without changing it.
DataManager DataManager::readBack() {
    DataManager saved;
    saved.load();
    saved.stageLoad();
    return saved;
}

// Assigns in place: the instance keeps its address, and pointers from getInstance stay good.
void DataManager::reset() { *this = DataManager(); }

// Only the first load of a process reads its file: after that the memory is the truth,
// even when a save failed and the file on disk is older.
void DataManager::load() {
    if (userLoaded_) return;
    // Set before the read, so a file that is missing or empty is not tried again either.
    userLoaded_ = true;
    const ValueMap root = userFile().read();
    hadSave_ = !root.empty();
    const UserField fields[] = {{"_coin", &DataManager::coin_, 0, COIN_LIMIT},
                                {"_tutorial", &DataManager::tutorial_, 0, TUTORIAL_FINISHED},
                                {"_popupVersion", &DataManager::popupVersion_, 0, INT_LIMIT},
                                {"_reviewFlg", &DataManager::reviewFlg_, 0, 1}};
    for (const UserField& f : fields) {
        // An absent value leaves the field at its starting value.
        if (const std::optional<int> value = numberAt(root, f.key))
            this->*f.field = clampSaved(*value, f.low, f.high, f.key);
    }
}

// Read once per process, like the user data.
void DataManager::stageLoad() {
    if (stagesLoaded_) return;
    stagesLoaded_ = true;
    const ValueMap root = stageFile().read();
    for (int area : LOAD_ORDER) {
        Line& entry = lines_[area];
        if (const ValueVector* list = lineAt(root, entry.listKey)) {
            entry.stations = readStations(*list, entry.listKey);
            // Works on the stations just read and needs the raw list as well, to keep the surplus
            // records as they were saved.
            setAsideBeyondStationCount(area, *list);
        }
        if (const std::optional<int> stage = numberAt(root, entry.curStageKey)) entry.curStage = *stage;
    }
    // Runs for every line, also those the file lacks. The extension comes first, because the
    // current station is checked against the final number of stations.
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
    // Runs to the end, so the highest station that is not locked wins. With stations 0 to 4 open
    // on a line of 30, a saved 40 becomes 4; with none open it stays 0.
    for (int stage = 0; stage < count; ++stage) {
        if (entry.stations[stage].state != LOCKED) entry.curStage = stage;
    }
}

void DataManager::setAsideBeyondStationCount(int area, const ValueVector& saved) {
    Line& entry = lines_[area];
    const size_t count = static_cast<size_t>(std::max(StageManager::getMaxStage(area), 0));
    // A count of 0 gives no measure for the line, so every saved record stays.
    if (count == 0 || entry.stations.size() <= count) return;
    log("save: %s holds %zu stations of %zu; the rest are kept aside", entry.listKey, saved.size(), count);
    // With 32 saved records on a line of 30, records 30 and 31 move to `beyond` unparsed.
    // stageSave puts them back at the end, so a later load that knows 32 stations finds them in
    // place.
    entry.beyond.assign(saved.begin() + static_cast<std::ptrdiff_t>(count), saved.end());
    entry.stations.resize(count);
}

// A line saved before the data grew gets default records for its new stations; the first
// new one opens when the station before it is cleared, as a clear would have done.
void DataManager::extendToStationCount(int area) {
    std::vector<StageData>& stations = lines_[area].stations;
    const size_t count = static_cast<size_t>(StageManager::getMaxStage(area));
    if (stations.size() >= count) return;
    const bool fresh = stations.empty();
    // Taken before the resize, while back() is still the last saved station.
    const bool openNext = !fresh && stations.back().state == CLEARED;
    const size_t first = stations.size();
    stations.resize(count);
    if (fresh) stations[0].state = OPENED;
    // With 10 saved stations, the last one cleared, and a count of 12, station 10 opens and 11
    // keeps its default. If the last one is not cleared, none of the new ones opens.
    if (openNext) stations[first].state = OPENED;
}

// Writes what memory holds, so load has to come first: a save before it would store the starting
// values.
void DataManager::save() {
    const ValueMap root = {{"_coin", coin_},
                           {"_tutorial", tutorial_},
                           {"_popupVersion", popupVersion_},
                           {"_reviewFlg", reviewFlg_}};
    const bool written = userFile().write(root);
    if (written) {
        debugLog("data file path: %s", userFile().path().c_str());
    } else {
        log("save failed...");
    }
    noteSave(userFault_, userFile().path(), written);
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
        // Behind the stations, so each record returns to the index it was read from.
        list.insert(list.end(), entry.beyond.begin(), entry.beyond.end());
        root[entry.listKey] = std::move(list);
        root[entry.curStageKey] = entry.curStage;
    }
    const bool written = stageFile().write(root);
    if (written) {
        debugLog("data file path: %s", stageFile().path().c_str());
    } else {
        log("save monster data failed...");
    }
    noteSave(stageFault_, stageFile().path(), written);
}

// Asks for the write error only after a failure, and has to run before another write can replace
// it.
void DataManager::noteSave(std::optional<SaveFault>& last, const std::string& path, bool written) {
    noteOutcome(last, written ? std::nullopt
                              : std::optional(SaveFault{path, FileUtils::getInstance()->lastWriteError()}));
}

// An error of 0 clears this source; any other becomes a fault that names the writable folder
// instead of one file.
void DataManager::noteWriteBack(int error) {
    noteOutcome(writeBackFault_,
                error ? std::optional(SaveFault{FileUtils::getInstance()->getWritablePath(), error}) : std::nullopt);
}

// Updates one of the three fault slots, which `last` must refer to, and decides whether the player
// is told. The first failure sets the notice; further ones are logged and kept in their slot
// without a new notice. If both files fail and only the user data then saves, the notice stays
// spent; once the stage data saves too, the next failure is told again.
void DataManager::noteOutcome(std::optional<SaveFault>& last, std::optional<SaveFault> fault) {
    if (!fault) {
        // Cleared before the test below, which counts this slot as well.
        last.reset();
        // Told again only once every file saves: one file's success says nothing of the other.
        if (!userFault_ && !stageFault_ && !writeBackFault_) {
            noticeTaken_ = false;
            // A notice not yet taken is dropped too, as its failure is over.
            notice_.reset();
        }
        return;
    }
    last = std::move(fault);
    log("save: %s", last->describe().c_str());
    if (!noticeTaken_ && !notice_) notice_ = last;
}

// Hands the notice out once: taking it empties it and blocks new ones until every source is well.
std::optional<SaveFault> DataManager::takeSaveNotice() {
    if (!notice_) return std::nullopt;
    noticeTaken_ = true;
    return std::exchange(notice_, std::nullopt);
}

std::vector<SaveFault> DataManager::lastSaveFaults() const {
    std::vector<SaveFault> faults;
    for (const std::optional<SaveFault>& fault : {userFault_, stageFault_, writeBackFault_}) {
        if (fault) faults.push_back(*fault);
    }
    return faults;
}

// Stops at the limit: 9990 and 20 more give 9999, and the rest is lost.
void DataManager::addCoin(int n) { coin_ = std::min(coin_ + n, COIN_LIMIT); }

// Stops at 0 without telling, so a caller that sells something has to check the balance first.
void DataManager::decCoin(int n) { coin_ = std::max(coin_ - n, 0); }

DataManager::Line* DataManager::line(int area) { return area >= 0 && area < 4 ? &lines_[area] : nullptr; }

const DataManager::Line* DataManager::line(int area) const {
    return area >= 0 && area < 4 ? &lines_[area] : nullptr;
}

// The one bounds check for area and station. On nullptr the getters below answer with locked, 0 or
// false, and the setters do nothing.
DataManager::StageData* DataManager::station(int area, int stage) {
    Line* entry = line(area);
    if (!entry || stage < 0 || stage >= static_cast<int>(entry->stations.size())) return nullptr;
    return &entry->stations[stage];
}

const DataManager::StageData* DataManager::station(int area, int stage) const {
    // The cast is sound because the other overload changes nothing, and the result goes out as
    // const again.
    return const_cast<DataManager*>(this)->station(area, stage);
}

int DataManager::getClearState(int area, int stage) const {
    const StageData* data = station(area, stage);
    return data ? data->state : LOCKED;
}

void DataManager::setClearState(int area, int stage, ClearStatus state) {
    StageData* data = station(area, stage);
    // Cleared is final: opening a station that was already won leaves it cleared.
    if (data && data->state != CLEARED) data->state = state;
}

int DataManager::getBestScore(int area, int stage) const {
    const StageData* data = station(area, stage);
    return data ? data->bestScore : 0;
}

void DataManager::setBestScore(int area, int stage, int score) {
    StageData* data = station(area, stage);
    // Only a higher score is taken, so a weaker round can be passed in without harm to the best
    // one.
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

// Counts only the line's stations, not the records in `beyond`; an unknown area gives 0.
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
    // Up to three for each station, whatever its state.
    for (const StageData& data : entry->stations)
        stars += static_cast<int>(std::count(data.achieve.begin(), data.achieve.end(), true));
    return stars;
}

// The line is the area StageManager has current, so that must be set first. An area outside the
// four changes nothing here and reads as 0 below.
void DataManager::setCurStage(int stage) {
    if (Line* entry = line(StageManager::getInstance()->getArea())) entry->curStage = stage;
}

int DataManager::getCurStage() const {
    const Line* entry = line(StageManager::getInstance()->getArea());
    return entry ? entry->curStage : 0;
}

bool DataManager::isAdMobInterstitial() {
    // True for one call in three: counter values 1, 4 and 7 answer true. Asking moves the counter
    // on, so ask just once for each occasion.
    const int r = adMobNum_ % 3;
    adMobNum_ += 1;
    return r == 1;
}
