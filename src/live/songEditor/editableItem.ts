// What the lyrics editor edits: a song of the schedule or the library, or a Bible passage.
import type { LiveItem } from '../control/liveWorld';

export type EditableItem = LiveItem & {
  tone?: string;
  rawVerses?: string[];
  slideGroups?: Array<string | null>;
  manualSlides?: boolean;
};
