#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The engine log: printf-style lines to stderr, to an optional file and to any sinks.
// log() is for what a player or a tester needs (start, scene changes, warnings);
// debugLog() for the rest, which stderr shows only when verbose.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void debugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    static Log& getInstance();
    // The file and the sinks get every line; stderr a debug line only when verbose.
    void write(const std::string& line, bool debug = false);
    // Also append every line to this file; false when it cannot be opened. A line that
    // cannot be written there (a full disk) is warned about once.
    bool setFile(const std::string& path);
    void setEchoToStderr(bool echo) { echo_ = echo; }
    void setVerbose(bool verbose) { verbose_ = verbose; }
    int addSink(Sink sink);
    void removeSink(int id);

private:
    struct Entry {
        int id;
        Sink sink;
    };
    // To stderr and the sinks, not the file.
    void deliver(const std::string& line, bool debug = false);

    std::vector<Entry> sinks_;
    int nextId_ = 1;
    bool echo_ = true;
    bool verbose_ = false;
    std::FILE* file_ = nullptr;
    std::string filePath_;
    bool fileFailed_ = false;
};

// Collects log lines while alive (tests look for lines in it).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& text) const;
    int count(const std::string& text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    int id_;
};

}  // namespace engine
