#pragma once

#include <string>

class ComboTable;

// Every data file of the game read at launch as the rounds will read it, so a bad file is
// refused before anything is played rather than in the middle of a session.
class DataFilesCheck {
public:
    // "" or the first fault, one line naming the file, the entry and the field.
    static std::string firstFault();

private:
    static std::string comboFault(const ComboTable& combos, size_t passengers);
    static std::string stationFault(const std::string& file, bool training, const ComboTable& combos);
};
