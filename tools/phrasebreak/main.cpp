// phrase-breaks: where ICU's Japanese phrase rules let a line break, for the asset builder.
//
//   phrase-breaks < texts
//
// The texts come NUL-separated on standard input (they hold newlines); for each one a line
// of the UTF-8 byte offsets a line may start at, ascending, goes to standard output.
// Only the builder runs this: no game build carries ICU.
#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

namespace {

bool printBreaks(UBreakIterator* breaks, const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    ubrk_setUText(breaks, utext, &status);
    if (U_FAILURE(status)) {
        utext_close(utext);
        std::fprintf(stderr, "phrase-breaks: %s\n", u_errorName(status));
        return false;
    }
    // UTF-8 UText indices are byte offsets; the text's two ends are no breaks.
    std::string line;
    for (int32_t at = ubrk_next(breaks); at != UBRK_DONE; at = ubrk_next(breaks)) {
        if (at >= static_cast<int32_t>(text.size())) break;
        if (!line.empty()) line += ' ';
        line += std::to_string(at);
    }
    std::cout << line << '\n';
    utext_close(utext);
    return true;
}

}  // namespace

int main() {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* breaks = ubrk_open(UBRK_LINE, "ja@lw=phrase", nullptr, 0, &status);
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "phrase-breaks: no Japanese line breaker: %s\n", u_errorName(status));
        return 1;
    }
    const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    bool ok = true;
    for (size_t start = 0; ok && start < input.size();) {
        const size_t end = std::min(input.find('\0', start), input.size());
        ok = printBreaks(breaks, input.substr(start, end - start));
        start = end + 1;
    }
    ubrk_close(breaks);
    return ok ? 0 : 1;
}
