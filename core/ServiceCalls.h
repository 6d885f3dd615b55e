#pragma once

#include "platform/ServiceCalls.h"

// What the game asked of the parts that are not built yet (the backend
// facade, other subsystems' panels and managers): each such operation records
// its call here, by "Class::Operation" and its arguments, so tests and the
// developer tools can see it.
//
// A body that only records is a seam: the class and operation carry the names
// of the part they stand for, in that part's own folder, and the issue that
// builds the part fills the same body in place. So
// `grep -rn "ServiceCalls::Record"` lists the work not built yet, and
// scripts/seam_check.py fails on a recorded "Class::Operation" whose class is
// declared nowhere.
using ServiceCalls = platform::ServiceCalls;
