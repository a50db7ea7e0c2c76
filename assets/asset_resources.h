#pragma once

namespace tresmont {

// Registers the compiled-in artwork and wave effects under ":/art/" (the manifest at
// ":/art/manifest.tsv", pictures at ":/art/<file>", waves at ":/art/waves/<name>.wav").
// Safe to call any number of times, from any thread.
void InitAssetResources();

}  // namespace tresmont
