// The song the lyrics editor hands back at "SALVAR ALTERAÇÕES": the typed text parsed into
// slides and labels, frozen as typed, with the fields of the form. No check: an empty title or
// empty lyrics are saved as they are.
import type { SlideLabel } from '../../model/slideItem';
import { BLANK_SLIDE, isDesignSlide, type DesignSlide, type SlideValue } from '../../model/slideValue';
import { parseLyricsText } from '../lyricsText';
import type { EditableItem } from './editableItem';

export interface EditorDraft {
  title: string;
  artist: string;
  /** "Tom". */
  key: string;
  text: string;
  lines: number;
}

function withoutTrailingBlanks(slides: string[], labels: SlideLabel[]) {
  let end = slides.length;
  while (end > 0 && slides[end - 1] === BLANK_SLIDE) end -= 1;
  return { slides: slides.slice(0, end), labels: labels.slice(0, end) };
}

/**
 * A song made of design slides keeps them: block k takes the design of the k-th slide the
 * editor showed (its stored index is `shown[k]`), else a copy of the first design slide. Going
 * by the stored index instead would shift designs whenever the title card or a blank slide was
 * left out of the text.
 */
function designSlides(stored: readonly SlideValue[], shown: readonly number[], texts: readonly string[]): SlideValue[] | null {
  const first = stored.find(isDesignSlide);
  if (!first) return null;
  return texts.map((text, index): DesignSlide => {
    const own = stored[shown[index]];
    const base = isDesignSlide(own) ? { ...own } : (structuredClone(first) as DesignSlide);
    return { ...base, baseText: text };
  });
}

export function editedSong<T extends EditableItem>(item: T, draft: EditorDraft, shown: readonly number[]): T {
  const parsed = parseLyricsText(draft.text);
  const { slides: texts, labels } = withoutTrailingBlanks(parsed.slides, parsed.labels);
  const stored = Array.isArray(item.slides) ? (item.slides as SlideValue[]) : [];
  const song: T = {
    ...item,
    title: draft.title.trim(),
    artist: draft.artist.trim(),
    slides: designSlides(stored, shown, texts) ?? texts,
    manualSlides: true,
    theme: { ...item.theme, linesPerSlide: draft.lines },
  };
  if (labels.some((label) => label !== null)) song.slideGroups = labels;
  else delete song.slideGroups;
  const tone = draft.key.trim();
  if (tone !== '') song.tone = tone;
  else delete song.tone;
  // The screen shows a passage from its verse list, so the edit must land there too.
  if (item.type === 'bible') song.rawVerses = texts;
  return song;
}
