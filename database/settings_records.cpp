#include "database/einstellungsmakros.h"

// Setting groups read and written whole, one statement each; their columns
// are the rows of the settings table tied to the record's members. Words of
// the calendar display outside their sets become the default word in both
// directions, so the CHECK constraints of the row never refuse a write.

EINSTELLUNGS_SATZ(ZeitDarstellung, zeitDarstellung, zeitDarstellungSetzen)
EINSTELLUNGS_SATZ(ExportEinstellungen, exportEinstellungen, exportEinstellungenSetzen)
EINSTELLUNGS_SATZ(BauchbindeDarstellung, bauchbindeDarstellung, bauchbindeDarstellungSetzen)
EINSTELLUNGS_SATZ(KalenderAnzeigeEinstellungen, kalenderEinstellungen, kalenderEinstellungenSetzen)
