#pragma once

// Where the game goes between screens. Every scene change that leaves a round goes
// through here, so the menus take over in one place.
struct Navigation {
    // A new round of the current station.
    static void retryRound();
    // The line's station select. Until it exists: the round of the first open, uncleared
    // station of the line, else the current one, so play goes on from round to round.
    static void showStageSelect();
};
