// The fields of a song, Bible passage or media item that slide division reads. Library songs and
// schedule items (src/data/records.ts) both fit this shape, so the song text model needs no
// knowledge of storage or sync.
import type { SlideValue } from './slideValue';

export type SlideLabel = string | null;

export interface SlideItem {
  type?: string;
  title?: string;
  artist?: string;
  slides?: SlideValue[];
  /** Section label where a section starts at stored slide i, null where the section goes on. */
  slideGroups?: SlideLabel[];
  /** Frozen division: each stored slide is exactly one display slide. */
  manualSlides?: boolean;
  rawVerses?: string[];
  theme?: { linesPerSlide?: number | null } | null;
}
