#pragma once

#include "layout/stylecodes.h"

// The lowest code above 0 that no command has: the code a stored file may hold from a later
// version, which this one reads as all styles.
inline qint32 firstFreeStyleCode(StyleCommandTable commands)
{
    qint32 code = 1;
    while (findStyleCommand(commands, code))
        ++code;
    return code;
}
