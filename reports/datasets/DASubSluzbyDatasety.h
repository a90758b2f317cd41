// DASubSluzbyDatasety: gives the subject forms the subject groups and operating
// units of this folder (the routines of SubSluzby::Sluzby()).
#pragma once

namespace DASubSluzbyDatasety {

// Fills GetPc, SubjektSplnujeNalezitostiPc, IdSkupinySubjektu and
// VyjmoutSubjektZeSkupiny; the program calls it at start.
void Install();

}  // namespace DASubSluzbyDatasety
