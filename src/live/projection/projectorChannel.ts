// The projector channel: one local publish/subscribe channel shared by every window of the
// program, on which the control window sends complete frames and output windows ask for theirs.
// Every message is read through parseProjectorMessage, so anything malformed is dropped at the
// door instead of reaching a projector.
import { isRecord } from '../../lib/isRecord';
import type { OutputFrame } from '../../render/outputFrame';

export const PROJECTOR_CHANNEL = 'hinovapro_projector';

export interface UpdateMultiMessage {
  type: 'UPDATE_MULTI';
  /** Output id → frame; "span" holds the wide-screen frame. */
  outputs: Record<string, OutputFrame>;
  /** Stamps for the latency benchmark: a counter and the sender's clock (ms since the epoch). */
  seq?: number;
  sentAt?: number;
}

export interface RequestInitialMessage {
  type: 'REQUEST_INITIAL';
  outputId: string;
}

export interface SeekMessage {
  type: 'BG_VIDEO_SEEK';
  time: number;
}

export type ProjectorMessage = UpdateMultiMessage | RequestInitialMessage | SeekMessage;

/** The message, or null when it is not one of the three in a readable form. */
export function parseProjectorMessage(value: unknown): ProjectorMessage | null {
  if (!isRecord(value)) return null;
  switch (value.type) {
    case 'UPDATE_MULTI':
      return isRecord(value.outputs) ? (value as unknown as UpdateMultiMessage) : null;
    case 'REQUEST_INITIAL':
      return typeof value.outputId === 'string' ? { type: 'REQUEST_INITIAL', outputId: value.outputId } : null;
    case 'BG_VIDEO_SEEK':
      return typeof value.time === 'number' && Number.isFinite(value.time) ? { type: 'BG_VIDEO_SEEK', time: value.time } : null;
    default:
      return null;
  }
}

export interface ProjectorChannel {
  post(message: ProjectorMessage): void;
  /** Calls `handler` with every readable message from the other windows; returns the unsubscriber. */
  subscribe(handler: (message: ProjectorMessage) => void): () => void;
  close(): void;
}

/** The channel of this window; a browser without BroadcastChannel gets one that goes nowhere. */
export function openProjectorChannel(): ProjectorChannel {
  if (typeof BroadcastChannel === 'undefined') return { post: () => {}, subscribe: () => () => {}, close: () => {} };
  const channel = new BroadcastChannel(PROJECTOR_CHANNEL);
  return {
    post: (message) => channel.postMessage(message),
    subscribe(handler) {
      const onMessage = (event: MessageEvent) => {
        const message = parseProjectorMessage(event.data);
        if (message) handler(message);
      };
      channel.addEventListener('message', onMessage);
      return () => channel.removeEventListener('message', onMessage);
    },
    close: () => channel.close(),
  };
}
