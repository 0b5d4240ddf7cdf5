#pragma once

// Whether the machine can play sound at all. Without an output the media framework and the
// speech engine each print a screenful of device errors and play nothing, so sounds and
// speech are skipped before they start; the first skip says so, in one line.
class AudioOutput
{
public:
    static bool available();
};
