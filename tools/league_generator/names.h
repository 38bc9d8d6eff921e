#pragma once

#include <string>
#include <string_view>

#include "data/names/player_names.h"

/// Hands out names in the style of a country, none of them twice.
class NameBook {
public:
    std::string Draw(std::string_view countryCode);

private:
    FictionalPlayerNameService::NameSet used_;
};
