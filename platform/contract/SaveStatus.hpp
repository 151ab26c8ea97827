#pragma once

namespace platform {

// What became of a running match's saves, as the player is told before leaving it.
enum class SaveStatus {
    // On the saves file: the match can be taken up again after the program ends.
    saved,
    // The saves file could not be had this run: saves are kept in memory and lost at exit.
    keptInMemoryOnly,
    // The last save failed: the file may not be written.
    readOnly,
    // The last save failed: the disk is full.
    diskFull,
    // The last save failed for another reason (the log names it).
    writeFailed,
};

} // namespace platform
