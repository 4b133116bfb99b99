// The machine an experiment runs on, for its record: host name, operating system, working folder.
#pragma once
#include "Eredet.h"

// Fills the record's host, operating system and working folder, leaving empty what cannot be told.
void RendszerAdatok(TEredet& E);
