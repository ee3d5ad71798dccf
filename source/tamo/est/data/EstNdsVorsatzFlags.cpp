/*
 * Answers each query from the public member behind it and computes nothing, so an answer stays
 * false until code such as `tamo::raiseContentFlags` sets that member. A subclass may override the
 * queries.
 */
#include "tamo/est/data/EstNdsVorsatzFlags.h"

bool EstNdsVorsatzFlags::isVerfahren() { return verfahren; }
bool EstNdsVorsatzFlags::hasBelege() { return belege; }
bool EstNdsVorsatzFlags::isBescheidempfaenger() { return bescheidempfaenger; }
bool EstNdsVorsatzFlags::containsEst() { return est; }
bool EstNdsVorsatzFlags::containsUst() { return ust; }
bool EstNdsVorsatzFlags::containsGewSt() { return gewSt; }
bool EstNdsVorsatzFlags::containsGewStZerl() { return gewStZerl; }
bool EstNdsVorsatzFlags::containsFein() { return fein; }
bool EstNdsVorsatzFlags::contains34a() { return paragraph34a; }
bool EstNdsVorsatzFlags::containsKst() { return kst; }
bool EstNdsVorsatzFlags::containsEuer() { return euer; }
