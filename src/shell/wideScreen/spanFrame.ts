// The wide-screen entry of a frame message, read at the door of the span page: the output frame,
// the set-up it draws and the test-pattern switch. Null when it is no frame at all, so the page
// keeps the last good one.
import { isRecord } from '../../lib/isRecord';
import type { Layout, OutputKind } from '../../model/layoutTypes';
import { restoreScreenSetup, type ScreenSetup } from '../../model/screenSetup';
import { restoreFrame, type OutputFrame } from '../../render/outputFrame';

export interface SpanFrame {
  frame: OutputFrame;
  /** Null without a set-up or without a layout: the page is black. */
  setup: ScreenSetup | null;
  testPattern: boolean;
}

export function restoreSpanFrame(value: unknown, layoutFor: (kind: OutputKind) => Layout): SpanFrame | null {
  const frame = restoreFrame(value, layoutFor);
  if (!frame || !isRecord(value)) return null;
  const drawable = isRecord(value.screenSetup) && value.layout !== undefined;
  return { frame, setup: drawable ? restoreScreenSetup(value.screenSetup) : null, testPattern: value.testPattern === true };
}
