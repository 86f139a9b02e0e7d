// The texts the sidebar builds from the schedule: list counts, the shared song list and the
// delete question for each kind of item.
import type { ScheduleItem } from '../../model/records';
import { isBibleItem, isMediaItem, isSongItem } from '../control/liveWorld';

/** Counts below 10 take two digits ("03"), as in "LOUVORES • 03 MÚSICAS". */
export const listCount = (count: number): string => String(count).padStart(2, '0');

/** One line per song, "• Título - Artista" (or "• Título" without an artist); other items are left out. */
export function sharedSongList(items: readonly ScheduleItem[]): string {
  return items
    .filter(isSongItem)
    .map((song) => (song.artist?.trim() ? `• ${song.title} - ${song.artist}` : `• ${song.title}`))
    .join('\n');
}

export interface DeleteQuestion {
  title: string;
  message: string;
}

const KIND_WORDS = {
  song: ['Excluir Música', 'Deseja realmente excluir a música'],
  bible: ['Excluir Passagem Bíblica', 'Deseja realmente excluir a passagem bíblica'],
  media: ['Excluir Mídia', 'Deseja realmente excluir a mídia'],
} as const;

export function deleteQuestion(item: ScheduleItem): DeleteQuestion {
  const kind = isBibleItem(item) ? 'bible' : isMediaItem(item) ? 'media' : 'song';
  const [title, question] = KIND_WORDS[kind];
  return { title, message: `${question} "${item.title}" da programação?` };
}
