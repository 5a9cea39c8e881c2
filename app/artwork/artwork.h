#pragma once
// The built-in pictures, PNG and SVG, under ":/art/". They are read when a picture is first drawn
// at a size and seldom again, so they lie in a block of their own, apart from the constants the
// program reads all day.

namespace nb {

// Makes ":/art/" readable; harmless to call again.
void registerArtwork();

// Lets go of the block's pages that reading a picture mapped; the next read maps them again from
// the file. Call after a picture has been decoded.
void releaseArtworkPages();

}  // namespace nb
