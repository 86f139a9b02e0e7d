// The song table has no column for a song's key, theme, section labels, hand division or the
// service's extra fields; when a cloud copy replaces the local one, those come from the local
// copy (labels and hand division only while the slides are the same, since they describe them).
import type { Song } from '../../model/records';

const LOCAL_ONLY = ['tone', 'theme', 'composer', 'albumName', 'duration', 'year'] as const;

export function sameSlides(a: readonly unknown[], b: readonly unknown[]): boolean {
  return a.length === b.length && a.every((slide, index) => JSON.stringify(slide) === JSON.stringify(b[index]));
}

export function keepLocalOnlyFields(cloud: Song, local: Song): Song {
  const kept: Song = { ...cloud };
  for (const field of LOCAL_ONLY) {
    if (local[field] !== undefined && kept[field] === undefined) Object.assign(kept, { [field]: local[field] });
  }
  if (sameSlides(cloud.slides, local.slides)) {
    if (local.slideGroups !== undefined) kept.slideGroups = local.slideGroups;
    if (local.manualSlides !== undefined) kept.manualSlides = local.manualSlides;
  }
  return kept;
}
