/*
 * Copies a data part, its header and its catalogue entries into one value for printing.
 */
#include "tamo/print/data/PrintFeld.h"

PrintFeld::PrintFeld(const EstNdsVorsatz& vorsatz, const EstNdsDatenteil& datenteil,
                     const ::Feld& feld, const ::Feldtext& feldtext, const ::Formular& formular)
    : Vorsatz(vorsatz), Datenteil(datenteil), Feld(feld), Feldtext(feldtext), Formular(formular) {}
