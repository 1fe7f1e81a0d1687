#include "game/play/RoundMoveText.h"

#include <array>
#include <vector>

using Kind = RoundMove::Kind;

namespace {
struct Word {
    Kind kind;
    const char* name;
    int numbers;  // how many follow the name: none, the passenger, or it and the cell
};
constexpr std::array<Word, 7> WORDS = {{{Kind::Start, "start", 0},
                                        {Kind::Lift, "lift", 1},
                                        {Kind::Drop, "drop", 3},
                                        {Kind::PutBack, "putback", 1},
                                        {Kind::Mirror, "mirror", 1},
                                        {Kind::Throw, "throw", 1},
                                        {Kind::SendCar, "send", 0}}};

// Plain digits only (no sign, no leading zero), up to `max`.
std::optional<int> number(const std::string& text, int max) {
    if (text.empty() || text.size() > 6 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > max) return std::nullopt;
    return value;
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    words.push_back(word);
    return words;
}
}  // namespace

std::string RoundMoveText::write(const RoundMove& move) {
    for (const Word& word : WORDS) {
        if (word.kind != move.kind) continue;
        std::string text = word.name;
        if (word.numbers >= 1) text += " " + std::to_string(move.passenger);
        if (word.numbers == 3) text += " " + std::to_string(move.column) + " " + std::to_string(move.row);
        return text;
    }
    return "";
}

std::optional<RoundMove> RoundMoveText::read(const std::string& text) {
    const std::vector<std::string> words = split(text);
    for (const Word& word : WORDS) {
        if (words[0] != word.name) continue;
        if (static_cast<int>(words.size()) != 1 + word.numbers) return std::nullopt;
        RoundMove move{word.kind};
        if (word.numbers >= 1) {
            const auto id = number(words[1], MAX_PASSENGER);
            if (!id) return std::nullopt;
            move.passenger = *id;
        }
        if (word.numbers == 3) {
            const auto column = number(words[2], MAX_CELL);
            const auto row = number(words[3], MAX_CELL);
            if (!column || !row) return std::nullopt;
            move.column = *column;
            move.row = *row;
        }
        return move;
    }
    return std::nullopt;
}

const char* RoundMoveText::reason(Refusal refusal) {
    switch (refusal) {
        case Refusal::NotWaiting:
            return "not waiting";
        case Refusal::BoardLocked:
            return "board locked";
        case Refusal::CarAway:
            return "car away";
        case Refusal::TimeUp:
            return "time up";
        case Refusal::NoFit:
            return "no fit";
        case Refusal::NotHeld:
            return "not held";
        case Refusal::NotAllowed:
            return "not allowed";
        case Refusal::None:
            break;
    }
    return "none";
}
