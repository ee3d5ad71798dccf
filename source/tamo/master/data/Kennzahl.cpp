#include "tamo/master/data/Kennzahl.h"

#include "tamoutil/Numbers.h"

Kennzahl::Kennzahl(const std::string& jahr, const std::string& feldkennung,
                   const std::string& lfdNrVordruck, unsigned long zeilenindex,
                   const std::string& sachbereich, const std::string& untersachbereich,
                   const std::string& kennzahl, const std::string& format, bool fuehrende0,
                   const std::string& sonderDruck, const std::string& maxLaenge,
                   const std::string& eingefKZ, const std::string& mzi, VordruckEnum vordruckEnum)
    : Jahr(jahr),
      Feldkennung(feldkennung),
      zeilenindex(static_cast<std::uint32_t>(zeilenindex)),
      LfdNrVordruck(lfdNrVordruck),
      Sachbereich(sachbereich),
      UnterSachbereich(untersachbereich),
      KennZahl(kennzahl),
      Format(format),
      fuehrende0(fuehrende0),
      sonderDruck(sonderDruck),
      maxLaenge(maxLaenge),
      eingefKZ(eingefKZ),
      MZI(mzi),
      vordruckEnum(vordruckEnum) {}

Kennzahl::Kennzahl(const std::string& jahr, const std::string& feldkennung,
                   const std::string& lfdNrVordruck, unsigned long zeilenindex,
                   const std::string& sachbereich, const std::string& untersachbereich,
                   const std::string& kennzahl, const std::string& format,
                   const std::string& fuehrende0, const std::string& sonderDruck,
                   const std::string& maxLaenge, const std::string& eingefKZ,
                   const std::string& mzi, VordruckEnum vordruckEnum)
    : Kennzahl(jahr, feldkennung, lfdNrVordruck, zeilenindex, sachbereich, untersachbereich,
               kennzahl, format, fuehrende0 == "true", sonderDruck, maxLaenge, eingefKZ, mzi,
               vordruckEnum) {}

int Kennzahl::getMaxLaengeAsInt() const { return tamoutil::parseLeading(maxLaenge); }
