// The "state" message a phone draws: the open schedule's running order with each item's slide
// texts as the live control steps through them, what is on the air and the output switches.
// It also gives the summary whose change pushes a new message: the slide counts are in it, since
// a phone with stale counts would "goto" past an item's end and blank the outputs.
import type { ItemId, ScheduleItem } from '../../model/records';
import type { Theme } from '../../model/theme';
import type { OutputState } from '../../render/outputState';
import { slideText } from '../../model/slideValue';
import { displaySlides } from '../displaySlides';
import { effectiveLinesPerSlide } from '../linesPerSlide';

export interface RemoteItem {
  id: ItemId;
  title: string;
  artist: string;
  type: 'bible' | 'media' | 'lyrics';
  slides: string[];
}

export interface RemoteStateMessage {
  v: 1;
  schedule: string | null;
  items: RemoteItem[];
  projected: { songId: ItemId | null; slideIndex: number };
  isLive: boolean;
  clearText: boolean;
  clearBg: boolean;
  isProjecting: boolean;
}

export interface RemoteStateInput {
  scheduleName: string | null;
  items: readonly ScheduleItem[];
  theme: Theme;
  projectedItemId: ItemId | null;
  projectedSlide: number;
  output: Pick<OutputState, 'isLive' | 'clearText' | 'clearBg'>;
  isProjecting: boolean;
}

/**
 * Hosted free plans refuse broadcast messages over 256 KB and the local backend drops a socket
 * sending more than 1 MB; a long service stays under this by shortening slide texts.
 */
export const STATE_BUDGET_BYTES = 200 * 1024;
const SHORTEST_SLIDE = 16;

function itemSlides(item: ScheduleItem, theme: Theme): string[] {
  if (item.type === 'media') {
    const slides = Array.isArray(item.slides) ? item.slides : [];
    return slides.map((slide, index) => slideText(slide) || `Mídia ${index + 1}`);
  }
  return displaySlides(item, effectiveLinesPerSlide(item, theme)).map(slideText);
}

const itemType = (item: ScheduleItem): RemoteItem['type'] => (item.type === 'bible' ? 'bible' : item.type === 'media' ? 'media' : 'lyrics');

const textOr = (value: unknown, fallback: string) => (typeof value === 'string' && value !== '' ? value : fallback);

function fullMessage(input: RemoteStateInput): RemoteStateMessage {
  return {
    v: 1,
    schedule: input.scheduleName,
    items: input.items.map((item) => ({
      id: item.id,
      title: textOr(item.title, 'Sem título'),
      artist: textOr(item.artist, ''),
      type: itemType(item),
      slides: itemSlides(item, input.theme),
    })),
    projected: { songId: input.projectedItemId, slideIndex: input.projectedItemId === null ? 0 : input.projectedSlide },
    isLive: input.output.isLive,
    clearText: input.output.clearText,
    clearBg: input.output.clearBg,
    isProjecting: input.isProjecting,
  };
}

const byteSize = (message: RemoteStateMessage) => new TextEncoder().encode(JSON.stringify(message)).length;

/** Slide texts cut to `max` code units, a surrogate pair never split. */
function withSlidesCut(message: RemoteStateMessage, max: number): RemoteStateMessage {
  const cut = (text: string) => {
    if (text.length <= max) return text;
    const end = /[\uD800-\uDBFF]/.test(text[max - 1]) ? max - 1 : max;
    return `${text.slice(0, end)}…`;
  };
  return { ...message, items: message.items.map((item) => ({ ...item, slides: item.slides.map(cut) })) };
}

/** The message within the budget: slide texts shorten, items and slide counts stay. */
export function remoteStateMessage(input: RemoteStateInput): RemoteStateMessage {
  const message = fullMessage(input);
  if (byteSize(message) <= STATE_BUDGET_BYTES) return message;
  const longest = Math.max(0, ...message.items.flatMap((item) => item.slides.map((slide) => slide.length)));
  let shortened = message;
  for (let max = Math.floor(longest / 2); max >= SHORTEST_SLIDE; max = Math.floor(max / 2)) {
    shortened = withSlidesCut(message, max);
    if (byteSize(shortened) <= STATE_BUDGET_BYTES) return shortened;
  }
  return withSlidesCut(message, 0);
}

/** What a push follows: not titles or slide texts, but the order, the counts and the air. */
export function remoteStateSummary(input: RemoteStateInput): string {
  return JSON.stringify([
    input.scheduleName,
    input.items.map((item) => [String(item.id), itemSlides(item, input.theme).length]),
    input.projectedItemId === null ? null : String(input.projectedItemId),
    input.projectedSlide,
    input.output.isLive,
    input.output.clearText,
    input.output.clearBg,
    input.isProjecting,
  ]);
}
