#pragma once

#include <vector>

#include "game/platform/MovieListener.h"
#include "game/platform/NativeLauncher.h"

// Listens to the movie notices from its making to its end and remembers each.
class RecordingMovieListener : public MovieListener {
public:
    RecordingMovieListener() { NativeLauncher::listen(*this); }
    ~RecordingMovieListener() override { NativeLauncher::stopListening(*this); }
    RecordingMovieListener(const RecordingMovieListener&) = delete;
    RecordingMovieListener& operator=(const RecordingMovieListener&) = delete;

    void onMovieReadyChanged(bool ready) override { readiness.push_back(ready); }
    void onMovieRewarded(int coins) override { rewards.push_back(coins); }

    std::vector<bool> readiness;
    std::vector<int> rewards;
};
