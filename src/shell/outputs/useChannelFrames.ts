// How a page that draws an output receives its frames: it asks the control window once for the
// current one, then takes every "UPDATE_MULTI" entry under its output id through `restore`,
// and turns a background seek into the window event the background video obeys. An entry that
// does not restore is logged and ignored, so the page keeps what it shows. The output windows
// and the span window share it.
import { useEffect, useState } from 'react';
import { openProjectorChannel } from '../../live/projection/projectorChannel';
import { BG_VIDEO_SEEK_EVENT } from '../../render/BackgroundVideo';

export interface Stamped<T> {
  frame: T;
  /** The benchmark stamps of the message that brought it. */
  seq?: number;
  sentAt?: number;
}

/** `restore` must keep one identity across renders (a module-level function). */
export function useChannelFrames<T>(
  outputId: string,
  restore: (entry: unknown) => T | null,
  initial: () => Stamped<T>,
): [Stamped<T>, (shown: Stamped<T>) => void] {
  const [shown, setShown] = useState(initial);
  useEffect(() => {
    const channel = openProjectorChannel();
    const stop = channel.subscribe((message) => {
      if (message.type === 'BG_VIDEO_SEEK') {
        window.dispatchEvent(new CustomEvent(BG_VIDEO_SEEK_EVENT, { detail: message.time }));
      } else if (message.type === 'UPDATE_MULTI' && Object.hasOwn(message.outputs, outputId)) {
        const frame = restore(message.outputs[outputId]);
        if (frame) setShown({ frame, seq: message.seq, sentAt: message.sentAt });
        else console.warn('Quadro de saída ilegível ignorado:', outputId);
      }
    });
    channel.post({ type: 'REQUEST_INITIAL', outputId });
    return () => {
      stop();
      channel.close();
    };
  }, [outputId, restore]);
  return [shown, setShown];
}
