// The Bible sources of this window: the service addresses of this run (defaults, host
// environment or test overrides), the page's fetch and the device's chapter cache. Made on
// first use and kept for the run, like the collection client inside it.
import { serviceAddresses } from '../data/serviceAddresses';
import { createBibleSources, type BibleSources } from './bibleSources';
import { createChapterCache, type ChapterStorage } from './chapterCache';

let sources: BibleSources | null = null;

function deviceStorage(): ChapterStorage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

export function bibleSources(): BibleSources {
  sources ??= createBibleSources({
    addresses: serviceAddresses,
    fetch: (input, init) => fetch(input, init),
    cache: createChapterCache(deviceStorage()),
  });
  return sources;
}
