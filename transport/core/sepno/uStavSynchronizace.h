// uStavSynchronizace: the outcome of a comparison or synchronisation of a local transport
// record with its SEPNO detail.
#pragma once

enum class TStavSynchronizace { ssNespustena, ssSpustenaChyba, ssSpustenaOk, ssNespustenaKvuliChybe };
