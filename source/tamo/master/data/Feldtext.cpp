#include "tamo/master/data/Feldtext.h"

Feldtext::Feldtext(const std::string& jahr, const std::string& feldkennung)
    : Jahr(jahr), Feldkennung(feldkennung) {}

FeldJahrKey Feldtext::getKey() const { return {Jahr, Feldkennung}; }
