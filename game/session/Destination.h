#pragma once

// The screens a screen may ask for. Which scene class stands behind each is the app's
// business, so no screen needs to include another screen's folder.
enum class Destination {
    LOADING,
    TITLE,
    AREA_SELECT,
    STAGE_SELECT,    // the current line's map
    ROUND,           // a new round of the current station
    TRAINING_ROUND,  // the training round of the current training station
    BEST_REPLAY,     // the player's best round of the current station, played back
    PROOF_REPLAY,    // the current station's shipped proof that its stars can be won, played back
    QUIT,            // leaves the game, saving first
};
