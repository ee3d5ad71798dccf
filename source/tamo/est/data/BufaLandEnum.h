#pragma once

/// The tax administration of a federal state: the first two digits of its tax-office numbers.
enum BufaLandEnum : int { BUFA_LAND_HESSEN = 26 };
