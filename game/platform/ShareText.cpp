/*
 * Builds the share texts: a station's result is formatted from its name and score, while the
 * title's text is fixed. The linked variants append the share link and pass the sum through cut(),
 * which shortens by bytes but keeps whole UTF-8 characters.
 */
#include "game/platform/ShareText.h"

#include <cstdio>

#include "game/platform/PlatformSettings.h"
#include "game/ui/Config.h"

namespace {

// Filled with the station's name and the formatted score.
constexpr char FORMAT[] = "%sで%s獲得!!【zavedod】電車パズル ツメコミ #電車あるある #遅延 #アプリ ";

constexpr char TITLE[] =
    "乗客をピタッとスッキリ詰め込もう！【暇つぶしに最適】電車パズル ツメコミ #電車あるある #遅延 #アプリ ";

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The first snprintf only measures; the second gets one byte more than the text, for the
// terminator that falls on the string's own.
std::string fullBase(const std::string& stationName, int score) {
    const std::string number = Config::numberFormat(score);
    const int size = std::snprintf(nullptr, 0, FORMAT, stationName.c_str(), number.c_str());
    std::string text(static_cast<std::size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, FORMAT, stationName.c_str(), number.c_str());
    return text;
}

}  // namespace

std::string ShareText::base(const std::string& stationName, int score) {
    return cut(fullBase(stationName, score));
}

std::string ShareText::linked(const std::string& stationName, int score) {
    return cut(base(stationName, score) + PlatformSettings::SHARE_LINK);
}

std::string ShareText::title() { return TITLE; }

std::string ShareText::titleLinked() { return cut(title() + PlatformSettings::SHARE_LINK); }

// If a three-byte character fills bytes 254 to 256, text[255] is a continuation byte, so end steps
// back to 254 and that character is dropped whole.
std::string ShareText::cut(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    while (end > 0 && isContinuationByte(text[end])) --end;
    return text.substr(0, end);
}
