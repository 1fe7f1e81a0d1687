/*
 * Drives one long-lived xdotool child through two pipes: the constructor forks it, commands go to
 * its standard input and answers come back from its standard output. run() waits for one answer
 * line per command, so calls take effect in order.
 */
#include "bench/XdotoolPointer.h"

#include <sys/wait.h>
#include <unistd.h>

XdotoolPointer::XdotoolPointer() {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0) return;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        // The originals go once dup2 has copied them: a write end of its own input left open in
        // the child would keep that input from ever ending.
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
        // Line-buffered, so each answer comes as soon as it is printed.
        execlp("stdbuf", "stdbuf", "-oL", "xdotool", "-", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    commands_ = fdopen(toChild[1], "w");
    answers_ = fdopen(fromChild[0], "r");
    if (child > 0 && commands_ && answers_) pid_ = child;
}

XdotoolPointer::~XdotoolPointer() {
    if (commands_) fclose(commands_);  // xdotool ends at the end of its input
    if (answers_) fclose(answers_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

bool XdotoolPointer::moveTo(int x, int y) { return run("mousemove " + std::to_string(x) + " " + std::to_string(y)); }

bool XdotoolPointer::run(const std::string& command) {
    if (!isRunning()) return false;
    if (std::fprintf(commands_, "%s\ngetmouselocation\n", command.c_str()) < 0 || std::fflush(commands_) != 0)
        return false;
    char answer[256];
    // No line, as when the child has ended, counts as failure.
    return std::fgets(answer, sizeof answer, answers_) != nullptr;
}
