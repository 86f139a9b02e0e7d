// What an output page wraps around the drawing of one frame: a frame that throws while drawing
// is reported to the page (which puts its last good frame back, keyed anew so the boundary tries
// again) instead of unmounting the page and leaving a projector blank. `Drawn`, placed after the
// drawing inside the boundary, runs only once that frame really reached the screen.
import { Component, useLayoutEffect, type ReactNode } from 'react';

export class FrameBoundary extends Component<{ onFailure: (error: unknown) => void; children: ReactNode }, { failed: boolean }> {
  state = { failed: false };
  static getDerivedStateFromError() {
    return { failed: true };
  }
  componentDidCatch(error: unknown) {
    this.props.onFailure(error);
  }
  render() {
    return this.state.failed ? null : this.props.children;
  }
}

export function Drawn({ onDrawn }: { onDrawn: () => void }) {
  useLayoutEffect(onDrawn, [onDrawn]);
  return null;
}
