/*
 * Formats printf-style messages into one string and hands each line to the file first, then to
 * stderr and the sinks. LogCapture is one such sink, registered for as long as it lives. The sink
 * list and the file are shared through the single Log instance, without a lock.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// Formats twice: once to learn the length, once to fill the string. The first pass uses up its
// va_list, hence the copy. A formatting error gives an empty line.
std::string formatLine(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
    return line;
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);
    Log::getInstance().write(line);
}

void debugLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);
    Log::getInstance().write(line, true);
}

Log& Log::getInstance() {
    static Log instance;
    return instance;
}

void Log::write(const std::string& line, bool debug) {
    // The flag is tested last, so writing is still tried for every line after a failure; only the
    // warning is held back. Flushing each line keeps it from being lost in a buffer if the process
    // crashes.
    if (file_ && (std::fprintf(file_, "%s\n", line.c_str()) < 0 || std::fflush(file_) != 0) && !fileFailed_) {
        // Said once, where it can still be read: a full disk would repeat it on every line.
        fileFailed_ = true;
        deliver("log: cannot write to " + filePath_ + " (" + std::strerror(errno) +
                "); lines may be missing there");
    }
    deliver(line, debug);
}

void Log::deliver(const std::string& line, bool debug) {
    if (echo_ && (verbose_ || !debug)) std::fprintf(stderr, "%s\n", line.c_str());
    // A sink may remove itself while being called.
    const auto sinks = sinks_;
    for (const Entry& entry : sinks) entry.sink(line);
}

bool Log::setFile(const std::string& path) {
    // The old file is closed even if the new one then fails to open, which leaves the log without
    // a file.
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    filePath_ = path;
    fileFailed_ = false;
    return file_ != nullptr;
}

int Log::addSink(Sink sink) {
    sinks_.push_back({nextId_, std::move(sink)});
    return nextId_++;
}

void Log::removeSink(int id) {
    // An unknown id removes nothing.
    std::erase_if(sinks_, [id](const Entry& e) { return e.id == id; });
}

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why a capture can be neither copied nor
    // assigned.
    id_ = Log::getInstance().addSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::getInstance().removeSink(id_); }

bool LogCapture::contains(const std::string& text) const { return count(text) > 0; }

int LogCapture::count(const std::string& text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

}  // namespace engine
