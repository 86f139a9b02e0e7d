// The "state" message restored at the door: any peer of a hosted channel could send one, so the
// page draws only fields of the expected kinds, texts as text.
import { isRecord } from '../lib/isRecord';

export interface PhoneItem {
  id: string;
  title: string;
  artist: string;
  type: 'bible' | 'media' | 'lyrics';
  slides: string[];
}

export interface PhoneState {
  schedule: string | null;
  items: PhoneItem[];
  projected: { songId: string | null; slideIndex: number };
  isLive: boolean;
  clearText: boolean;
  clearBg: boolean;
  isProjecting: boolean;
}

const text = (value: unknown) => (typeof value === 'string' ? value : '');
const flag = (value: unknown) => value === true;
const idOf = (value: unknown) => (typeof value === 'string' || (typeof value === 'number' && Number.isFinite(value)) ? String(value) : null);

function restoreItem(raw: unknown): PhoneItem | null {
  if (!isRecord(raw)) return null;
  const id = idOf(raw.id);
  if (id === null) return null;
  const type = raw.type === 'bible' || raw.type === 'media' ? raw.type : 'lyrics';
  return { id, title: text(raw.title), artist: text(raw.artist), type, slides: Array.isArray(raw.slides) ? raw.slides.map(text) : [] };
}

export function restorePhoneState(raw: unknown): PhoneState | null {
  if (!isRecord(raw) || raw.v !== 1) return null;
  const projected = isRecord(raw.projected) ? raw.projected : {};
  const items = Array.isArray(raw.items) ? raw.items.map(restoreItem).filter((item): item is PhoneItem => item !== null) : [];
  return {
    schedule: typeof raw.schedule === 'string' ? raw.schedule : null,
    items,
    projected: { songId: idOf(projected.songId), slideIndex: Number.isSafeInteger(projected.slideIndex) ? (projected.slideIndex as number) : 0 },
    isLive: flag(raw.isLive),
    clearText: flag(raw.clearText),
    clearBg: flag(raw.clearBg),
    isProjecting: flag(raw.isProjecting),
  };
}
