#pragma once

#include "tamo/master/data/catalogue/BlockData.h"
#include "tamo/master/data/catalogue/ErrorTextData.h"
#include "tamo/master/data/catalogue/FeldData.h"
#include "tamo/master/data/catalogue/FinanzamtData.h"
#include "tamo/master/data/catalogue/FormularData.h"
#include "tamo/master/data/catalogue/KennzahlData.h"
#include "tamo/master/data/catalogue/ZeichenformatData.h"

/// What tools/compile_catalogue.py defines. Only the accessor classes read it.
namespace tamo::catalogue {

extern const CatalogueContainer<t_zeichenformat> kZeichenformate;
extern const CatalogueContainer<t_formular> kFormulare;
extern const CatalogueContainer<t_block_jahr_index<t_block>> kBloecke;
extern const CatalogueContainer<t_block_jahr_index<t_blocktext>> kBlocktexte;
extern const CatalogueContainer<t_feldkennung> kFeldkennungen;
extern const CatalogueContainer<t_feld_jahr_index> kFelder;
extern const FeldtextContainer kFeldtexte;
extern const CatalogueContainer<t_kennzahl_jahr_index> kKennzahlen;
extern const CatalogueContainer<t_error_text> kFehlertexte;
extern const CatalogueContainer<t_finanzamt> kFinanzaemter;

}  // namespace tamo::catalogue
