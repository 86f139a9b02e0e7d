// A schedule put into a signed-in control page's library through the store, as the operator's
// "Nova programação" would make it: its items stamped now, the library's theme (with the test's
// changes), and opened unless the test opens it itself.
import type { Page } from 'playwright-core';
import type { ScheduleItem } from '../../src/model/records';
import type { Theme } from '../../src/model/theme';

export interface SeededSchedule {
  name: string;
  /** "YYYY-MM-DD". */
  date: string;
  /** The schedule's items; each gets `updatedAt` now unless it carries its own. */
  songs?: readonly Partial<ScheduleItem>[];
  /** A fixed id (a random one otherwise). */
  id?: string;
  /** Changes over the library's current theme. */
  theme?: Partial<Theme>;
  /** Open it at once (the default). */
  open?: boolean;
}

/** Saves the schedule (and opens it unless told not to); returns its id. */
export function seedSchedule(page: Page, schedule: SeededSchedule): Promise<string> {
  return page.evaluate(({ name, date, songs = [], id = crypto.randomUUID(), theme = {}, open = true }) => {
    const { state, actions } = window.__hinovaStore!.getState();
    const now = new Date().toISOString();
    const items = songs.map((song) => ({ updatedAt: now, ...song })) as ScheduleItem[];
    actions.library.saveSchedule({ id, name, date, songs: items, theme: { ...state.library.theme, ...theme }, createdAt: now, updatedAt: now }, { create: true });
    if (open) actions.live.openSchedule(id);
    return id;
  }, schedule);
}
