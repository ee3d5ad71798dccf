#include "tamo/master/data/Formular.h"

#include "tamo/frame/KeyText.h"

Formular::Formular(int jahr, short sortId)
    : Jahr(jahr), SortId(static_cast<std::uint16_t>(sortId)) {}

FormularKey Formular::getKey() const { return {Jahr, SortId}; }

std::string Formular::getStringKey() const {
  return tamo::KeyText(std::to_string(Jahr), VordruckName).toString();
}

bool Formular::operator>(const Formular& other) const { return SortId > other.SortId; }

bool Formular::operator<(const Formular& other) const { return SortId < other.SortId; }

bool Formular::operator==(const Formular& other) const { return SortId == other.SortId; }
