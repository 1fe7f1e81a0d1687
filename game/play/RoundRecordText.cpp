/*
 * Turns a recorded round into text and back. The writer puts out the header, a line for each move
 * and the summary; the reader walks through the same order and stops at the first fault. The
 * header is checked by writing it again from the values just read, so writer and reader share one
 * spelling and must change together. The writer tests no limits itself: a caller that wants its
 * text read back has to compare with MAX_MOVES and MAX_BYTES.
 */
#include "game/play/RoundRecordText.h"

#include <cinttypes>
#include <cstdio>
#include <vector>

#include "game/play/RecordWords.h"
#include "game/play/RoundOutcome.h"
#include "game/play/RoundMoveText.h"

namespace {

const char* const MAGIC = "tsumekomi-round";
// The upper bounds the reader accepts; each fits an int, which the casts below rely on.
constexpr int64_t MAX_STEP = 9999999;
constexpr int64_t MAX_LINE = 3;
constexpr int64_t MAX_STATION = 999;
constexpr int64_t MAX_TIME = 9999;

// The order is fixed as time, score, rare. Each name brings its comma and the last comma is
// dropped, so time and rare together give "time,rare".
std::string itemsText(const RoundItems& items) {
    std::string text;
    if (items.time) text += "time,";
    if (items.score) text += "score,";
    if (items.rare) text += "rare,";
    if (text.empty()) return "-";
    text.pop_back();
    return text;
}

std::string header(const RoundRecord& r) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%s %d data=%016" PRIx64 " line=%d station=%d items=%s time=%d seed=%" PRIu32, MAGIC,
                  RoundRecordText::VERSION, r.fingerprint, r.line, r.station, itemsText(r.items).c_str(),
                  r.timeLimit, r.seed);
    return text;
}

// The header's words, each checked against its key.
bool readHeader(const std::string& line, RoundRecord& r) {
    const std::vector<std::string> words = RecordWords::split(line, ' ');
    // Eight words: the magic, the version and six key=value pairs.
    if (words.size() != 8 || words[0] != MAGIC || words[1] != std::to_string(RoundRecordText::VERSION))
        return false;
    // The text behind "key=", or nothing when word i has another key, so the pairs must stand in
    // their fixed order.
    const auto value = [&](size_t i, const char* key) -> std::optional<std::string> {
        const std::string prefix = std::string(key) + "=";
        if (words[i].rfind(prefix, 0) != 0) return std::nullopt;
        return words[i].substr(prefix.size());
    };
    const auto data = value(2, "data");
    // Sixteen hex digits always fit 64 bits, so the stoull below cannot throw.
    if (!data || data->size() != 16 || data->find_first_not_of("0123456789abcdef") != std::string::npos)
        return false;
    r.fingerprint = std::stoull(*data, nullptr, 16);
    const auto lineNumber = value(3, "line");
    const auto station = value(4, "station");
    const auto items = value(5, "items");
    const auto time = value(6, "time");
    const auto seed = value(7, "seed");
    const auto l = lineNumber ? RecordWords::number(*lineNumber, MAX_LINE) : std::nullopt;
    const auto s = station ? RecordWords::number(*station, MAX_STATION) : std::nullopt;
    const auto t = time ? RecordWords::number(*time, MAX_TIME) : std::nullopt;
    const auto n = seed ? RecordWords::number(*seed, UINT32_MAX) : std::nullopt;
    if (!l || !s || !t || !n || !items) return false;
    r.line = static_cast<int>(*l);
    r.station = static_cast<int>(*s);
    r.timeLimit = static_cast<int>(*t);
    r.seed = static_cast<uint32_t>(*n);
    for (const std::string& item : RecordWords::split(*items, ',')) {
        // A lone "-" leaves every item false.
        if (*items == "-") break;
        if (item == "time") {
            r.items.time = true;
        } else if (item == "score") {
            r.items.score = true;
        } else if (item == "rare") {
            r.items.rare = true;
        } else {
            return false;
        }
    }
    // Items in another order or twice, or numbers written otherwise, read as no header.
    return header(r) == line;
}

// A round line for this record's line and station.
bool isSummary(const std::string& text, const RoundRecord& r) {
    // The line must parse and name the header's own line and station, so the end of another
    // station's round is refused.
    const auto outcome = RoundOutcome::read(text);
    return outcome && outcome->line == r.line && outcome->station == r.station;
}

}  // namespace

std::string RoundRecordText::write(const RoundRecord& record) {
    std::string text = header(record) + "\n";
    for (const RoundRecord::Move& m : record.moves) {
        text += std::to_string(m.step) + " " + RoundMoveText::write(m.move) + "\n";
    }
    return text + record.summary + "\n";
}

std::string RoundRecordText::nameOf(size_t index, const RoundRecord::Move& move) {
    return "move " + std::to_string(index + 1) + " (" + std::to_string(move.step) + " " +
           RoundMoveText::write(move.move) + ")";
}

std::optional<RoundRecord> RoundRecordText::read(const std::string& text, std::string& error) {
    // Tested before the split, so an oversized text is turned away without being taken apart.
    if (text.size() > MAX_BYTES) {
        error = "line 1: the recording is larger than " + std::to_string(MAX_BYTES) + " bytes";
        return std::nullopt;
    }
    std::vector<std::string> lines = RecordWords::split(text, '\n');
    // One newline ends the last line; an empty line anywhere else is a fault.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    RoundRecord record;
    // Turns an index from 0 into the line number told, and gives the nullopt that the callers
    // below return.
    const auto fail = [&](size_t index, const std::string& problem) {
        error = "line " + std::to_string(index + 1) + ": " + problem;
        return std::nullopt;
    };
    if (!readHeader(lines[0], record)) {
        return fail(0, std::string("not a header \"") + MAGIC + " " + std::to_string(VERSION) +
                           " data=HASH line=L station=S items=LIST time=SECONDS seed=N\"");
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // The last line is taken as the summary and never as a move, so a recording cut off behind
        // a move fails here.
        if (i + 1 == lines.size()) {
            if (!isSummary(line, record))
                return fail(i, "not the round line of line " + std::to_string(record.line) + " station " +
                                   std::to_string(record.station));
            record.summary = line;
            return record;
        }
        // Tested before the push, so move 2000 is still taken and move 2001 is refused.
        if (record.moves.size() == MAX_MOVES)
            return fail(i, "more than " + std::to_string(MAX_MOVES) + " moves");
        const size_t space = line.find(' ');
        const auto step = RecordWords::number(line.substr(0, space), MAX_STEP);
        const auto move =
            space == std::string::npos ? std::nullopt : RoundMoveText::read(line.substr(space + 1));
        if (!step || !move) return fail(i, "not a step and a move (\"120 drop 3 2 0\")");
        // Equal steps pass: several moves may share one step, and they keep their order in the
        // text.
        if (!record.moves.empty() && *step < record.moves.back().step) return fail(i, "the step goes back");
        record.moves.push_back({static_cast<int>(*step), *move});
    }
    return fail(lines.size(), "the recording ends without its round line");
}
