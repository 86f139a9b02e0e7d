// A schedule named in the page's address ("?id=…", "?schedule=…", "/programacao/<id>" or
// "/file/<id>"), as a link or a restart can leave it. The address is outside input: only an id of
// the schedule id's form is taken, and it is only looked up in the list already loaded, never
// fetched. Once used, the naming parameters leave the address, so a reload does not open it again.
import { SCHEDULE_ID_PATTERN } from './portableLimits';

const QUERY_NAMES = ['id', 'schedule'] as const;
const PATH_MARKERS = new Set(['programacao', 'file']);

function decoded(segment: string): string | null {
  try {
    return decodeURIComponent(segment);
  } catch {
    return null;
  }
}

/** The schedule id the address names, or null when it names none of the usable form. */
export function scheduleIdInAddress(address: string): string | null {
  let url: URL;
  try {
    url = new URL(address);
  } catch {
    return null;
  }
  const [marker, segment] = url.pathname.split('/').filter((part) => part !== '');
  const named = QUERY_NAMES.map((name) => url.searchParams.get(name)).find((value) => value !== null) ?? (PATH_MARKERS.has(marker) && segment ? decoded(segment) : null);
  return named !== null && SCHEDULE_ID_PATTERN.test(named) ? named : null;
}

/** The address without the parameters that name a schedule; every other parameter stays. */
export function addressWithoutSchedule(address: string): string {
  const url = new URL(address);
  for (const name of QUERY_NAMES) url.searchParams.delete(name);
  return url.toString();
}
