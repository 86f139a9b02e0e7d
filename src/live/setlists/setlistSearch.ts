// "Minhas Setlists": which setlists a search finds, in which order, which one the panel shows,
// and the texts of a row. Pure; dates are local calendar days of the stored instants.
import type { Setlist } from '../../model/records';

/** Whether the setlist's name, or one of its songs' "title artist", holds the text (any letter case). */
function setlistMatches(setlist: Setlist, search: string): boolean {
  const wanted = search.trim().toLocaleLowerCase('pt-BR');
  if (wanted === '') return true;
  const holds = (text: string) => text.toLocaleLowerCase('pt-BR').includes(wanted);
  return holds(setlist.name) || setlist.songs.some((song) => holds(`${song.title} ${song.artist}`));
}

const lastChange = (setlist: Setlist) => Date.parse(setlist.updatedAt || setlist.createdAt) || 0;

/** The matches, the one changed last first. */
export function findSetlists(setlists: readonly Setlist[], search: string): Setlist[] {
  return setlists.filter((setlist) => setlistMatches(setlist, search)).sort((a, b) => lastChange(b) - lastChange(a));
}

/** The setlist the panel shows: the chosen one while it is listed, else the first match. */
export function shownSetlist(matches: readonly Setlist[], chosenId: string | null): Setlist | null {
  return matches.find((setlist) => setlist.id === chosenId) ?? matches[0] ?? null;
}

export const songCountText = (count: number) => `${count} ${count === 1 ? 'música' : 'músicas'}`;

/** "14 de mar. de 2026": the local day of a stored instant; empty when it is none. */
function instantDateLabel(instant: string): string {
  const moment = Date.parse(instant);
  return Number.isNaN(moment) ? '' : new Date(moment).toLocaleDateString('pt-BR', { day: '2-digit', month: 'short', year: 'numeric' });
}

/** A row's second line: "2 músicas · 14 de mar. de 2026". */
export const setlistRowDetail = (setlist: Setlist) => `${songCountText(setlist.songs.length)} · ${instantDateLabel(setlist.updatedAt || setlist.createdAt)}`;

/** The panel's line: count, creation day, and the update day when it is another day. */
export function setlistDatesLine(setlist: Setlist): string {
  const created = instantDateLabel(setlist.createdAt);
  const updated = instantDateLabel(setlist.updatedAt);
  const base = `${songCountText(setlist.songs.length)} · criada em ${created}`;
  return updated && updated !== created ? `${base} · atualizada em ${updated}` : base;
}
