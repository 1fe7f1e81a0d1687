#pragma once

// A screen's answer to the phone's back key (Esc on the desktop). The app hands the key
// to the running scene's top layer when that layer is one of these.
class BackKeyHandler {
public:
    virtual ~BackKeyHandler() = default;
    virtual void onBackKey() = 0;
};
