#include "tamo/master/data/Feld.h"

Feld::Feld(const std::string& jahr, const std::string& feldkennung)
    : Jahr(jahr), Feldkennung(feldkennung) {}

FeldJahrKey Feld::getKey() const { return {Jahr, Feldkennung}; }
