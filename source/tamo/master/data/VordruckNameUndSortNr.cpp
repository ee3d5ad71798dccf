#include "tamo/master/data/VordruckNameUndSortNr.h"

#include <utility>

VordruckNameUndSortNr::VordruckNameUndSortNr(std::string vordruckName, std::int32_t sortNr)
    : VordruckName(std::move(vordruckName)), SortNr(sortNr) {}
