// The two texts a schedule is written as: the ".hinv" file (a wrapper around the whole record)
// and the portable project's "programacao.json" (the bare record). Lyrics that came from the
// online service and were never edited are not carried: the other computer fetches them again.
import { isoTime, type Schedule, type ScheduleItem } from '../../model/records';

export const HINV_VERSION = '1.0';

/** A media file that travelled with the schedule: `path` as the entries name it, `file` its copy's name. */
export interface TravelledMedia {
  path: string;
  file: string;
}

export interface HinvFile {
  hinovaVersion: string;
  exportedAt: string;
  schedule: Schedule;
  media?: TravelledMedia[];
}

const SHORT_FORM_FIELDS = [
  'id', 'title', 'artist', 'slides', 'type', 'apiProvider', 'apiId', 'fetchedAt', 'isEdited',
  'updatedAt', 'duration', 'albumName', 'composer', 'year', 'theme',
] as const;

function isServiceLyrics(item: ScheduleItem): boolean {
  const fields = item as { apiProvider?: unknown; apiId?: unknown; isEdited?: unknown };
  return Boolean(fields.apiProvider) && Boolean(fields.apiId) && fields.isEdited !== true;
}

/**
 * An item as files carry it. The short form keeps what identifies the track (and, in the
 * project file, the key the band plays it in); absent fields stay absent.
 */
export function fileFormItem(item: ScheduleItem, keepTone = false): ScheduleItem {
  if (!isServiceLyrics(item)) return item;
  const source = item as unknown as Record<string, unknown>;
  const short: Record<string, unknown> = {};
  for (const field of keepTone ? [...SHORT_FORM_FIELDS, 'tone'] : SHORT_FORM_FIELDS) {
    if (source[field] !== undefined) short[field] = source[field];
  }
  short.slides = [];
  short.isEdited = false;
  return short as unknown as ScheduleItem;
}

const indented = (value: unknown): string => JSON.stringify(value, null, 2);

export function buildHinvText(schedule: Schedule, items: readonly ScheduleItem[], now: number, media?: TravelledMedia[]): string {
  const file: HinvFile = {
    hinovaVersion: HINV_VERSION,
    exportedAt: isoTime(now),
    schedule: { ...schedule, songs: items.map((item) => fileFormItem(item)) },
  };
  if (media && media.length > 0) file.media = media;
  return indented(file);
}

/** The project's "programacao.json": the record itself, pointing at where it lies. */
export function buildProjectText(schedule: Schedule, items: readonly ScheduleItem[], path: string, now: number): string {
  return indented({
    id: schedule.id,
    name: schedule.name,
    date: schedule.date,
    theme: schedule.theme,
    createdAt: schedule.createdAt,
    updatedAt: schedule.updatedAt ?? isoTime(now),
    localFilePath: path,
    songs: items.map((item) => fileFormItem(item, true)),
  });
}

/**
 * What the dirty marker compares: the parts of the open schedule a save writes and an edit
 * changes, items in file form. Lyrics of the service filled in after opening are not written,
 * so they do not mark a schedule just opened as changed.
 */
export function savedSnapshot(schedule: Pick<Schedule, 'name' | 'date' | 'theme'>, items: readonly ScheduleItem[]): string {
  return JSON.stringify({
    name: schedule.name,
    date: schedule.date,
    theme: schedule.theme,
    songs: items.map((item) => {
      const written = fileFormItem(item) as ScheduleItem & { isEdited?: boolean };
      return { id: written.id, isEdited: written.isEdited, slides: written.slides, theme: written.theme };
    }),
  });
}
